/*
 * Loads a whole customer file into memory, parses it completely and only then writes the customers
 * in a single transaction. Control runs from Esegui through Importa and Carica to Scrivi, and the
 * parsing itself is left to crvTracciatoClienti. A step that fails shows its own error box and
 * returns false, and Importa adds the closing message after either outcome. No state is kept
 * between calls.
 */
#include "app/crvImportazioneClienti.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <fstream>

namespace {
// There is no column list, so the values must match the table's columns in number and order. The
// seven placeholders are filled by the list in Scrivi.
const char* INSERISCI_CLIENTE =
    "INSERT INTO clienti VALUES(NULL,?,?,?,?,?,?,?,'','','','','','','','','','');";

bool LeggiFile(const wxString& percorso, std::string& byte) {
    if (percorso.empty() || !wxFileExists(percorso))
        return false;
    // Binary mode keeps the bytes as they are, which both the size check below and the decoding of
    // UTF-16 and UTF-32 rely on.
    std::ifstream in(percorso.fn_str(), std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff dimensione = in.tellg();
    // tellg gives -1 when the position cannot be had; cast to size_t that would ask for a huge
    // buffer.
    if (dimensione < 0)
        return false;
    in.seekg(0, std::ios::beg);
    byte.resize(static_cast<size_t>(dimensione));
    in.read(&byte[0], dimensione);
    // A short read counts as a failure. An empty file passes, 0 bytes read of 0, and ends up as an
    // import with no customers.
    return in.gcount() == dimensione;
}
} // namespace

void crvImportazioneClienti::Esegui(crvDatabase* db) {
    wxString percorso;
    wxFileDialog dialogo(nullptr, "Scelta file", wxEmptyString, wxEmptyString, "*.*", wxFD_OPEN);
    if (dialogo.ShowModal() == wxID_OK)
        percorso = dialogo.GetPath();
    // A cancelled dialog leaves the path empty: nothing is imported, but the closing message is
    // still shown.
    if (percorso.empty()) {
        Fine();
        return;
    }
    Importa(db, percorso);
}

void crvImportazioneClienti::Fine() {
    wxMessageBox("Fine caricamento dati", wxMessageBoxCaptionStr, wxOK | wxCENTRE, nullptr);
}

bool crvImportazioneClienti::Importa(crvDatabase* db, const wxString& percorso) {
    // The closing message ends the command whatever happened before it.
    const bool ok = Carica(db, percorso);
    Fine();
    return ok;
}

bool crvImportazioneClienti::Carica(crvDatabase* db, const wxString& percorso) {
    std::string byte;
    if (!LeggiFile(percorso, byte)) {
        wxMessageBox(L"Impossibile leggere il file:\n" + percorso +
                         L"\nNessun cliente è stato importato.",
                     "Errore file", wxOK | wxICON_ERROR, nullptr);
        return false;
    }
    std::vector<crvClienteImportato> clienti;
    wxString errore;
    if (!crvTracciatoClienti::Leggi(byte, clienti, errore)) {
        wxMessageBox(errore, "Errore file", wxOK | wxICON_ERROR, nullptr);
        return false;
    }
    // A file without customers succeeds before the database is looked at, so a null db is an error
    // only when there is something to write.
    if (clienti.empty())
        return true;
    if (!db) {
        crvSegnalatoreErrori::ErroreDb(L"Errore durante la scrittura dei clienti: ",
                                       "nessun archivio aperto", "Errore DB", wxICON_ERROR);
        return false;
    }
    return Scrivi(*db, clienti);
}

bool crvImportazioneClienti::Scrivi(crvDatabase& db,
                                    const std::vector<crvClienteImportato>& clienti) {
    const wxString nessuno = L"\nNessun cliente è stato importato.\n";
    crvTransazione transazione(db);
    if (!transazione.IsAttiva()) {
        crvSegnalatoreErrori::ErroreDb("Errore durante la scrittura dei clienti: " + nessuno,
                                       db.UltimoErrore(), "Errore DB", wxICON_ERROR);
        return false;
    }
    // Fields are bound in the table's order, not the file's, and with their filler spaces; only
    // the name in the error box is stripped.
    for (const crvClienteImportato& c : clienti) {
        if (!db.Esegui(INSERISCI_CLIENTE,
                       {c.ragioneSociale, c.indirizzo, c.citta, c.cap, c.prov, c.cf, c.pi})) {
            // The reason is copied before the rollback, which is itself a database operation and
            // could replace the last error.
            const wxString motivo = db.UltimoErrore();
            transazione.Annulla();
            crvSegnalatoreErrori::ErroreDb("Errore durante la scrittura del cliente: " +
                                               c.ragioneSociale.Strip(wxString::both) + nessuno,
                                           motivo, "Errore DB", wxICON_ERROR);
            return false;
        }
    }
    // A failed commit is undone like a failed insert, so false means that no customer of this file
    // stays.
    if (!transazione.Conferma()) {
        const wxString motivo = db.UltimoErrore();
        transazione.Annulla();
        crvSegnalatoreErrori::ErroreDb("Errore durante la scrittura dei clienti: " + nessuno,
                                       motivo, "Errore DB", wxICON_ERROR);
        return false;
    }
    return true;
}
