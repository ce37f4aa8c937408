#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include <wx/filedlg.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

bool crvApp::OnInit() {
    // The main window comes first, so the home panel is visible behind the file
    // dialog and during an upgrade.
    crvFramePrincipale* frame = new crvFramePrincipale();
    SetTopWindow(frame);
    frame->Show();
    if (!m_config) // the tests install their own before starting
        ImpostaConfig(new wxFileConfig("wxCorvane", wxEmptyString, wxEmptyString, wxEmptyString,
                                       wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE));
    ScegliDatabase(frame);
    return true;
}

void crvApp::ScegliDatabase(crvFramePrincipale* frame) {
    wxString percorso;
    bool trovato = m_config && m_config->Read("path_ultimo_db", &percorso);
    // An empty path would open a temporary database that vanishes at exit.
    if (trovato && !percorso.empty()) {
        bool mancante = !wxFileName::FileExists(percorso);
        if (frame->ApriDatabase(percorso, false))
            return;
        // A moved or deleted file is not recreated empty: the user picks it again.
        if (!mancante)
            return;
    }

    wxFileDialog dialogo(nullptr, "Scelta DB", wxEmptyString, wxEmptyString, "*.crv", wxFD_SAVE);
    if (dialogo.ShowModal() != wxID_OK) {
        frame->Close(false);
        return;
    }
    wxString scelto = dialogo.GetPath();
    // Remembered only when it opened: otherwise the next start asks again.
    if (frame->ApriDatabase(scelto, true) && m_config) {
        m_config->Write("path_ultimo_db", scelto);
        m_config->Flush();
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
