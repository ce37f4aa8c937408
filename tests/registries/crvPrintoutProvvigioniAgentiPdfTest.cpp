#include "registries/crvPrintoutProvvigioniAgenti.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutProvvigioniAgentiPdfTest : public crvTestAmbiente {};
} // namespace

// A thousand commissions of 200-character customers, 150-character descriptions and
// eight-digit amounts: every cell in its column, the total under the last row.
TEST_F(crvPrintoutProvvigioniAgentiPdfTest, LongestDataPrintsCleanOnEveryPage) {
    crvTestGrigliaLunga griglia(1000, 10, [](int r, int c) -> wxString {
        switch (c) {
        case 0: return wxString::Format("%d", 1234567890 - r);
        case 1: return "31/12/2026";
        case 2: return crvTestDatiLunghi::Testo(200, r);
        case 3: return crvTestDatiLunghi::Testo(150, r + 1);
        case 8: return "12.5";
        default: return crvTestDatiLunghi::IMPORTO;
        }
    });
    crvPrintoutProvvigioniAgenti printout("Printout Provvigioni", nullptr, griglia.Griglia());
    const wxString pdf = Percorso("provvigioni.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 17u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 61, [](int r) {
        return crvTestDatiLunghi::Testo(200, r).BeforeFirst(' ');
    });
    for (const crvPaginaPdf& p : pagine)
        EXPECT_TRUE(p.Contiene("12345678.90 12345678.90 12345678.90 12345678.90 12.50 12345678.90"))
            << p.Testo();
    EXPECT_TRUE(pagine.back().Contiene("Totale provvigioni 12345678900.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("provvigioni.png"), 100));
}
