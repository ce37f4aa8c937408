#include "app/crvImportazioneClienti.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <fstream>

namespace {
const char* INSERISCI_CLIENTE =
    "INSERT INTO clienti VALUES(NULL,?,?,?,?,?,?,?,'','','','','','','','','','');";
const char* TITOLO = "Importazione clienti";

bool LeggiFile(const wxString& percorso, std::string& byte) {
    if (percorso.empty() || !wxFileExists(percorso))
        return false;
    std::ifstream in(percorso.fn_str(), std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff dimensione = in.tellg();
    if (dimensione < 0)
        return false;
    in.seekg(0, std::ios::beg);
    byte.resize(static_cast<size_t>(dimensione));
    in.read(&byte[0], dimensione);
    return in.gcount() == dimensione;
}
} // namespace

void crvImportazioneClienti::Esegui(crvDatabase* db) {
    wxString percorso;
    wxFileDialog dialogo(nullptr, "Scelta file", wxEmptyString, wxEmptyString, "*.*", wxFD_OPEN);
    if (dialogo.ShowModal() == wxID_OK)
        percorso = dialogo.GetPath();
    if (percorso.empty()) {
        wxMessageBox("Fine caricamento dati", wxMessageBoxCaptionStr, wxOK | wxCENTRE, nullptr);
        return;
    }
    Importa(db, percorso);
}

bool crvImportazioneClienti::Importa(crvDatabase* db, const wxString& percorso) {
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
    if (clienti.empty()) {
        wxMessageBox(L"Nel file scelto non c'è nessun cliente da importare.", TITOLO,
                     wxOK | wxICON_INFORMATION, nullptr);
        return false;
    }
    if (!db) {
        crvSegnalatoreErrori::ErroreDb(L"Errore durante la scrittura dei clienti: ",
                                       "nessun archivio aperto");
        return false;
    }
    if (!Scrivi(*db, clienti))
        return false;
    wxMessageBox("Fine caricamento dati", wxMessageBoxCaptionStr, wxOK | wxCENTRE, nullptr);
    return true;
}

bool crvImportazioneClienti::Scrivi(crvDatabase& db,
                                    const std::vector<crvClienteImportato>& clienti) {
    const wxString nessuno = L"\nNessun cliente è stato importato.\n";
    crvTransazione transazione(db);
    if (!transazione.IsAttiva()) {
        crvSegnalatoreErrori::ErroreDb("Errore durante la scrittura dei clienti: " + nessuno,
                                       db.UltimoErrore());
        return false;
    }
    for (const crvClienteImportato& c : clienti) {
        if (!db.Esegui(INSERISCI_CLIENTE,
                       {c.ragioneSociale, c.indirizzo, c.citta, c.cap, c.prov, c.cf, c.pi})) {
            const wxString motivo = db.UltimoErrore();
            transazione.Annulla();
            crvSegnalatoreErrori::ErroreDb("Errore durante la scrittura del cliente: " +
                                               c.ragioneSociale.Strip(wxString::both) + nessuno,
                                           motivo);
            return false;
        }
    }
    if (!transazione.Conferma()) {
        const wxString motivo = db.UltimoErrore();
        transazione.Annulla();
        crvSegnalatoreErrori::ErroreDb("Errore durante la scrittura dei clienti: " + nessuno,
                                       motivo);
        return false;
    }
    return true;
}
