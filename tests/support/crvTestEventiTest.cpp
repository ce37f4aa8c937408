/*
 * Drives the crvTest input helpers against live controls, checking what each helper returns, what
 * the handlers saw and what state the control is left in. Each test builds one button, text field
 * or grid on the fixture's panel and binds handlers that record into locals or hold a key back.
 * The recorded values are compared right after the helper returns, so the events have to be
 * delivered within the call. The grid tests start from Griglia, which also shows the frame.
 */
#include "support/crvTestFinestra.h"
#include "support/crvTestEventi.h"
#include <gtest/gtest-spi.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <vector>

namespace {
class crvTestEventiTest : public crvTestFinestra {
protected:
    // A grid on the screen, as the user sees one: the helpers reach only cells in sight.
    wxGrid* Griglia(int righe, int colonne, long stile = wxWANTS_CHARS) {
        // The window is kept at 400 by 200 so that a grid with many rows and columns cannot fit
        // and has to scroll.
        wxGrid* griglia =
            new wxGrid(m_pannello, wxID_ANY, wxDefaultPosition, wxSize(400, 200), stile);
        griglia->CreateGrid(righe, colonne);
        m_finestra->Show();
        wxTheApp->ProcessPendingEvents();
        return griglia;
    }
};
} // namespace

TEST_F(crvTestEventiTest, UnPulsantePremutoArrivaAlGenitore) {
    wxButton* pulsante = new wxButton(m_pannello, 500, "OK");
    int premuto = 0;
    // The handler sits on the panel, not on the button: a command event climbs to the parent, and
    // the id 500 filters it.
    m_pannello->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent& e) { premuto = e.GetId(); }, 500);
    EXPECT_TRUE(crvTest::PremiPulsante(pulsante));
    EXPECT_EQ(premuto, 500);
    // Cleared so that a 500 left from the first press cannot pass for a second event.
    premuto = 0;
    pulsante->Disable();
    EXPECT_FALSE(crvTest::PremiPulsante(pulsante));
    EXPECT_EQ(premuto, 0);
}

TEST_F(crvTestEventiTest, CambiaCellaComeLUtente) {
    wxGrid* griglia = Griglia(3, 2);
    griglia->SetCellValue(1, 1, "vecchio");
    wxString vecchioVisto, nuovoVisto;
    bool rifiuta = false;
    // At this event the cell already holds the new text and the event's string carries the old
    // one, so both can be read here. A veto makes the grid restore the old text.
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

    // The helper reports a read-only cell as a test failure of its own; the macro absorbs exactly
    // one such failure and checks its text.
    griglia->SetReadOnly(0, 0);
    EXPECT_NONFATAL_FAILURE(crvTest::CambiaCella(griglia, 0, 0, "x"), "cannot be edited");
}

TEST_F(crvTestEventiTest, TastiNellaGrigliaDelToolkit) {
    wxGrid* griglia = Griglia(4, 2);
    // The click puts the cursor on row 1 first, so the single Down has a known start and must end
    // on row 2.
    crvTest::ClickCella(griglia, 1, 1);
    EXPECT_EQ(griglia->GetGridCursorRow(), 1);
    crvTest::PremiTasto(griglia, WXK_DOWN);
    EXPECT_EQ(griglia->GetGridCursorRow(), 2) << "the grid's own key handling applies";
}

TEST_F(crvTestEventiTest, IlCharHookPuoFermareUnTasto) {
    wxTextCtrl* campo = new wxTextCtrl(m_pannello, wxID_ANY, "");
    // The hook event climbs from the field to the frame before the character is produced. A key
    // that is not skipped stops there: the letter q arrives with key code 'Q', so "aqb" leaves
    // "ab".
    m_finestra->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& e) {
        if (e.GetKeyCode() != 'Q')
            e.Skip();
    });
    crvTest::Digita(campo, "aqb");
    EXPECT_EQ(campo->GetValue(), "ab");
}

