#include "documents/sales/crvPrintoutListaFatture.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutListaFatturePdfTest : public crvTestAmbiente {};
typedef crvTestGrigliaLunga G;
} // namespace

// A thousand invoices of 200-character customers and eight-digit amounts: every cell
// stays in its column, the totals of the last page stay apart.
TEST_F(crvPrintoutListaFatturePdfTest, LongestDataPrintsCleanOnEveryPage) {
    G griglia(1000, 7, G::ListaFatture());
    crvPrintoutListaFatture printout("Printout Lista Fatture", griglia.Griglia());
    const wxString pdf = Percorso("lista.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 16u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    for (size_t p = 0; p < pagine.size(); ++p) {
        const crvPaginaPdf& pagina = pagine[p];
        EXPECT_TRUE(pagina.Contiene("Numero Anno Cliente Data Importo Saldato")) << p;
        EXPECT_TRUE(pagina.Contiene(wxString::Format("Pag. %d/16", int(p) + 1))) << p;
        const int prima = int(p) * 65;
        for (int r = prima; r < prima + 65 && r < 1000; ++r) {
            EXPECT_TRUE(pagina.Contiene(G::Numero(r) + " 2026")) << r;
            EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(pagina, G::Parte(r))) << r;
        }
        EXPECT_TRUE(pagina.Contiene("31/12/2026 12345678.90 12345678.80")) << p;
    }
    EXPECT_TRUE(pagine.back().Contiene("Totale 12345678900.00")) << pagine.back().Testo();
    EXPECT_TRUE(pagine.back().Contiene("Saldato 12345678800.00")) << pagine.back().Testo();
    EXPECT_TRUE(pagine.back().Contiene("Da saldare")) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 16, Percorso("lista.png"), 100));
}
