// Menu commands of the main window: updater, customer import, stock reset.
#include "app/crvAggiornamentoProgramma.h"
#include "app/crvAzzeramentoMagazzino.h"
#include "app/crvFramePrincipale.h"
#include "app/crvImportazioneClienti.h"
#include <wx/msgdlg.h>

void crvFramePrincipale::AvviaAggiornamento(wxCommandEvent&) {
    // Passing this frame as the caller means that a successful start of the updater closes the
    // main window. The two flags are savelog and restart, in that order.
    LanciaAggiornamento(this, true, true, "webupdatedlg.xrc", "wxWebUpdateDlg", wxEmptyString,
                        wxEmptyString);
}

void crvFramePrincipale::LanciaAggiornamento(wxFrame* chiamante, bool savelog, bool restart,
                                             const wxString& xrc, wxString res, wxString xml,
                                             wxString uri) {
    // The updater is started before anything is closed, so a failed start can still be reported
    // and the program stays usable.
    if (!crvAggiornamentoProgramma::Avvia(
            crvAggiornamentoProgramma::Opzioni(savelog, restart, xrc, res, xml, uri))) {
        // Closing would leave the user with neither the program nor the updater.
        wxMessageBox("Impossibile avviare il programma di aggiornamento:\n" +
                         crvAggiornamentoProgramma::PercorsoAggiornatore(),
                     "Aggiornamento", wxOK | wxICON_ERROR, nullptr);
        // Leaving here skips the Close below.
        return;
    }
    // Close(true) tells the close handler that it may not veto. With a null caller the updater
    // still starts, but no window is closed.
    if (chiamante)
        chiamante->Close(true);
}

void crvFramePrincipale::ImportaClienti(wxCommandEvent&) {
    // The import gets only the database, so no open panel is reloaded from here.
    crvImportazioneClienti::Esegui(m_db);
}

void crvFramePrincipale::AzzeraQuantitaMagazzino(wxCommandEvent&) {
    crvAzzeramentoMagazzino::Esegui(m_db);
}
