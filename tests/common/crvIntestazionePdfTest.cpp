#include "app/crvApp.h"
#include "common/crvIntestazione.h"
#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutFattura.h"
#include <wx/config.h>
#include <wx/image.h>
#include <algorithm>

namespace {
using crvIntestazionePdfTest = crvTestDocumentoPdf;
} // namespace

// The logo's box is 108 by 40 units of the printout's page, and the page is stretched over
// the paper's printable area: on A4 the box comes out as the README says, 37.5 by 13.1 mm,
// 2.86 to 1, so a picture of 810 x 300 pixels prints a little wider than it is.
TEST_F(crvIntestazionePdfTest, TheLogoPrintsInTheBoxTheReadmeGives) {
    // A logo of one colour that nothing else on the page has.
    wxImage logo(810, 300);
    logo.SetRGB(wxRect(0, 0, 810, 300), 0, 160, 0);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxString percorsoLogo = Percorso("logo.png");
    ASSERT_TRUE(logo.SaveFile(percorsoLogo, wxBITMAP_TYPE_PNG));
    wxGetApp().GetConfig()->Write("intestazione/logo", percorsoLogo);

    const crvDatiStampaFattura dati = DatiFattura(1);
    crvPrintoutFattura printout("Printout Fattura", dati, &Db());
    const wxString pdf = Percorso("logo.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    // A4, in points.
    ASSERT_NEAR(pagine[0].larghezza, 595.3, 1);
    ASSERT_NEAR(pagine[0].altezza, 841.9, 1);

    const int dpi = 300;
    const wxString png = Percorso("logo-pagina.png");
    ASSERT_TRUE(crvTestPdf::Png(pdf, 1, png, dpi));
    wxImage pagina;
    ASSERT_TRUE(pagina.LoadFile(png, wxBITMAP_TYPE_PNG));
    int x0 = pagina.GetWidth(), y0 = pagina.GetHeight(), x1 = -1, y1 = -1;
    for (int y = 0; y < pagina.GetHeight(); ++y)
        for (int x = 0; x < pagina.GetWidth(); ++x)
            if (pagina.GetRed(x, y) < 40 && pagina.GetGreen(x, y) > 120 &&
                pagina.GetBlue(x, y) < 40) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, x0) << "no logo on the page";
    const double mm = 25.4 / dpi;
    const double larghezza = (x1 - x0 + 1) * mm, altezza = (y1 - y0 + 1) * mm;
    EXPECT_NEAR(larghezza, 37.5, 0.3);
    EXPECT_NEAR(altezza, 13.1, 0.3);
    EXPECT_NEAR(larghezza / altezza, 2.86, 0.03);

    // That is the box of the page stretched over the printable area.
    const wxSize area = printout.AreaStampa(), carta = printout.CartaStampa();
    ASSERT_GT(area.x, 0);
    ASSERT_GT(area.y, 0);
    const double cartaMmX = pagine[0].larghezza / 72 * 25.4, cartaMmY = pagine[0].altezza / 72 * 25.4;
    const wxRect& box = crvIntestazione::RIQUADRO_LOGO;
    EXPECT_NEAR(larghezza, box.width * double(area.x) / 570 * cartaMmX / carta.x, 0.3);
    EXPECT_NEAR(altezza, box.height * double(area.y) / 850 * cartaMmY / carta.y, 0.3);
}
