#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPanelProdottiDaOrdinare.h"
#include "warehouse/crvPrintoutProdottiDaOrdinare.h"

namespace {
class crvPrintoutProdottiDaOrdinarePdfTest : public crvTestAmbiente {};
} // namespace

// A thousand products to reorder with 200-character suppliers, 50-character codes and
// 150-character descriptions: every cell stays in its column.
TEST_F(crvPrintoutProdottiDaOrdinarePdfTest, LongestDataPrintsCleanOnEveryPage) {
    typedef crvPanelProdottiDaOrdinare P;
    typedef crvTestGrigliaLunga G;
    G griglia(
        1000, P::COL_COSTO + 1,
        {{P::COL_FORNITORE, G::Parte},
         {P::COL_CODICE,
          [](int r) { return wxString::Format("%05d", r) + crvTestDatiLunghi::Testo(45, r); }},
         {P::COL_DESCRIZIONE, G::Descrizione},
         {P::COL_QUANTITA, [](int) { return wxString("-12345678.90"); }},
         {P::COL_MINIMA, G::Importo}});
    crvPrintoutProdottiDaOrdinare printout("Printout Prodotti Da Ordinare", nullptr,
                                           griglia.Griglia());
    const wxString pdf = Percorso("ordinare.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 19u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 55, [](int r) {
        return wxString::Format("%05d", r);
    });
    for (const crvPaginaPdf& p : pagine)
        EXPECT_TRUE(p.Contiene("Fornitore Codice Descrizione")) << p.Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("ordinare.png"), 100));
}
