/*
 * Gives each test its own folder and configuration file, then empties the event loop before both
 * go away, so that work queued by one test does not run in the next.
 */
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include "app/crvApp.h"
#include <wx/dir.h>
#include <wx/evtloop.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

void crvTestAmbiente::SetUp() {
    wxString base = wxFileName::CreateTempFileName("crvtest");
    // The call above creates a file to reserve the name; it has to go before a folder can take
    // that name.
    wxRemoveFile(base);
    ASSERT_TRUE(wxFileName::Mkdir(base, 0700, wxPATH_MKDIR_FULL));
    m_cartella = base;
    crvTestDialoghi::Get().Azzera();
    wxGetApp().ImpostaConfig(new wxFileConfig("wxCorvane", wxEmptyString, PercorsoConfig(),
                                              wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
}

void crvTestAmbiente::TearDown() {
    // Drained before the count, since a box opened by a pending event may still take a queued
    // answer.
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvTestDialoghi::Get().RisposteRimaste(), 0u) << "answers queued but not used";
    crvTestDialoghi::Get().Azzera();
    wxGetApp().ImpostaConfig(nullptr);
    // Empty when SetUp stopped at its assertion: nothing to delete then.
    if (!m_cartella.empty()) {
        wxSetWorkingDirectory(wxStandardPaths::Get().GetTempDir());
        wxFileName::Rmdir(m_cartella, wxPATH_RMDIR_RECURSIVE);
    }
}

wxString crvTestAmbiente::Percorso(const wxString& nome) const {
    return wxFileName(m_cartella, nome).GetFullPath();
}

namespace crvTest {
void SvuotaEventi() {
    // The limit of 50 rounds keeps an idle handler that always asks for more from hanging the
    // test.
    for (int i = 0; i < 50; ++i) {
        wxYield();
        bool altro = wxTheApp->ProcessIdle();
        wxTheApp->ProcessPendingEvents();
        if (!altro && !wxTheApp->HasPendingEvents() && wxPendingDelete.IsEmpty())
            break;
    }
}
} // namespace crvTest
