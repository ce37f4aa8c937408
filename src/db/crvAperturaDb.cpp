#include "db/crvAperturaDb.h"
#include "db/crvRavvivaIstruzioni.h"
#include "db/crvSchema.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include <wx/filename.h>

namespace {
const wxString TITOLO_FILE = "Errore file";

wxString U(const char* testo) {
    return wxString::FromUTF8(testo);
}
} // namespace

crvAperturaDb::crvAperturaDb(crvDatabase& db) : crvAperturaDb(db, crvCatenaAggiornamenti()) {}

crvAperturaDb::crvAperturaDb(crvDatabase& db, const std::vector<crvPassoAggiornamento>& catena)
    : m_db(db), m_catena(catena), m_giorno(wxDateTime::Now()) {}

wxString crvAperturaDb::TestoImpossibileAprire(const wxString& percorso, const wxString& motivo) {
    return "Impossibile aprire il file: " + motivo + "\n" + percorso;
}

wxString crvAperturaDb::Motivo(int codice, const wxString& messaggio) {
    return crvSegnalatoreErrori::Motivo(codice, messaggio);
}

bool crvAperturaDb::Rifiuta(const wxString& percorso, const wxString& motivo) {
    crvSegnalatoreErrori::Mostra(TITOLO_FILE, TestoImpossibileAprire(percorso, motivo));
    return false;
}

bool crvAperturaDb::RifiutaDb(const wxString& percorso) {
    return Rifiuta(percorso, m_db.UltimoErrore());
}

bool crvAperturaDb::LeggiCatalogo() {
    m_tabelle.clear();
    m_indici.clear();
    return m_db.Esegui("SELECT type, name FROM sqlite_master WHERE type IN ('table','index')", {},
                       [&](const crvRigaDb& r) {
                           wxString nome = r.TestoEsatto(1).Lower();
                           if (r.TestoEsatto(0) == "table")
                               m_tabelle.insert(nome);
                           else
                               m_indici.insert(nome);
                           return true;
                       });
}

void crvAperturaDb::Fallito(bool fileCreato, const wxString& percorso) {
    m_db.Chiudi();
    m_esito = NON_APERTO;
    if (!fileCreato)
        return;
    // The user asked for a database, not for an empty file that is not one.
    for (const char* resto : {"", "-journal"})
        if (wxFileName::FileExists(percorso + resto))
            wxRemoveFile(percorso + resto);
}

