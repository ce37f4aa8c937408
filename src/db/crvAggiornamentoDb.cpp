#include "db/crvAggiornamentoDb.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdio.h>
#include <unistd.h>

namespace {
const wxString TITOLO_RIFIUTO = "Errore file";

wxString NonAperto() {
    return wxString::FromUTF8("\nIl file non è stato aperto e non è stato modificato.");
}

bool LeggiVersione(const wxString& testo, long& maggiore, long& minore) {
    wxString prima, dopo;
    prima = testo.BeforeFirst('.', &dopo);
    if (prima.empty() || dopo.empty() || !testo.Contains("."))
        return false;
    for (wxUniChar c : prima)
        if (c < '0' || c > '9')
            return false;
    for (wxUniChar c : dopo)
        if (c < '0' || c > '9')
            return false;
    return prima.ToLong(&maggiore) && dopo.ToLong(&minore);
}
} // namespace

crvAggiornamentoDb::crvAggiornamentoDb(crvDatabase& db,
                                       const std::vector<crvPassoAggiornamento>& catena,
                                       const wxString& versioneProgramma)
    : m_db(db), m_catena(catena), m_versioneProgramma(versioneProgramma),
      m_giorno(wxDateTime::Now()) {}

int crvAggiornamentoDb::Posizione(const wxString& versione) const {
    for (size_t i = 0; i < m_catena.size(); ++i)
        if (m_catena[i].da == versione)
            return static_cast<int>(i);
    return -1;
}

int crvAggiornamentoDb::PesoTotale(int posizione) const {
    int totale = 0;
    for (size_t i = posizione < 0 ? m_catena.size() : posizione; i < m_catena.size(); ++i)
        totale += m_catena[i].Peso();
    return totale;
}

bool crvAggiornamentoDb::PiuRecente(const wxString& versione, const wxString& riferimento) {
    long a = 0, b = 0, c = 0, d = 0;
    if (!LeggiVersione(versione, a, b) || !LeggiVersione(riferimento, c, d))
        return false;
    return a > c || (a == c && b > d);
}

wxString crvAggiornamentoDb::NomeCopia(const wxString& percorsoDb, const wxDateTime& giorno) {
    wxFileName db(percorsoDb);
    db.MakeAbsolute();
    wxString base = "backup" + giorno.Format("%Y%m%d");
    wxFileName copia(db.GetPath(), base + ".crv");
    for (int n = 2; copia.Exists(); ++n)
        copia.SetFullName(wxString::Format("%s-%d.crv", base, n));
    return copia.GetFullPath();
}

namespace {
void RimuoviCopiaParziale(const wxString& file) {
    for (const char* resto : {"", "-journal", "-wal", "-shm"})
        if (wxFileName::FileExists(file + resto))
            wxRemoveFile(file + resto);
}

// A failed system call in the words the database boxes use for the same cause.
wxString ErroreSistema(int errore) {
    int codice = SQLITE_IOERR;
    switch (errore) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        codice = SQLITE_FULL;
        break;
    case EACCES:
    case EPERM:
        codice = SQLITE_PERM;
        break;
    case EROFS:
        codice = SQLITE_READONLY;
        break;
    case ENOENT:
    case ENOTDIR:
        codice = SQLITE_CANTOPEN;
        break;
    default:
        return wxString::FromUTF8("errore di lettura o scrittura sul disco (codice di sistema ") +
               wxString::Format("%d).", errore);
    }
    return crvSegnalatoreErrori::Motivo(codice, wxString());
}

// The file's data, or the folder's entry after a rename, reaches the disk.
bool SuDisco(const wxString& percorso, bool cartella, wxString& errore) {
    int fd = open(percorso.utf8_str().data(), O_RDONLY | (cartella ? O_DIRECTORY : 0));
    if (fd < 0) {
        errore = ErroreSistema(errno);
        return false;
    }
    int rc = fsync(fd);
    int e = errno;
    close(fd);
    // Some file systems cannot sync a folder; the copy's data is on disk all the same.
    if (rc != 0 && !(cartella && (e == EINVAL || e == EROFS))) {
        errore = ErroreSistema(e);
        return false;
    }
    return true;
}

