#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "app/crvLinguaItaliana.h"
#include "app/crvPanelPrincipale.h"
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <csignal>

void crvApp::IgnoraLimiteDimensioneFile() {
    // Past the file-size limit a write fails with EFBIG and the save reports a full
    // disk; by default the signal would kill the program in the middle of the save,
    // with what the user typed.
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {
// Shows the main window and waits, briefly, until its home panel has been drawn. Under a
// window manager the toolkit maps a new frame only once the manager has said how wide
// its borders are: a dialog opened before that would come up on an empty screen and
// then have the frame mapped over it.
void MostraEAttendi(crvFramePrincipale* frame) {
    bool disegnato = false;
    wxWindow* panel = frame->m_panelPrincipale ? static_cast<wxWindow*>(frame->m_panelPrincipale)
                                               : static_cast<wxWindow*>(frame);
    auto segna = [&disegnato](wxPaintEvent& evento) {
        disegnato = true;
        evento.Skip();
    };
    panel->Bind(wxEVT_PAINT, segna);
    frame->Show();
    // Not the user's input: no click on the home panel runs before the file is settled.
    const long eventi = wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT;
    wxEventLoopGuarantor ciclo; // the main loop has not started yet
    wxStopWatch attesa;
    while (!disegnato && attesa.Time() < 3000) {
        wxEventLoopBase::GetActive()->YieldFor(eventi);
        if (!disegnato)
            wxMilliSleep(5);
    }
    panel->Unbind(wxEVT_PAINT, segna);
}
} // namespace

bool crvApp::OnInit() {
    crvLinguaItaliana::Imposta();
    crvFramePrincipale* frame = new crvFramePrincipale();
    SetTopWindow(frame);
    frame->AdattaAlloSchermo();
    // On screen before the file is settled: "Scelta DB", the boxes about a refused file
    // and the upgrade's progress come up as its children, in front of the home panel,
    // and a window manager keeps them there.
    MostraEAttendi(frame);
    if (!m_config) // the tests install their own before starting
        ImpostaConfig(new wxFileConfig("wxCorvane", wxEmptyString, wxEmptyString, wxEmptyString,
                                       wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE));
    ScegliDatabase(frame);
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
        const wxString scelto = ConEstensione(dialogo.GetPath());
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

wxString crvApp::ConEstensione(const wxString& percorso) {
    // A new file named without an extension would be hidden by the dialog's "*.crv"
    // the next time; a file that exists under the name typed is the user's own.
    wxFileName nome(percorso);
    if (!nome.GetExt().empty() || nome.GetName().empty() || nome.FileExists() ||
        wxFileName::DirExists(percorso))
        return percorso;
    nome.SetExt("crv");
    return nome.GetFullPath();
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