bool crvAperturaDb::Apri(const wxString& percorso, bool crea, wxString& versione) {
    m_esito = NON_APERTO;
    m_db.Chiudi();
    if (percorso.empty())
        return Rifiuta(percorso, U("nessun file indicato."));

    // Checks SQLite would only notice at the first write, or not at all.
    wxFileName nome(percorso);
    wxString cartella = nome.GetPath().empty() ? wxGetCwd() : nome.GetPath();
    bool esiste = nome.FileExists();
    if (!esiste) {
        if (wxFileName::DirExists(percorso))
            return Rifiuta(percorso, U("il percorso indica una cartella, non un file."));
        if (!crea)
            return Rifiuta(percorso, U("il file non esiste."));
        if (!wxFileName::DirExists(cartella))
            return Rifiuta(percorso, U("la cartella non esiste."));
        if (!wxFileName::IsDirWritable(cartella))
            return Rifiuta(percorso,
                           U("non è permesso creare file nella cartella ") + cartella + ".");
    } else {
        if (!wxFileName::IsFileReadable(percorso))
            return Rifiuta(percorso, U("permessi insufficienti per leggere il file."));
        if (!wxFileName::IsFileWritable(percorso))
            return Rifiuta(percorso, U("il file è di sola lettura."));
        // SQLite would take it for a new database: a company's file emptied by a copy
        // that failed would open as a new, empty company. A new database is made under
        // a new name only.
        if (wxFileName::GetSize(percorso) == 0)
            return Rifiuta(percorso, U("il file è vuoto (0 byte) e non contiene alcun "
                                       "archivio; il file non è stato modificato."));
        // SQLite writes its journal beside the file: without it nothing could be saved.
        if (!wxFileName::IsDirWritable(cartella))
            return Rifiuta(percorso, U("la cartella ") + cartella +
                                         U(" non permette la scrittura, quindi le modifiche "
                                           "non potrebbero essere salvate."));
    }

    int flags = SQLITE_OPEN_READWRITE | (esiste ? 0 : SQLITE_OPEN_CREATE);
    if (!m_db.Apri(percorso, flags)) {
        bool creato = !esiste && wxFileName::FileExists(percorso);
        RifiutaDb(percorso);
        Fallito(creato, percorso);
        return false;
    }
    bool creato = !esiste;
    crvAggiornamentoDb::RimuoviCopieInterrotte(percorso);
    crvAggiornamentoDb aggiornamento(m_db, m_catena, crvSchema::VERSIONE);
    aggiornamento.ImpostaGiorno(m_giorno);
    if (m_attesa.count() > 0)
        aggiornamento.ImpostaAttesa(m_attesa);
    aggiornamento.ImpostaOsservatore(m_osservatore);
    // Its window stays up through the indexes made after it; it goes with `aggiornamento`.
    aggiornamento.TieniFinestra();
    // Another program may hold the file through a long step of its own (an upgrade, a
    // large save): every read and write of the opening waits for it as the upgrade
    // does, with the window, instead of giving up after the busy timeout. Past the wait
    // the file is reported as in use.
    auto attendi = [&](const std::function<bool()>& istruzione) {
        return aggiornamento.AttendiLibero(istruzione);
    };
    if (!attendi([&] { return LeggiCatalogo(); })) {
        RifiutaDb(percorso);
        Fallito(creato, percorso);
        return false;
    }

    bool nuovo = m_tabelle.empty();
    if (!nuovo) {
        if (!m_tabelle.count("parametri_generali")) {
            Rifiuta(percorso, U("il file non contiene un archivio del programma (manca la "
                                "tabella parametri_generali). Il file non è stato modificato."));
            Fallito(false, percorso);
            return false;
        }
        if (!attendi([&] {
                versione.clear();
                return m_db.Esegui(crvSchema::LETTURA_VERSIONE, {}, [&](const crvRigaDb& r) {
                    versione = r.TestoEsatto(0);
                    return true;
                });
            })) {
            crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella principale: ",
                                           m_db.UltimoErrore());
            Fallito(false, percorso);
            return false;
        }
        if (!aggiornamento.Aggiorna(versione)) {
            Fallito(false, percorso);
            return false;
        }
        const bool aggiornato = aggiornamento.UltimoEsito() == crvAggiornamentoDb::AGGIORNATO;
        if (aggiornato && !attendi([&] { return LeggiCatalogo(); })) {
            RifiutaDb(percorso);
            Fallito(false, percorso);
            return false;
        }
        m_esito = aggiornato ? AGGIORNATO : APERTO;
    }
    m_creatoAltrove = false;
    if (!PassaggioTabelle(nuovo, versione, aggiornamento)) {
        if (m_creatoAltrove) {
            // Another program made the file at the same moment: open it as it made it.
            m_db.Chiudi();
            return Apri(percorso, false, versione);
        }
        m_esito = NON_APERTO;
        Fallito(creato, percorso);
        return false;
    }
    if (nuovo)
        m_esito = CREATO;
    else
        CreaIndiciMancanti(aggiornamento);
    return true;
}

