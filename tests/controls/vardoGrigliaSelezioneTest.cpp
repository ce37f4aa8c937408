/*
 * Clicks, keys and selection calls are sent to a six-row grid to check that one whole row is
 * selected at a time and that the cursor goes with it, in column 0. Handlers bound in the fixture
 * record what the grid's owner is told, and Verifica compares selection and cursor after each
 * step. The later tests cover grids without rows and read the painted pixels to see that a long
 * text stays within its own column.
 */
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestEventi.h"
#include "support/crvPixelCella.h"
#include <wx/frame.h>

namespace {
// Keeps what the handlers saw in members that the tests read afterwards. Both row records start at
// -1, so a double click that never arrived cannot be taken for one on row 0.
class vardoGrigliaSelezioneTest : public crvTestFinestra {
protected:
    void SetUp() override {
        crvTestFinestra::SetUp();
        m_griglia = new vardoGrigliaSelezione(m_finestra, wxID_ANY);
        m_griglia->SetSize(500, 300); // beside the fixture's panel: no sizer lays it out
        m_griglia->CreateGrid(6, 3);
        // Each cell holds its own row and column, as "3.0" for row 3 and column 0, so a changed or
        // misplaced text is easy to spot.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                m_griglia->SetCellValue(r, c, wxString::Format("%d.%d", r, c));
        // The cursor is read inside the handler, not after it, to prove that the row has already
        // moved when the owner hears of the double click.
        m_griglia->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& e) {
            m_rigaDoppioClick = e.GetRow();
            m_cursoreAlDoppioClick = m_griglia->GetGridCursorRow();
        });
        // This handler is here to count; Skip lets the event go on to the other handlers.
        m_griglia->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& e) {
            ++m_selezioniCella;
            e.Skip();
        });
        m_finestra->Show();
        // Lets the events raised by showing the window run before a test sends its own.
        crvTest::SvuotaEventi();
    }
    // The row selected alone, -1 when none, -2 when more than one.
    int RigaSelezionata() const {
        wxArrayInt righe = m_griglia->GetSelectedRows();
        return righe.empty() ? -1 : righe.size() > 1 ? -2 : righe[0];
    }
    // The cursor must be in column 0 whichever column was clicked. Several selected rows give -2
    // and none gives -1, so both fail against a real row number.
    void Verifica(int riga, const char* dove) {
        EXPECT_EQ(RigaSelezionata(), riga) << dove;
        EXPECT_EQ(m_griglia->GetGridCursorRow(), riga) << dove;
        EXPECT_EQ(m_griglia->GetGridCursorCol(), 0) << dove;
    }

    vardoGrigliaSelezione* m_griglia = nullptr;
    int m_rigaDoppioClick = -1, m_cursoreAlDoppioClick = -1, m_selezioniCella = 0;
};
} // namespace

TEST_F(vardoGrigliaSelezioneTest, UnClickSelezionaLaRigaDaSola) {
    crvTest::ClickCella(m_griglia, 4, 2);
    Verifica(4, "click on 4,2");
    crvTest::ClickCella(m_griglia, 1, 1, wxMOD_CONTROL);
    Verifica(1, "ctrl click on 1,1");
    // In a plain wxGrid a shift click extends the selection. Rows 1 to 5 would then be selected
    // and RigaSelezionata would return -2 in place of 5.
    crvTest::ClickCella(m_griglia, 5, 0, wxMOD_SHIFT);
    Verifica(5, "shift click on 5,0");
    EXPECT_GT(m_selezioniCella, 0) << "cell selection reaches the owner";
}

TEST_F(vardoGrigliaSelezioneTest, SuEGiuSpostanoLaRigaSenzaGirare) {
    // The rows go from 0 to 5, and both ends are tried: Up on 0 stays on 0 and Down on 5 stays on
    // 5, with no jump to the other end.
    crvTest::SelezionaRiga(m_griglia, 0);
    crvTest::PremiTasto(m_griglia, WXK_UP);
    Verifica(0, "up on the first row");
    crvTest::PremiTasto(m_griglia, WXK_DOWN);
    crvTest::PremiTasto(m_griglia, WXK_DOWN);
    Verifica(2, "two rows down");
    crvTest::SelezionaRiga(m_griglia, 5);
    crvTest::PremiTasto(m_griglia, WXK_DOWN);
    Verifica(5, "down on the last row");
    crvTest::PremiTasto(m_griglia, WXK_UP);
    Verifica(4, "up from the last row");
}

TEST_F(vardoGrigliaSelezioneTest, GliAltriTastiNonCambianoNulla) {
    // Row 3 has rows above and below it, so a key that moved the selection either way would be
    // noticed.
    crvTest::ClickCella(m_griglia, 3, 1);
    // The list type is spelled out because the key constants and the int values differ in type,
    // and a bare braced list would not compile.
    for (int codice : std::initializer_list<int>{WXK_HOME, WXK_END, WXK_PAGEDOWN, WXK_PAGEUP,
                                                 WXK_LEFT, WXK_RIGHT, WXK_TAB, WXK_RETURN,
                                                 WXK_ESCAPE, int('A'), int('7')}) {
        crvTest::PremiTasto(m_griglia, codice);
        Verifica(3, "after a key");
    }
    crvTest::PremiTasto(m_griglia, 'C', wxMOD_CONTROL);
    crvTest::PremiTasto(m_griglia, 'A', wxMOD_CONTROL);
    Verifica(3, "after ctrl keys");
    // In an editable wxGrid a letter or digit key opens the cell's editor; here the keys 'A' and
    // '7' must leave it closed and the text as it was.
    EXPECT_FALSE(m_griglia->IsCellEditControlEnabled());
    EXPECT_EQ(m_griglia->GetCellValue(3, 0), "3.0");
}

