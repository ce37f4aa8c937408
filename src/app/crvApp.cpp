#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include <wx/fileconf.h>

bool crvApp::OnInit() {
    crvFramePrincipale* frame = new crvFramePrincipale();
    SetTopWindow(frame);
    frame->Show();
    ImpostaConfig(new wxFileConfig("wxCorvane", wxEmptyString, wxEmptyString, wxEmptyString,
                                   wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE));
    return true;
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
