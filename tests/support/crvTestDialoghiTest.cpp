/*
 * Checks the queue of answers in crvTestDialoghi against a real message box and a real file
 * dialog, neither of which waits for a user.
 */
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

TEST_F(crvTestAmbiente, BoxesAreRecordedAndAnswered) {
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    int r = wxMessageBox("Sei sicuro?", "Richiesta conferma", wxYES_NO);
    // The queued answer is the dialog id wxID_NO, which wxMessageBox turns into its own result
    // wxNO.
    EXPECT_EQ(r, wxNO);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Sei sicuro?");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().stile & wxYES_NO);
}

TEST_F(crvTestAmbiente, FileDialogsTakeTheGivenPath) {
    wxString voluto = Percorso(L"nuovo archivio è.crv");
    crvTestDialoghi::Get().RispondiPercorso(voluto);
    wxFileDialog dlg(nullptr, "Scelta DB", "", "", "*.crv", wxFD_SAVE);
    ASSERT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(dlg.GetPath(), voluto);
    // For a file dialog the recorded testo is its message argument.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Scelta DB");
}
