#pragma once
#include <wx/app.h>
#include <wx/config.h>

class crvFramePrincipale;

class crvApp : public wxApp {
public:
    // Once per process, before anything writes a file (the program's entry and the
    // tests' own): a write past the file-size limit fails instead of killing it.
    static void IgnoraLimiteDimensioneFile();

    bool OnInit() override;
    int OnExit() override;

    wxConfigBase* GetConfig() { return m_config; }
    // Takes ownership; used at start-up and by the tests to point at a private file.
    void ImpostaConfig(wxConfigBase* config);

    // Start-up once the configuration exists: opens the remembered database; when
    // there is none, or it does not open (the reason has been shown), asks with
    // "Scelta DB" until a chosen file opens. A chosen path is remembered only when its
    // file opened. Cancelling the dialog closes the window on a first start (false);
    // after a remembered file that did not open the window stays, without a database.
    bool ScegliDatabase(crvFramePrincipale* frame);
    // The path chosen in "Scelta DB" with ".crv" added when the name has no extension
    // (or ends in a bare dot)
    // and no file has that name.
    static wxString ConEstensione(const wxString& percorso);

private:
    wxConfigBase* m_config = nullptr;
};

wxDECLARE_APP(crvApp);
