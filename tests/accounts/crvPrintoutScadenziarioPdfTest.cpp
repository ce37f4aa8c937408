#include "accounts/crvPanelScadenziario.h"
#include "accounts/crvPrintoutScadenziario.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutScadenziarioPdfTest : public crvTestAmbiente {};
} // namespace

// A thousand instalments of 200-character parties, 150-character terms and eight-digit
// amounts: every cell in its column, the totals of the last page apart.
TEST_F(crvPrintoutScadenziarioPdfTest, LongestDataPrintsCleanOnEveryPage) {
    typedef crvPanelScadenziario P;
    typedef crvTestGrigliaLunga G;
    G griglia(1000, P::COL_SALDATO + 1,
              {{P::COL_DATA, G::Data},
               {P::COL_CONTROPARTE, G::Parte},
               {P::COL_NUMERO, G::Numero},
               {P::COL_ANNO, G::Anno},
               {P::COL_MODALITA, G::Descrizione},
               {P::COL_IMPORTO, G::Importo},
               {P::COL_SALDATO, G::Saldato}});
    crvPrintoutScadenziario printout("Printout scadenziario ", nullptr, griglia.Griglia(), 0);
    const wxString pdf = Percorso("scadenziario.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 16u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, [](int r) {
        return G::Data(r) + " " + G::Parte(r).BeforeFirst(' ');
    });
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagine.back(), "Totale", "12345678900.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagine.back(), "Saldato", "12345678800.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 16, Percorso("scadenziario.png"), 100));
}