bool crvAperturaDb::PassaggioTabelle(bool nuovo, wxString& versione,
                                     crvAggiornamentoDb& attesa) {
    // One transaction: a new file is made whole or not at all, and a file that cannot
    // be written is found here before any panel uses it. Another program holding the
    // file (making its indexes, say) is waited for.
    std::unique_ptr<crvTransazione> inizio;
    if (!attesa.AttendiLibero([&] {
            inizio.reset(new crvTransazione(m_db));
            if (inizio->IsAttiva())
                return true;
            inizio.reset();
            return false;
        }))
        return RifiutaDb(m_db.Percorso());
    crvTransazione& transazione = *inizio;
    // Each failure is undone before its box, which gives the reason in words (a full
    // disk as such): the file is as it was while the box is up.
    auto rifiutato = [&] {
        const wxString motivo = m_db.UltimoErrore();
        transazione.Annulla();
        return Rifiuta(m_db.Percorso(), motivo);
    };
    // What the file holds now, under the write lock: another program may have made the
    // tables since they were first read.
    if (!LeggiCatalogo())
        return rifiutato();
    if (nuovo && !m_tabelle.empty()) {
        m_creatoAltrove = true;
        return false;
    }
    if (nuovo) {
        if (!m_db.EseguiScript(crvSchema::CREAZIONE_PARAMETRI))
            return transazione.Fallita("Errore durante la creazione della tabella principale: ",
                                       "Errore db");
        if (!m_db.Esegui(crvSchema::INSERIMENTO_VERSIONE, {crvSchema::VERSIONE}))
            return transazione.Fallita("Errore durante la scrittura della tabella principale: ");
        m_tabelle.insert("parametri_generali");
    }
    std::set<wxString> create;
    for (const crvTabellaSchema& tabella : crvSchema::Tabelle()) {
        if (m_tabelle.count(tabella.nome))
            continue;
        if (!m_db.EseguiScript(tabella.creazione))
            return transazione.Fallita(tabella.testoErrore);
        if (wxString(tabella.nome) == "agenti" &&
            !m_db.EseguiScript(crvSchema::INSERIMENTO_AGENTE_FITTIZIO))
            return transazione.Fallita(crvSchema::ERRORE_AGENTE_FITTIZIO);
        m_tabelle.insert(tabella.nome);
        create.insert(tabella.nome);
    }
    // The indexes of the tables just made (every table of a new file), empty, are made
    // with them, at once: a new file is made whole or not at all.
    if (!CreaIndici(&create))
        return transazione.Fallita(m_erroreIndice);
    // The commit waits for the readers of other programs to finish.
    if (!attesa.AttendiLibero([&] { return transazione.Conferma(); }))
        return rifiutato();
    if (nuovo)
        versione = crvSchema::VERSIONE;
    return true;
}

const char* const crvAperturaDb::TESTO_INDICI = "Creazione indici";

bool crvAperturaDb::IndiciDaFare() const {
    for (const crvIndiceSchema& indice : crvSchema::Indici())
        if (!m_indici.count(indice.nome) && m_tabelle.count(indice.tabella))
            return true;
    return false;
}

bool crvAperturaDb::CreaIndici(const std::set<wxString>* soloTabelle) {
    for (const crvIndiceSchema& indice : crvSchema::Indici()) {
        if (m_indici.count(indice.nome) || !m_tabelle.count(indice.tabella) ||
            (soloTabelle && !soloTabelle->count(indice.tabella)))
            continue;
        if (!m_db.EseguiScript(indice.creazione)) {
            m_erroreIndice =
                wxString::Format("Errore durante la creazione dell'indice %s: ", indice.nome);
            return false;
        }
        m_indici.insert(indice.nome);
    }
    return true;
}

void crvAperturaDb::CreaIndiciMancanti(crvAggiornamentoDb& attesa) {
    if (!IndiciDaFare())
        return;
    // Like an upgrade step, one transaction: an index that cannot be made (a full disk)
    // takes the others back with it, and the file opens without them; the next opening
    // makes them. Indexes only speed things up.
    const std::set<wxString> primaIndici = m_indici;
    std::unique_ptr<crvTransazione> transazione;
    auto fallito = [&](const wxString& prefisso) {
        const wxString motivo = m_db.UltimoErrore();
        transazione.reset(); // rolled back, SQLite's own rollback of a full disk too
        m_indici = primaIndici;
        attesa.ChiudiFinestra();
        crvSegnalatoreErrori::ErroreDb(prefisso, motivo + TestoSenzaIndici());
    };
    if (!attesa.AttendiLibero([&] {
            transazione.reset(new crvTransazione(m_db));
            if (transazione->IsAttiva())
                return true;
            transazione.reset();
            return false;
        }))
        return fallito("Errore durante la creazione degli indici: ");
    // Another program may have made them meanwhile.
    if (!LeggiCatalogo())
        return fallito("Errore durante la creazione degli indici: ");
    if (!IndiciDaFare())
        return;
    // An index over the rows a file holds may take a while: the window stands, at its
    // own text from its first drawing, and is drawn meanwhile.
    attesa.MostraFinestra(TESTO_INDICI);
    crvRavvivaIstruzioni ridisegno(m_db.Handle());
    if (!CreaIndici())
        return fallito(m_erroreIndice);
    // The commit waits for the readers of other programs to finish.
    if (!attesa.AttendiLibero([&] { return transazione->Conferma(); }))
        return fallito("Errore durante la creazione degli indici: ");
}

wxString crvAperturaDb::TestoSenzaIndici() {
    return wxString::FromUTF8("\nNessun indice è stato creato: il file è aperto senza gli indici "
                              "mancanti, che saranno creati alla prossima apertura.");
}
