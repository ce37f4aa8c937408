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
    crvTestGrigliaLunga griglia(1000, P::COL_SALDATO + 1, [](int r, int c) -> wxString {
        switch (c) {
        case P::COL_DATA: return "31/12/2026";
        case P::COL_CONTROPARTE: return crvTestDatiLunghi::Testo(200, r);
        case P::COL_NUMERO: return wxString::Format("%d", 1234567890 - r);
        case P::COL_ANNO: return "2026";
        case P::COL_MODALITA: return crvTestDatiLunghi::Testo(150, r + 1);
        case P::COL_IMPORTO: return crvTestDatiLunghi::IMPORTO;
        case P::COL_SALDATO: return "12345678.80";
        default: return "";
        }
    });
    crvPrintoutScadenziario printout("Printout scadenziario ", nullptr, griglia.Griglia(), 0);
    const wxString pdf = Percorso("scadenziario.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 16u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, [](int r) {
        return "31/12/2026 " + crvTestDatiLunghi::Testo(200, r).BeforeFirst(' ');
    });
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagine.back(), "Totale", "12345678900.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagine.back(), "Saldato", "12345678800.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 16, Percorso("scadenziario.png"), 100));
}
