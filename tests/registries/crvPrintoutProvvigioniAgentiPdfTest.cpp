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
    typedef crvTestGrigliaLunga G;
    G griglia(1000, 10,
              {{0, G::Numero},
               {1, G::Data},
               {2, G::Parte},
               {3, G::Descrizione},
               {4, G::Importo},
               {5, G::Importo},
               {6, G::Importo},
               {7, G::Importo},
               {8, [](int) { return wxString("12.5"); }},
               {9, G::Importo}});
    crvPrintoutProvvigioniAgenti printout("Printout Provvigioni", nullptr, griglia.Griglia());
    const wxString pdf = Percorso("provvigioni.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 17u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 61,
                                     [](int r) { return G::Parte(r).BeforeFirst(' '); });
    for (const crvPaginaPdf& p : pagine)
        EXPECT_TRUE(p.Contiene("12345678.90 12345678.90 12345678.90 12345678.90 12.50 12345678.90"))
            << p.Testo();
    EXPECT_TRUE(pagine.back().Contiene("Totale provvigioni 12345678900.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("provvigioni.png"), 100));
}
