#include "support/crvTestFinestra.h"
#include "support/crvTestEventi.h"
#include <gtest/gtest-spi.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/panel.h>

namespace {
class crvTestEventiTest : public crvTestFinestra {};
} // namespace

TEST_F(crvTestEventiTest, UnPulsantePremutoArrivaAlGenitore) {
    wxButton* pulsante = new wxButton(m_pannello, 500, "OK");
    int premuto = 0;
    m_pannello->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent& e) { premuto = e.GetId(); }, 500);
    EXPECT_TRUE(crvTest::PremiPulsante(pulsante));
    EXPECT_EQ(premuto, 500);
    premuto = 0;
    pulsante->Disable();
    EXPECT_FALSE(crvTest::PremiPulsante(pulsante));
    EXPECT_EQ(premuto, 0);
}

TEST_F(crvTestEventiTest, CambiaCellaComeLUtente) {
    wxGrid* griglia = new wxGrid(m_pannello, wxID_ANY);
    griglia->CreateGrid(3, 2);
    griglia->SetCellValue(1, 1, "vecchio");
    wxString vecchioVisto, nuovoVisto;
    bool rifiuta = false;
    griglia->Bind(wxEVT_GRID_CELL_CHANGED, [&](wxGridEvent& e) {
        vecchioVisto = e.GetString();
        nuovoVisto = griglia->GetCellValue(e.GetRow(), e.GetCol());
        if (rifiuta)
            e.Veto();
    });
    EXPECT_TRUE(crvTest::CambiaCella(griglia, 1, 1, "nuovo"));
    EXPECT_EQ(vecchioVisto, "vecchio");
    EXPECT_EQ(nuovoVisto, "nuovo");
    EXPECT_EQ(griglia->GetGridCursorRow(), 1);
    EXPECT_EQ(griglia->GetGridCursorCol(), 1);

    rifiuta = true;
    EXPECT_FALSE(crvTest::CambiaCella(griglia, 1, 1, "altro"));
    EXPECT_EQ(griglia->GetCellValue(1, 1), "nuovo") << "a veto puts the old value back";

    griglia->SetReadOnly(0, 0);
    EXPECT_NONFATAL_FAILURE(crvTest::CambiaCella(griglia, 0, 0, "x"), "cannot be edited");
}

TEST_F(crvTestEventiTest, TastiNellaGrigliaDelToolkit) {
    wxGrid* griglia = new wxGrid(m_pannello, wxID_ANY);
    griglia->CreateGrid(4, 2);
    crvTest::ClickCella(griglia, 1, 1);
    EXPECT_EQ(griglia->GetGridCursorRow(), 1);
    crvTest::PremiTasto(griglia, WXK_DOWN);
    EXPECT_EQ(griglia->GetGridCursorRow(), 2) << "the grid's own key handling applies";
}

TEST_F(crvTestEventiTest, IlCharHookPuoFermareUnTasto) {
    wxTextCtrl* campo = new wxTextCtrl(m_pannello, wxID_ANY, "");
    m_finestra->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& e) {
        if (e.GetKeyCode() != 'Q')
            e.Skip();
    });
    crvTest::Digita(campo, "aqb");
    EXPECT_EQ(campo->GetValue(), "ab");
}