// Renames without replacing a file that appeared meanwhile under the new name.
int Rinomina(const wxString& da, const wxString& a) {
    const std::string vecchio = da.utf8_str().data(), nuovo = a.utf8_str().data();
    if (renameat2(AT_FDCWD, vecchio.c_str(), AT_FDCWD, nuovo.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: the name was free a moment ago.
    if (access(nuovo.c_str(), F_OK) == 0)
        return EEXIST;
    return rename(vecchio.c_str(), nuovo.c_str()) == 0 ? 0 : errno;
}
} // namespace

wxString crvAggiornamentoDb::NomeParziale(const wxString& destinazione) {
    return destinazione + ".parziale";
}

bool crvAggiornamentoDb::ScriviCopia(crvDatabase& db, const wxString& parziale,
                                     wxString& errore) {
    RimuoviCopiaParziale(parziale);
    sqlite3* copia = nullptr;
    int rc = sqlite3_open_v2(parziale.utf8_str().data(), &copia,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copia, "main", db.Handle(), "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = sqlite3_errcode(copia);
            else if (rc == SQLITE_OK)
                rc = SQLITE_ERROR;
        } else {
            rc = sqlite3_errcode(copia);
            if (rc == SQLITE_OK)
                rc = SQLITE_ERROR;
        }
    }
    if (rc != SQLITE_OK) {
        wxString messaggio =
            copia ? wxString::FromUTF8(sqlite3_errmsg(copia)) : wxString(sqlite3_errstr(rc));
        if (messaggio.empty() || messaggio == "not an error")
            messaggio = wxString::FromUTF8(sqlite3_errstr(rc));
        // A write the system refused (a full disk, say) by its cause.
        const int sistema = copia ? sqlite3_system_errno(copia) : 0;
        errore = (rc & 0xff) == SQLITE_IOERR && sistema != 0
                     ? ErroreSistema(sistema)
                     : crvSegnalatoreErrori::Motivo(rc, messaggio);
    }
    const int chiusura = copia ? sqlite3_close(copia) : SQLITE_OK;
    if (chiusura != SQLITE_OK) {
        // Still in use: released once that ends, not left open for good.
        if (chiusura == SQLITE_BUSY)
            sqlite3_close_v2(copia);
        if (rc == SQLITE_OK) {
            rc = chiusura;
            errore = wxString::FromUTF8("la copia non è stata completata perché non è stato "
                                        "possibile chiuderla (file ancora in uso).");
        }
    }
    if (rc == SQLITE_OK && !SuDisco(parziale, false, errore))
        rc = SQLITE_IOERR;
    if (rc != SQLITE_OK) {
        RimuoviCopiaParziale(parziale);
        return false;
    }
    return true;
}

bool crvAggiornamentoDb::CopiaDiSicurezza() {
    // The copy is written under a temporary name in the same folder and renamed into
    // place only once it is closed and on disk: a copy cut short by a kill or a full
    // disk never lies under a backup's name, where it would pass for a good one.
    wxString destinazione = NomeCopia(m_db.Percorso(), m_giorno);
    const wxString parziale = NomeParziale(destinazione);
    wxString errore;
    bool ok = ScriviCopia(m_db, parziale, errore);
    for (int tentativo = 0; ok; ++tentativo) {
        int e = Rinomina(parziale, destinazione);
        if (e == 0)
            break;
        if (e == EEXIST && tentativo < 100) { // another program took the name meanwhile
            destinazione = NomeCopia(m_db.Percorso(), m_giorno);
            continue;
        }
        errore = ErroreSistema(e);
        RimuoviCopiaParziale(parziale);
        ok = false;
    }
    if (ok && !SuDisco(wxFileName(destinazione).GetPath(), true, errore))
        ok = false;
    if (!ok) {
        crvSegnalatoreErrori::Mostra(
            "Errore DB",
            wxString::FromUTF8("Impossibile creare la copia di sicurezza del database in ") +
                destinazione + ": " + errore +
                wxString::FromUTF8("\nIl database non è stato aggiornato e non è stato aperto."));
        return false;
    }
    m_percorsoCopia = destinazione;
    return true;
}

