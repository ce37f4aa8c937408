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
// stays in its column (a long customer wraps in it), the totals of the last page
// stay apart.
TEST_F(crvPrintoutListaFatturePdfTest, LongestDataPrintsCleanOnEveryPage) {
    G griglia(1000, 7, G::ListaFatture());
    crvPrintoutListaFatture printout("Printout Lista Fatture", griglia.Griglia());
    const wxString pdf = Percorso("lista.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    const crvPianoLista& piano = printout.Piano();
    ASSERT_EQ(int(pagine.size()), piano.NumeroPagine());
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    for (size_t p = 0; p < pagine.size(); ++p) {
        const crvPaginaPdf& pagina = pagine[p];
        // The headings share their line with the first row's: found by word.
        for (const char* t : {"Numero", "Anno", "Cliente", "Data", "Importo", "Saldato"})
            EXPECT_TRUE(pagina.Trova(t)) << p << " " << t;
        EXPECT_TRUE(pagina.Contiene(
            wxString::Format("Pag. %d/%d", int(p) + 1, piano.NumeroPagine()))) << p;
        const int prima = piano.PrimaRiga(int(p) + 1);
        for (int r = prima; r < prima + piano.RigheDellaPagina(int(p) + 1); ++r) {
            EXPECT_TRUE(pagina.Trova(G::Numero(r))) << r;
            EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(pagina, G::Parte(r))) << r;
        }
        for (const char* t : {"31/12/2026", "12345678.90", "12345678.80"})
            EXPECT_TRUE(pagina.Trova(t)) << p << " " << t;
    }
    EXPECT_TRUE(pagine.back().Contiene("Totale 12345678900.00")) << pagine.back().Testo();
    EXPECT_TRUE(pagine.back().Contiene("Saldato 12345678800.00")) << pagine.back().Testo();
    EXPECT_TRUE(pagine.back().Contiene("Da saldare")) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, int(pagine.size()), Percorso("lista.png"), 100));
}
