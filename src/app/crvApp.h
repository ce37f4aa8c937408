#pragma once
#include <wx/app.h>
#include <wx/config.h>

class crvApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    wxConfigBase* GetConfig() { return m_config; }
    // Takes ownership; used at start-up and by the tests to point at a private file.
    void ImpostaConfig(wxConfigBase* config);

private:
    wxConfigBase* m_config = nullptr;
};

wxDECLARE_APP(crvApp);
