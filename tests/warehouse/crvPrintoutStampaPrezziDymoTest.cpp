#include "support/crvTestAmbiente.h"
#include "support/crvTestStampa.h"
#include "warehouse/crvCodice128.h"
#include "warehouse/crvPrintoutStampaPrezziDymo.h"
#include <wx/dcmemory.h>
#include <algorithm>

namespace {
class crvPrintoutStampaPrezziDymoTest : public crvTestAmbiente {};

// Offsets of the dark modules from the symbol's start under its quiet zone of 10, in
// logical units of the label, from the filled bars across it (x 40 to x 60); the test
// page has one unit a device pixel, so the label's scale of 3 shows.
std::vector<int> Barre(const crvPaginaStampata& pagina) {
    std::vector<int> k;
    for (const crvRettangoloStampato& r : pagina.rettangoli)
        if (r.riquadro.x == 120 && r.riquadro.width == 60 && r.riquadro.y % 3 == 0)
            for (int y = r.riquadro.y; y < r.riquadro.y + r.riquadro.height; y += 3)
                k.push_back(y / 3 - 10);
    std::sort(k.begin(), k.end());
    return k;
}

std::vector<int> ModuliScuri(const wxString& moduli) {
    std::vector<int> k;
    for (size_t i = 0; i < moduli.length(); ++i)
        if (moduli[i] == '1')
            k.push_back(int(i));
    return k;
}

// The label drawn on a white sheet of this many device pixels.
wxImage Foglio(wxPrintout& printout, const wxSize& dimensione) {
    wxBitmap foglio(dimensione.x, dimensione.y, 24);
    {
        wxMemoryDC dc(foglio);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        EXPECT_TRUE(printout.OnPrintPage(1));
        printout.SetDC(nullptr);
    }
    return foglio.ConvertToImage();
}

// Bounding box of the dark pixels of a band of columns.
wxRect Scuro(const wxImage& img, int daX, int aX) {
    int x0 = img.GetWidth(), y0 = img.GetHeight(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = std::max(daX, 0); x < std::min(aX, img.GetWidth()); ++x)
            if (img.GetRed(x, y) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? wxRect() : wxRect(wxPoint(x0, y0), wxPoint(x1, y1));
}
} // namespace

TEST_F(crvPrintoutStampaPrezziDymoTest, SymbolRunsDownBesideTheFirstLine) {
    crvPrintoutStampaPrezziDymo printout("Printout Dymo", "8001234567890",
                                         "Cacciavite a stella con impugnatura ergonomica e punta "
                                         "magnetica, confezione da dieci",
                                         "12.50");
    crvTestStampa stampa(printout, wxSize(600, 600));
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata pagina = stampa.Pagina(1);
    ASSERT_TRUE(pagina.riuscita);
    const std::vector<int> barre = Barre(pagina);
    EXPECT_EQ(barre, ModuliScuri(crvCodice128::Moduli("8001234567890")));
    EXPECT_TRUE(pagina.linee.empty());
    // 35 + 11 x 13 = 178 modules: from y 10 to y 187.
    ASSERT_FALSE(barre.empty());
    EXPECT_EQ(barre.front(), 0);
    EXPECT_EQ(barre.back(), 177);

    // The only text is the turned first line of the description, nothing of the price.
    EXPECT_TRUE(pagina.testi.empty()) << pagina.Elenco();
    EXPECT_TRUE(printout.RigaStampata().StartsWith("Cacciavite a stella"));
    EXPECT_FALSE(printout.RigaStampata().Contains("dieci"));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("dymo.png"), 1));
}

TEST_F(crvPrintoutStampaPrezziDymoTest, EmptyBarcodeStillDrawsStartCheckStop) {
    crvPrintoutStampaPrezziDymo printout("Printout Dymo", "", "", "");
    crvTestStampa stampa(printout, wxSize(400, 400));
    crvPaginaStampata pagina = stampa.Pagina(1);
    EXPECT_EQ(Barre(pagina), ModuliScuri("11010010000"
                                         "11001101100"
                                         "1100011101011"));
    EXPECT_EQ(printout.RigaStampata(), " ");
}

TEST_F(crvPrintoutStampaPrezziDymoTest, ThreeDevicePixelsAUnitOnAnyPaper) {
    crvPrintoutStampaPrezziDymo printout("Printout Dymo", "ABC", "Dado", "1");
    const wxImage piccolo = Foglio(printout, wxSize(300, 700));
    const wxImage grande = Foglio(printout, wxSize(1800, 2400));

    // The bars: x 40 to 60 and 35 + 33 = 68 modules down, three pixels a unit.
    const wxRect barre = Scuro(piccolo, 110, 300);
    EXPECT_EQ(barre, Scuro(grande, 110, 1800));
    EXPECT_NEAR(barre.x, 120, 2);
    EXPECT_NEAR(barre.GetRight(), 180, 2);
    EXPECT_NEAR(barre.y, 30, 2);
    EXPECT_NEAR(barre.height, 68 * 3, 3);

    // The description reads downwards from the top edge, just left of x 35.
    const wxRect testo = Scuro(piccolo, 0, 110);
    ASSERT_FALSE(testo.IsEmpty());
    EXPECT_EQ(testo, Scuro(grande, 0, 110));
    EXPECT_LE(testo.GetRight(), 105);
    EXPECT_GT(testo.height, testo.width);
    EXPECT_LT(testo.y, 10);

    // Drawn again, the label is the same.
    EXPECT_EQ(Scuro(Foglio(printout, wxSize(300, 700)), 0, 300), Scuro(piccolo, 0, 300));
}
