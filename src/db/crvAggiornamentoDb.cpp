#include "db/crvAggiornamentoDb.h"
#include "common/crvMotivoSistema.h"
#include "db/crvBloccoAggiornamento.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvRavvivaIstruzioni.h"
#include "db/crvSchema.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include "db/crvVfsDiscoPieno.h"
#include <wx/dir.h>
#include <wx/filename.h>
#include <chrono>
#include <thread>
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

crvAggiornamentoDb::~crvAggiornamentoDb() = default;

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
// About 4 MB at SQLite's usual page size: a few milliseconds of copy.
const int PAGINE_PER_PEZZO = 1024;
const int PEZZI_PER_SYNC = 4;

void RimuoviCopiaParziale(const wxString& file) {
    for (const char* resto : {"", "-journal", "-wal", "-shm"})
        if (wxFileName::FileExists(file + resto))
            wxRemoveFile(file + resto);
}

// The file's data, or the folder's entry after a rename, reaches the disk.
bool SuDisco(const wxString& percorso, bool cartella, wxString& errore) {
    int fd = open(percorso.utf8_str().data(), O_RDONLY | (cartella ? O_DIRECTORY : 0));
    if (fd < 0) {
        errore = crvMotivoSistema(errno);
        return false;
    }
    int rc = fsync(fd);
    int e = errno;
    close(fd);
    // Some file systems cannot sync a folder; the copy's data is on disk all the same.
    if (rc != 0 && !(cartella && (e == EINVAL || e == EROFS))) {
        errore = crvMotivoSistema(e);
        return false;
    }
    return true;
}

// What SQLite has written of the copy so far goes to the disk, through the file SQLite
// holds open (its own descriptor: closing another one of the file would drop its locks).
void SincronizzaCopia(sqlite3* copia) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(copia, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
        file && file->pMethods)
        file->pMethods->xSync(file, SQLITE_SYNC_NORMAL | SQLITE_SYNC_DATAONLY);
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

void crvAggiornamentoDb::RimuoviCopieInterrotte(const wxString& percorsoDb) {
    // Only with the upgrade lock: a copy under way in another program holds it.
    crvBloccoAggiornamento blocco(percorsoDb);
    if (blocco.Prova() != crvBloccoAggiornamento::PRESO)
        return;
    wxFileName db(percorsoDb);
    db.MakeAbsolute();
    wxArrayString trovati;
    wxDir::GetAllFiles(db.GetPath(), &trovati, "backup*" + NomeParziale(".crv"), wxDIR_FILES);
    // Each copy with what SQLite may have left beside it; nothing else of the folder.
    for (const wxString& file : trovati)
        RimuoviCopiaParziale(file);
}

