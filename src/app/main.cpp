/*
 * Applies process-wide settings first, then hands control to wxEntry, which runs the application.
 */
#include "app/crvApp.h"
#include <wx/log.h>

wxIMPLEMENT_APP_NO_MAIN(crvApp);

int main(int argc, char** argv) {
    crvApp::IgnoraLimiteDimensioneFile();
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    return wxEntry(argc, argv);
}
