#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutBase.h"
#include "common/crvStampante.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestPdf.h"
#include <wx/dc.h>
#include <algorithm>

namespace {

// A word at each corner of the logical page and one in its middle.
class crvPrintoutAngoli : public crvPrintoutBase {
public:
    explicit crvPrintoutAngoli(const wxSize& pagina) : crvPrintoutBase("Printout Prova", pagina) {}

protected:
    int Pianifica(wxDC&) override { return 1; }
    void DisegnaPagina(wxDC& dc, int) override {
        crvDisegnoStampa::Font(dc, 8, false);
        const wxSize p = PaginaLogica();
        const wxSize alto = dc.GetTextExtent("Alto"), basso = dc.GetTextExtent("Basso");
        dc.DrawText("Alto", 0, 0);
        dc.DrawText("Destra", p.x - dc.GetTextExtent("Destra").x, 0);
        dc.DrawText("Basso", 0, p.y - basso.y);
        dc.DrawText("Fine", p.x - dc.GetTextExtent("Fine").x, p.y - alto.y);
        dc.DrawText("Centro", p.x / 2, p.y / 2);
    }
};

class crvAreaStampabilePdfTest : public crvTestAmbiente {};

} // namespace

// On a portrait and on a landscape sheet the page is fitted inside the margins of the
// print's page set-up, not over the whole paper: the words at the page's corners lie
// within the printable area, its corners at theirs.
TEST_F(crvAreaStampabilePdfTest, PortraitAndLandscapePagesKeepInsideTheMargins) {
    for (const wxPrintOrientation verso : {wxPORTRAIT, wxLANDSCAPE}) {
        SCOPED_TRACE(verso == wxPORTRAIT ? "portrait" : "landscape");
        // The landscape page of the commissions: as wide as it is tall.
        crvPrintoutAngoli printout(verso == wxPORTRAIT ? crvPrintoutBase::PAGINA_STANDARD
                                                       : crvPrintoutBase::PAGINA_QUADRATA);
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                return crvStampante::Stampa(nullptr, printout, crvStampante::CON_ACCENTO, verso) ==
                       crvStampante::STAMPATA;
            },
            Percorso("angoli.pdf"));
        ASSERT_EQ(pagine.size(), 1u);
        const crvPaginaPdf& pagina = pagine[0];
        EXPECT_EQ(pagina.larghezza > pagina.altezza, verso == wxLANDSCAPE);
        // The area the page was fitted to, in points of the PDF's paper.
        const wxSize carta = printout.CartaStampa(), area = printout.AreaStampa();
        const wxPoint origine = printout.OrigineStampa();
        ASSERT_GT(carta.x, 0);
        const double kx = pagina.larghezza / carta.x, ky = pagina.altezza / carta.y;
        const double x0 = origine.x * kx, y0 = origine.y * ky;
        const double x1 = x0 + area.x * kx, y1 = y0 + area.y * ky;
        // The page set-up of this print has margins: the area is inside the paper.
        EXPECT_GT(x0, 1);
        EXPECT_GT(y0, 1);
        EXPECT_LT(x1, pagina.larghezza - 1);
        EXPECT_LT(y1, pagina.altezza - 1);
        // The words' extent (on the stretched landscape page pdftotext may split a
        // word between its letters).
        ASSERT_FALSE(pagina.parole.empty());
        double a = 1e9, b = 1e9, c = -1e9, d = -1e9;
        for (const crvParolaPdf& w : pagina.parole) {
            a = std::min(a, w.x0);
            b = std::min(b, w.y0);
            c = std::max(c, w.x1);
            d = std::max(d, w.y1);
        }
        EXPECT_TRUE(pagina.Contiene("Alto Destra Centro Basso Fine")) << pagina.Testo();
        EXPECT_NEAR(a, x0, 2);
        EXPECT_NEAR(b, y0, 3);
        EXPECT_NEAR(c, x1, 2);
        EXPECT_NEAR(d, y1, 3);
        // A glyph may stand a little past the width it was measured with.
        EXPECT_GE(a, x0 - 1.5);
        EXPECT_GE(b, y0 - 1.5);
        EXPECT_LE(c, x1 + 1.5);
        EXPECT_LE(d, y1 + 1.5);
    }
}