bool crvAggiornamentoDb::ScriviCopia(crvDatabase& db, const wxString& parziale,
                                     wxString& errore) {
    RimuoviCopiaParziale(parziale);
    crvVfsDiscoPieno::Registra(); // a copy past the file-size limit reads as a full disk
    sqlite3* copia = nullptr;
    int rc = sqlite3_open_v2(parziale.utf8_str().data(), &copia,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The copy needs no journal and no sync of SQLite's own: a copy cut short is
    // removed, and the whole file is synced below before it gets its name.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(copia, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr,
                          nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copia, "main", db.Handle(), "main");
        if (backup) {
            // In pieces, with the window drawn between them; what is written goes to the
            // disk as the copy goes on, so the last sync has little left to write.
            for (int pezzo = 1;; ++pezzo) {
                rc = sqlite3_backup_step(backup, PAGINE_PER_PEZZO);
                if (rc != SQLITE_OK)
                    break;
                if (pezzo % PEZZI_PER_SYNC == 0)
                    SincronizzaCopia(copia);
                crvFinestraAggiornamento::RavvivaAperta();
            }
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
        errore =
            crvSegnalatoreErrori::Motivo(rc, messaggio, copia ? sqlite3_system_errno(copia) : 0);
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
    // Read through a connection of its own: the upgrade's connection holds the write
    // lock meanwhile, so that no other program changes the file between copy and step.
    crvDatabase lettura;
    bool ok = lettura.Apri(m_db.Percorso(), SQLITE_OPEN_READONLY);
    if (!ok)
        errore = lettura.UltimoErrore();
    else
        ok = ScriviCopia(lettura, parziale, errore);
    lettura.Chiudi();
    for (int tentativo = 0; ok; ++tentativo) {
        int e = Rinomina(parziale, destinazione);
        if (e == 0)
            break;
        if (e == EEXIST && tentativo < 100) { // another program took the name meanwhile
            destinazione = NomeCopia(m_db.Percorso(), m_giorno);
            continue;
        }
        errore = crvMotivoSistema(e);
        RimuoviCopiaParziale(parziale);
        ok = false;
    }
    if (ok && !SuDisco(wxFileName(destinazione).GetPath(), true, errore))
        ok = false;
    if (!ok) {
        ChiudiFinestra();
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

long crvAggiornamentoDb::Secondi(std::chrono::milliseconds attesa) {
    return long((attesa.count() + 999) / 1000);
}

wxString crvAggiornamentoDb::TestoAttesa() {
    return wxString::FromUTF8("Il database è in uso da un altro programma, che potrebbe "
                              "aggiornarlo: attesa che finisca...");
}

wxString crvAggiornamentoDb::TestoOccupato(bool inAggiornamento, long secondi) {
    const wxString chi =
        inAggiornamento
            ? wxString::FromUTF8("Il database è in corso di aggiornamento da parte di un altro "
                                 "programma, che non ha finito")
            : wxString::FromUTF8("Il database è in uso da un altro programma, che non lo ha "
                                 "lasciato libero");
    return chi + (secondi == 1 ? wxString(" entro 1 secondo.")
                               : wxString::Format(" entro %ld secondi.", secondi)) +
           wxString::FromUTF8("\nRiaprirlo quando l'altro programma ha finito. Il database non "
                              "è stato aggiornato da questo programma e non è stato aperto.");
}

std::chrono::milliseconds& crvAggiornamentoDb::AttesaPredefinita() {
    static std::chrono::milliseconds attesa = ATTESA_PROGRAMMA;
    return attesa;
}

void crvAggiornamentoDb::ImpostaAttesaPredefinita(std::chrono::milliseconds attesa) {
    AttesaPredefinita() = attesa;
}

bool crvAggiornamentoDb::Attendi(const std::function<bool(bool& riprova)>& prova,
                                 bool inAggiornamento, bool mostra) {
    const auto fine = std::chrono::steady_clock::now() + m_attesa;
    for (;;) {
        bool riprova = false;
        if (prova(riprova))
            return true;
        if (!riprova)
            return false;
        if (std::chrono::steady_clock::now() >= fine) {
            ChiudiFinestra();
            if (!mostra)
                return false;
            m_esito = OCCUPATO;
            crvSegnalatoreErrori::Mostra(TITOLO_RIFIUTO,
                                         TestoOccupato(inAggiornamento, Secondi(m_attesa)));
            return false;
        }
        // The window says what the program waits for and stays drawn meanwhile.
        if (!m_finestra) {
            m_finestra.reset(new crvFinestraAggiornamento());
            m_finestraAttesa = true;
        }
        m_finestra->Attendi(TestoAttesa());
        if (m_osservatore)
            m_osservatore(-1, TestoAttesa());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool crvAggiornamentoDb::Riprova(const std::function<bool()>& istruzione, bool mostra) {
    // A short busy wait per try, so that the window is drawn between tries.
    long long solito = 2000;
    if (m_db.Handle()) {
        m_db.LeggiIntero("PRAGMA busy_timeout", {}, solito);
        sqlite3_busy_timeout(m_db.Handle(), 100);
    }
    const bool ok = Attendi(
        [&](bool& riprova) {
            if (istruzione())
                return true;
            riprova = m_db.UltimoCodice() == SQLITE_BUSY || m_db.UltimoCodice() == SQLITE_LOCKED;
            return false;
        },
        false, mostra);
    if (m_db.Handle())
        sqlite3_busy_timeout(m_db.Handle(), int(solito));
    return ok;
}

bool crvAggiornamentoDb::AttendiLibero(const std::function<bool()>& istruzione) {
    const bool ok = Riprova(istruzione, false);
    if (m_finestraAttesa) // the wait is over, whichever way
        ChiudiFinestra();
    return ok;
}

std::unique_ptr<crvTransazione> crvAggiornamentoDb::IniziaPasso() {
    std::unique_ptr<crvTransazione> transazione;
    wxString errore;
    const bool ok = Riprova(
        [&] {
            transazione.reset(new crvTransazione(m_db));
            if (transazione->IsAttiva())
                return true;
            errore = m_db.UltimoErrore();
            transazione.reset();
            return false;
        },
        true);
    if (ok)
        return transazione;
    if (m_esito != OCCUPATO)
        crvSegnalatoreErrori::ErroreDb("Errore durante l'avvio dell'aggiornamento: ", errore);
    return nullptr;
}

bool crvAggiornamentoDb::EseguiPasso(const crvPassoAggiornamento& passo,
                                     crvTransazione& transazione, wxString& versione,
                                     const Mostra& mostra, int unita, int& barra) {
    for (const crvRigaAggiornamento& riga : passo.righe) {
        if (!riga.etichetta.empty())
            mostra(barra, riga.etichetta);
        for (const crvIstruzioneAggiornamento& istruzione : riga.istruzioni) {
            wxString testoErrore;
            // A full disk or a size limit in the user's words, as the commit's.
            if (!crvEseguiIstruzione(m_db, istruzione, testoErrore))
                return transazione.Fallita(testoErrore);
        }
        barra += unita;
    }
    if (!passo.etichettaVersione.empty())
        mostra(barra, passo.etichettaVersione);
    const wxString errorePassi = "Errore durante l'aggiornamento dei parametri generali: ";
    // Only from the step's own source version, which was read inside this transaction.
    if (!m_db.Esegui("UPDATE parametri_generali SET versione=?", {passo.a}) ||
        !transazione.Conferma())
        return transazione.Fallita(errorePassi);
    versione = passo.a;
    barra += unita;
    mostra(barra, passo.da + "->" + passo.a + " Aggiornamento completato");
    return true;
}

bool crvAggiornamentoDb::RifiutaVersione(const wxString& versione) {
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

bool crvAggiornamentoDb::Aggiorna(wxString& versione) {
    // The window goes with the upgrade, however it ended (a step that throws too), and
    // so does its redrawing from the statements; only a completed upgrade may leave
    // it up for the opening's last work (TieniFinestra).
    struct Chiusura {
        crvAggiornamentoDb& aggiornamento;
        bool tieni = false;
        ~Chiusura() {
            if (!tieni)
                aggiornamento.ChiudiFinestra();
        }
    } chiusura{*this};
    const bool ok = [&] {
        crvRavvivaIstruzioni ridisegno(m_db.Handle());
        return AggiornaDa(versione);
    }();
    chiusura.tieni = ok && m_tieniFinestra && m_esito == AGGIORNATO;
    return ok;
}

void crvAggiornamentoDb::MostraFinestra(const wxString& testo) {
    // A window whose bar reached its end is hidden for good: what follows (the indexes)
    // gets a new one.
    if (m_finestra && m_valore >= 100) {
        m_finestra.reset();
        m_valore = 0;
    }
    if (!m_finestra)
        m_finestra.reset(new crvFinestraAggiornamento(testo));
    m_finestraAttesa = false;
    if (m_osservatore)
        m_osservatore(m_valore, testo);
    m_finestra->Mostra(m_valore, testo);
}

void crvAggiornamentoDb::ChiudiFinestra() {
    m_finestra.reset();
    m_finestraAttesa = false;
}

bool crvAggiornamentoDb::AggiornaDa(wxString& versione) {
    m_percorsoCopia.clear();
    if (versione == m_versioneProgramma) {
        m_esito = GIA_CORRENTE;
        return true;
    }
    int inizio = Posizione(versione);
    if (inizio < 0)
        return RifiutaVersione(versione);

    // One program at a time: a second one waits here until the first has finished
    // (it then finds the file current), or gives up after m_attesa.
    crvBloccoAggiornamento blocco(m_db.Percorso());
    if (!Attendi(
            [&](bool& riprova) {
                riprova = blocco.Prova() == crvBloccoAggiornamento::OCCUPATO;
                return !riprova;
            },
            true))
        return false;

    int unita = -1;
    int barra = 0;
    for (;;) {
        std::unique_ptr<crvTransazione> transazione = IniziaPasso();
        if (!transazione) {
            if (m_esito != OCCUPATO)
                m_esito = PASSO_FALLITO;
            return false;
        }
        // The version as it is now: another program may have run steps meanwhile.
        wxString salvata;
        bool trovata = false;
        if (!m_db.Esegui(crvSchema::LETTURA_VERSIONE, {}, [&](const crvRigaDb& r) {
                salvata = r.TestoEsatto(0);
                trovata = true;
                return true;
            })) {
            m_esito = PASSO_FALLITO;
            return transazione->Fallita("Errore durante la lettura della tabella principale: ");
        }
        if (!trovata)
            salvata.clear();
        versione = salvata;
        if (salvata == m_versioneProgramma) {
            transazione->Annulla();
            m_esito = m_percorsoCopia.empty() ? GIA_CORRENTE : AGGIORNATO;
            return true;
        }
        const int posizione = Posizione(salvata);
        if (posizione < 0) {
            transazione->Annulla();
            ChiudiFinestra();
            if (m_percorsoCopia.empty())
                return RifiutaVersione(salvata);
            // The chain ended at a version it cannot carry further.
            m_esito = VERSIONE_SCONOSCIUTA;
            crvSegnalatoreErrori::Mostra(
                TITOLO_RIFIUTO,
                wxString::FromUTF8("La versione del database (\"") + salvata +
                    wxString::FromUTF8("\") non è riconosciuta da questo programma.") +
                    wxString::FromUTF8("\nIl file non è stato aperto."));
            return false;
        }
        if (unita < 0) {
            // The window stands from here on, through the backup too. The waiting
            // window goes first: one such window at a time.
            ChiudiFinestra();
            m_finestra.reset(new crvFinestraAggiornamento());
            if (m_osservatore)
                m_osservatore(0, crvFinestraAggiornamento::TESTO_INIZIO);
            // The backup under the same write lock as the first step: what it holds is
            // the file just before that step, and no other program is mid-way.
            if (!CopiaDiSicurezza()) {
                transazione->Annulla();
                m_esito = COPIA_FALLITA;
                return false;
            }
            int totale = PesoTotale(posizione);
            unita = totale > 0 ? 100 / totale : 0;
        }
        Mostra mostra = [&](int valore, const wxString& testo) {
            m_valore = valore;
            if (m_osservatore)
                m_osservatore(valore, testo);
            m_finestra->Mostra(valore, testo);
        };
        if (!EseguiPasso(m_catena[posizione], *transazione, versione, mostra, unita, barra)) {
            ChiudiFinestra();
            m_esito = PASSO_FALLITO;
            return false;
        }
    }
}
