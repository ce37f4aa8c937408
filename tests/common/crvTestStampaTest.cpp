/*
 * Checks that crvTestStampa records what a printout draws, so that other tests can rely on its
 * texts, rectangles and lines. The printout here draws at known coordinates in OnPrintPage, and
 * the test looks up each item and compares position, font, colour and size. The page is 1:1, so
 * the numbers drawn and the numbers read back match without conversion.
 */
#include "support/crvTestAmbiente.h"
#include "support/crvTestStampa.h"
#include <wx/print.h>

namespace {

// Any wxPrintout, not one of ours: draws fixed texts and shapes on a 1:1 page.
class crvPrintoutLibero : public wxPrintout {
public:
    crvPrintoutLibero() : wxPrintout("Libero") {}
    bool HasPage(int p) override { return p == 1; }
    // The lowest and highest page and the range to print are all page 1, in agreement with
    // HasPage.
    void GetPageInfo(int* a, int* b, int* c, int* d) override { *a = *b = *c = *d = 1; }
    bool OnPrintPage(int) override {
        wxDC* dc = GetDC();
        dc->SetFont(wxFontInfo(7).Family(wxFONTFAMILY_ROMAN).Bold());
        // An accent, markup characters and quotes together: the text has to come back exactly as
        // drawn to be found.
        dc->DrawText(L"Città <&> \"perché\"", 40, 165);
        dc->SetFont(wxFontInfo(13).Family(wxFONTFAMILY_ROMAN).Bold().Italic());
        dc->SetTextForeground(wxColour(255, 0, 0));
        dc->DrawText("FATTURA", 389, 97);
        // The colour stays set on the DC, so without this the amount would be red as well.
        dc->SetTextForeground(*wxBLACK);
        dc->SetFont(wxFontInfo(5).Family(wxFONTFAMILY_SWISS));
        const wxString importo = "1234.50";
        // Right-aligned by subtracting the measured width from 455, so the test checks Destra()
        // rather than an x that depends on the font.
        dc->DrawText(importo, 455 - dc->GetTextExtent(importo).x, 50);
        dc->SetPen(*wxRED_PEN);
        dc->SetBrush(*wxRED_BRUSH);
        dc->DrawRoundedRectangle(20, 105, 365, 6, 3);
        dc->SetPen(*wxBLACK_PEN);
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawRectangle(20, 225, 536, 380);
        dc->DrawLine(20, 238, 556, 238);
        return true;
    }
};

class crvTestStampaTest : public crvTestAmbiente {};

} // namespace

TEST_F(crvTestStampaTest, ReadsBackTextsWhereTheyWereDrawn) {
    crvPrintoutLibero printout;
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata pagina = stampa.Pagina(1);
    ASSERT_TRUE(pagina.riuscita);
    ASSERT_EQ(pagina.testi.size(), 3u) << pagina.Elenco();

    const crvTestoStampato* citta = pagina.Trova(L"Città <&> \"perché\"");
    ASSERT_TRUE(citta) << pagina.Elenco();
    EXPECT_EQ(citta->x, 40);
    EXPECT_EQ(citta->y, 165);
    EXPECT_DOUBLE_EQ(citta->punti, 7);
    EXPECT_TRUE(citta->grassetto);
    EXPECT_FALSE(citta->corsivo);

    const crvTestoStampato* titolo = pagina.Trova("FATTURA");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->x, 389);
    EXPECT_EQ(titolo->y, 97);
    EXPECT_TRUE(titolo->corsivo);
    EXPECT_EQ(titolo->colore, wxColour(255, 0, 0));

    const crvTestoStampato* importo = pagina.Trova("1234.50");
    ASSERT_TRUE(importo);
    EXPECT_EQ(importo->Destra(), 455);
    EXPECT_EQ(importo->y, 50);
    EXPECT_EQ(pagina.TestiA(50).size(), 1u);

    // Rectangles are compared in drawing order: the rounded bar first, then the frame.
    ASSERT_EQ(pagina.rettangoli.size(), 2u);
    EXPECT_EQ(pagina.rettangoli[0].riquadro, wxRect(20, 105, 365, 6));
    EXPECT_DOUBLE_EQ(pagina.rettangoli[0].raggio, 3);
    EXPECT_EQ(pagina.rettangoli[0].riempimento, wxColour(255, 0, 0));
    EXPECT_EQ(pagina.rettangoli[1].riquadro, wxRect(20, 225, 536, 380));
    ASSERT_EQ(pagina.linee.size(), 1u);
    EXPECT_EQ(pagina.linee[0].da, wxPoint(20, 238));
    EXPECT_EQ(pagina.linee[0].a, wxPoint(556, 238));
}