// Tab typed in a cell's editor reaches the grid's key handlers while the editor is
// still open and the cell still holds its old text; Enter the same. The grid's own
// handling then ends the edit and moves on.
TEST_F(crvTestEventiTest, DigitaInCellaLasciaLaCellaConTabOInvio) {
    wxGrid* griglia = Griglia(3, 3);
    griglia->SetCellValue(1, 1, "vecchio");
    struct Visto {
        int tasto = 0;
        bool editoreAperto = false;
        wxString cella;
    } visto;
    std::vector<wxString> cambiate;
    // Bound handlers run before the grid's own, so this one records the state before the key has
    // any effect. Without Skip the grid would neither end the edit nor move the cursor.
    griglia->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& e) {
        visto = {e.GetKeyCode(), griglia->IsCellEditControlEnabled(),
                 griglia->GetCellValue(griglia->GetGridCursorRow(), griglia->GetGridCursorCol())};
        e.Skip();
    });
    griglia->Bind(wxEVT_GRID_CELL_CHANGED, [&](wxGridEvent& e) {
        cambiate.push_back(griglia->GetCellValue(e.GetRow(), e.GetCol()));
    });
    struct Caso {
        int modificatori;
        bool invio;
        int riga, colonna;
    };
    // From the middle cell (1, 1) of a 3 by 3 grid Tab goes to (1, 2), Shift+Tab to (1, 0) and
    // Enter to (2, 1), so no case meets an edge.
    const Caso casi[] = {{wxMOD_NONE, false, 1, 2}, {wxMOD_SHIFT, false, 1, 0},
                         {wxMOD_NONE, true, 2, 1}};
    for (const Caso& c : casi) {
        // The pass before left "nuovo" in the cell; the old text must be back for the check that
        // the key precedes the commit.
        griglia->SetCellValue(1, 1, "vecchio");
        cambiate.clear();
        const wxString scritto =
            c.invio ? crvTest::DigitaInCella(griglia, 1, 1, "nuovo")
                    : crvTest::DigitaInCellaETab(griglia, 1, 1, "nuovo", c.modificatori);
        EXPECT_EQ(scritto, "nuovo");
        EXPECT_EQ(visto.tasto, c.invio ? WXK_RETURN : WXK_TAB);
        EXPECT_TRUE(visto.editoreAperto) << c.colonna;
        EXPECT_EQ(visto.cella, "vecchio") << "the key comes before the commit";
        EXPECT_FALSE(griglia->IsCellEditControlEnabled());
        EXPECT_EQ(griglia->GetCellValue(1, 1), "nuovo");
        // One entry only: the edit is committed once, not again when the cursor moves.
        EXPECT_EQ(cambiate, std::vector<wxString>{"nuovo"});
        EXPECT_EQ(griglia->GetGridCursorRow(), c.riga);
        EXPECT_EQ(griglia->GetGridCursorCol(), c.colonna);
    }

    // A handler that takes Tab leaves the editor open: nothing else closes it.
    griglia->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& e) {
        // The handler bound last runs first, so a Tab stopped here reaches neither the recording
        // handler nor the grid.
        if (e.GetKeyCode() != WXK_TAB)
            e.Skip();
    });
    cambiate.clear();
    crvTest::DigitaInCellaETab(griglia, 0, 0, "tenuto");
    EXPECT_TRUE(griglia->IsCellEditControlEnabled());
    EXPECT_TRUE(cambiate.empty());
    EXPECT_EQ(griglia->GetGridCursorCol(), 0);
    griglia->DisableCellEditControl();
}

// A cell out of sight is scrolled into view before it is clicked or typed into, as the
// user scrolls to it; a cell of a grid that is not on the screen fails the test.
TEST_F(crvTestEventiTest, UnaCellaFuoriVistaSiPortaInVistaPrima) {
    wxGrid* griglia = Griglia(40, 12);
    // With false even a partly visible cell counts as visible, so this demands that no part of it
    // shows; the true used after the click asks for the whole cell.
    ASSERT_FALSE(griglia->IsVisible(35, 10, false));
    crvTest::ClickCella(griglia, 35, 10);
    EXPECT_TRUE(griglia->IsVisible(35, 10, true));
    EXPECT_EQ(griglia->GetGridCursorRow(), 35);
    ASSERT_FALSE(griglia->IsVisible(0, 0, false));
    EXPECT_EQ(crvTest::DigitaInCella(griglia, 0, 0, "in cima"), "in cima");
    EXPECT_EQ(griglia->GetCellValue(0, 0), "in cima");
    EXPECT_TRUE(griglia->IsVisible(0, 0, false));

    griglia->Hide();
    EXPECT_NONFATAL_FAILURE(crvTest::DigitaInCella(griglia, 1, 1, "x"),
                            "cannot be brought into view");
    // The text was not written either: the helper gave up before touching the cell.
    EXPECT_EQ(griglia->GetCellValue(1, 1), "");
}
