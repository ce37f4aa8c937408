#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "app/crvLinguaItaliana.h"
#include <wx/filedlg.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

bool crvApp::OnInit() {
    crvLinguaItaliana::Imposta();
    crvFramePrincipale* frame = new crvFramePrincipale();
    SetTopWindow(frame);
    frame->AdattaAlloSchermo();
    if (!m_config) // the tests install their own before starting
        ImpostaConfig(new wxFileConfig("wxCorvane", wxEmptyString, wxEmptyString, wxEmptyString,
                                       wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE));
    // The database is settled before the main window appears, so "Scelta DB" and the
    // boxes about the file are never hidden behind it.
    if (ScegliDatabase(frame))
        frame->Show();
    return true;
}

bool crvApp::ScegliDatabase(crvFramePrincipale* frame) {
    wxString percorso;
    bool trovato = m_config && m_config->Read("path_ultimo_db", &percorso);
    // An empty path would open a temporary database that vanishes at exit.
    const bool ricordato = trovato && !percorso.empty();
    // A moved or deleted file is not recreated empty: the user picks it again.
    if (ricordato && frame->ApriDatabase(percorso, false))
        return true;

    // Why the file did not open has been said; the user picks one (again after a
    // choice that did not open) until one opens or the dialog is cancelled.
    for (;;) {
        wxFileDialog dialogo(frame, "Scelta DB", wxEmptyString, wxEmptyString, "*.crv", wxFD_SAVE);
        if (dialogo.ShowModal() != wxID_OK) {
            if (ricordato)
                return true; // the window stays, without a database
            frame->Close(false);
            return false;
        }
        wxString scelto = dialogo.GetPath();
        // Remembered only when it opened: otherwise the next start asks again.
        if (frame->ApriDatabase(scelto, true)) {
            if (m_config) {
                m_config->Write("path_ultimo_db", scelto);
                m_config->Flush();
            }
            return true;
        }
    }
}

int crvApp::OnExit() {
    delete m_config;
    m_config = nullptr;
    return 0;
}

void crvApp::ImpostaConfig(wxConfigBase* config) {
    if (config != m_config)
        delete m_config;
    m_config = config;
}