TEST_F(vardoGrigliaSelezioneTest, DoppioClickArrivaConLaRigaGiaScelta) {
    // Starting from row 1 means that row 4 can come from the double click alone.
    crvTest::ClickCella(m_griglia, 1, 0);
    crvTest::DoppioClickCella(m_griglia, 4, 2);
    EXPECT_EQ(m_rigaDoppioClick, 4);
    EXPECT_EQ(m_cursoreAlDoppioClick, 4);
    Verifica(4, "double click");
    EXPECT_FALSE(m_griglia->IsCellEditControlEnabled());
    EXPECT_FALSE(m_griglia->IsEditable());
}

TEST_F(vardoGrigliaSelezioneTest, LaSelezioneDelProprietarioPortaIlCursore) {
    // The false asks for this row in place of the earlier selection, not in addition to it. In a
    // plain wxGrid SelectRow leaves the cursor where it is; here it has to follow.
    m_griglia->SelectRow(3, false);
    Verifica(3, "owner selects row 3");
    m_griglia->SelectRow(1, false);
    Verifica(1, "owner selects row 1");
}

TEST_F(vardoGrigliaSelezioneTest, GrigliaVuota) {
    vardoGrigliaSelezione* vuota = new vardoGrigliaSelezione(m_finestra, wxID_ANY);
    vuota->CreateGrid(0, 3);
    crvTest::PremiTasto(vuota, WXK_DOWN);
    crvTest::PremiTasto(vuota, WXK_UP);
    EXPECT_EQ(vuota->GetSelectedRows().size(), 0u);
    // A negative row is how wxGrid says that it has no current cell.
    EXPECT_LT(vuota->GetGridCursorRow(), 0);
    // A list that empties on reload keeps working.
    crvTest::SelezionaRiga(m_griglia, 2);
    // The rows go while one of them is selected, so the Down key that follows must not bring back
    // a row that no longer exists.
    m_griglia->DeleteRows(0, m_griglia->GetNumberRows());
    m_griglia->ClearSelection();
    crvTest::PremiTasto(m_griglia, WXK_DOWN);
    EXPECT_EQ(m_griglia->GetSelectedRows().size(), 0u);
}

// A name longer than its column, beside an empty cell (a supplier without a town, in
// "Scelta fornitore" and every other chooser): the cell beside shows nothing of it, and
// the line between the two columns is drawn whole.
TEST_F(vardoGrigliaSelezioneTest, UnNomeLungoRestaNellaSuaCella) {
    const wxString nome = "Ferramenta Bianchi & Figli, forniture industriali e minuteria metallica";
    m_griglia->SetColSize(0, 120);
    m_griglia->ClearSelection();
    // Moves the cursor away from row 1, so that its highlight is not among the pixels measured
    // there.
    m_griglia->SetGridCursor(4, 2);
    crvTest::SvuotaEventi();
    wxWindow* w = m_griglia->GetGridWindow();
    const wxRect propria = crvTest::DentroLaCella(m_griglia, 1, 0);
    const wxRect accanto = crvTest::DentroLaCella(m_griglia, 1, 1);
    const wxColour fondo = m_griglia->GetCellBackgroundColour(1, 1);
    // Measures how much of the name's cell differs from its background. It reads the window afresh
    // at each call, so the loop below can wait for the painting.
    const auto inchiostroDelNome = [&] {
        return crvTest::Inchiostro(crvTest::PixelDi(w, propria),
                                   m_griglia->GetCellBackgroundColour(1, 0));
    };
    // The amount for the short text "1.0", kept as the mark against which the redraw is
    // recognised.
    const int prima = inchiostroDelNome();
    m_griglia->SetCellValue(1, 0, nome);
    m_griglia->SetCellValue(1, 1, "");
    // The check needs a name wider than its column, and an empty cell beside it, because wxGrid
    // lets long text run on over empty neighbours.
    ASSERT_GT(m_griglia->GetTextExtent(nome).x, m_griglia->GetColSize(0));
    m_griglia->ForceRefresh();
    // Drawn again once the name's cell shows the name in place of its short text.
    const wxLongLong limite = wxGetLocalTimeMillis() + 5000;
    // Painting comes with the events, so they are run until the cell looks different, for five
    // seconds at most. Reading the neighbour sooner could pass on the old picture.
    while (inchiostroDelNome() == prima && wxGetLocalTimeMillis() < limite)
        crvTest::SvuotaEventi();
    ASSERT_NE(inchiostroDelNome(), prima) << "the name is never drawn";
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvTest::Inchiostro(crvTest::PixelDi(w, accanto), fondo), 0)
        << "the name runs on into the next column";
    // The line between the columns, the height of the row, in one colour.
    wxRect cella = m_griglia->CellToRect(1, 1);
    // CellToRect gives positions in the whole scrolled grid, while the pixels are read from the
    // window, so the position is converted.
    cella.SetPosition(m_griglia->CalcScrolledPosition(cella.GetPosition()));
    // The line lies one pixel left of column 1. Two pixels are left out at the top and two at the
    // bottom, away from the horizontal lines.
    const wxImage linea = crvTest::PixelDi(
        w, wxRect(cella.GetLeft() - 1, cella.GetTop() + 2, 1, cella.GetHeight() - 4));
    int diversi = 0;
    // Each pixel is compared with the topmost one, and a difference in red, green or blue counts
    // it once.
    for (int y = 1; y < linea.GetHeight(); ++y)
        diversi += linea.GetRed(0, y) != linea.GetRed(0, 0) ||
                   linea.GetGreen(0, y) != linea.GetGreen(0, 0) ||
                   linea.GetBlue(0, y) != linea.GetBlue(0, 0);
    EXPECT_EQ(diversi, 0) << "the column's line is drawn over by the name";
}