bool crvAggiornamentoDb::EseguiPasso(const crvPassoAggiornamento& passo, wxString& versione,
                                     const Mostra& mostra, int unita, int& barra) {
    crvTransazione transazione(m_db);
    if (!transazione.IsAttiva()) {
        crvSegnalatoreErrori::ErroreDb("Errore durante l'avvio dell'aggiornamento " + passo.da +
                                           "->" + passo.a + ": ",
                                       m_db.UltimoErrore());
        return false;
    }
    for (const crvRigaAggiornamento& riga : passo.righe) {
        if (!riga.etichetta.empty())
            mostra(barra, riga.etichetta);
        for (const crvIstruzioneAggiornamento& istruzione : riga.istruzioni) {
            wxString testoErrore;
            if (!crvEseguiIstruzione(m_db, istruzione, testoErrore)) {
                wxString errore = m_db.UltimoErrore();
                transazione.Annulla();
                crvSegnalatoreErrori::ErroreDb(testoErrore, errore);
                return false;
            }
        }
        barra += unita;
    }
    if (!passo.etichettaVersione.empty())
        mostra(barra, passo.etichettaVersione);
    const wxString errorePassi = "Errore durante l'aggiornamento dei parametri generali: ";
    if (!m_db.Esegui("UPDATE parametri_generali SET versione=?", {passo.a})) {
        wxString errore = m_db.UltimoErrore();
        transazione.Annulla();
        crvSegnalatoreErrori::ErroreDb(errorePassi, errore);
        return false;
    }
    if (!transazione.Conferma()) {
        wxString errore = m_db.UltimoErrore();
        transazione.Annulla();
        crvSegnalatoreErrori::ErroreDb(errorePassi, errore);
        return false;
    }
    versione = passo.a;
    barra += unita;
    mostra(barra, passo.da + "->" + passo.a + " Aggiornamento completato");
    return true;
}

bool crvAggiornamentoDb::Aggiorna(wxString& versione) {
    m_percorsoCopia.clear();
    if (versione == m_versioneProgramma) {
        m_esito = GIA_CORRENTE;
        return true;
    }
    int inizio = Posizione(versione);
    if (inizio < 0) {
        if (PiuRecente(versione, m_versioneProgramma)) {
            m_esito = VERSIONE_PIU_RECENTE;
            crvSegnalatoreErrori::Mostra(
                TITOLO_RIFIUTO,
                wxString::FromUTF8("Il database è stato creato o aggiornato da una versione "
                                   "più recente del programma (versione del database ") +
                    versione + ", versione del programma " + m_versioneProgramma + ")." +
                    NonAperto());
        } else {
            m_esito = VERSIONE_SCONOSCIUTA;
            wxString testo =
                versione.empty()
                    ? wxString("Il database non indica la propria versione.")
                    : wxString::FromUTF8("La versione del database (\"") + versione +
                          wxString::FromUTF8("\") non è riconosciuta da questo programma.");
            crvSegnalatoreErrori::Mostra(TITOLO_RIFIUTO, testo + NonAperto());
        }
        return false;
    }
    if (!CopiaDiSicurezza()) {
        m_esito = COPIA_FALLITA;
        return false;
    }

    // A child of the main window, so that a window manager keeps it in front of it.
    wxWindow* principale = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    std::unique_ptr<wxProgressDialog> dialogo(new wxProgressDialog(
        "Aggiornamento DB", "Inizio aggiornamento", 100, principale, wxPD_APP_MODAL | wxPD_AUTO_HIDE));
    // Drawing the dialog takes a few milliseconds, as long as most of the chain's
    // statements take, and the chain has a few hundred texts: a text is drawn when the
    // last drawing is a tenth of a second old; the ones in between reach the listener only.
    using Orologio = std::chrono::steady_clock;
    Orologio::time_point disegnato = Orologio::now();
    Mostra mostra = [&](int valore, const wxString& testo) {
        if (m_osservatore)
            m_osservatore(valore, testo);
        const Orologio::time_point ora = Orologio::now();
        if (ora - disegnato < std::chrono::milliseconds(100))
            return;
        disegnato = ora;
        dialogo->Update(valore, testo);
    };
    if (m_osservatore)
        m_osservatore(0, "Inizio aggiornamento");

    int totale = PesoTotale(inizio);
    int unita = totale > 0 ? 100 / totale : 0;
    int barra = 0;
    bool ok = true;
    for (size_t i = inizio; i < m_catena.size() && m_catena[i].da == versione; ++i)
        if (!EseguiPasso(m_catena[i], versione, mostra, unita, barra)) {
            ok = false;
            break;
        }
    dialogo.reset();

    if (!ok) {
        m_esito = PASSO_FALLITO;
        return false;
    }
    if (versione != m_versioneProgramma) {
        // The chain ended at a version it cannot carry further.
        m_esito = VERSIONE_SCONOSCIUTA;
        crvSegnalatoreErrori::Mostra(
            TITOLO_RIFIUTO, wxString::FromUTF8("La versione del database (\"") + versione +
                                wxString::FromUTF8("\") non è riconosciuta da questo programma.") +
                                wxString::FromUTF8("\nIl file non è stato aperto."));
        return false;
    }
    m_esito = AGGIORNATO;
    return true;
}
