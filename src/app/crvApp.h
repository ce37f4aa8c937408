#pragma once
#include <wx/app.h>
#include <wx/config.h>

class crvFramePrincipale;

class crvApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    wxConfigBase* GetConfig() { return m_config; }
    // Takes ownership; used at start-up and by the tests to point at a private file.
    void ImpostaConfig(wxConfigBase* config);

    // Start-up after the main window is shown and the configuration exists: opens the
    // remembered database or asks for one with "Scelta DB"; a chosen path is
    // remembered only when its file opened. Cancelling the dialog closes the window.
    void ScegliDatabase(crvFramePrincipale* frame);

private:
    wxConfigBase* m_config = nullptr;
};

wxDECLARE_APP(crvApp);
