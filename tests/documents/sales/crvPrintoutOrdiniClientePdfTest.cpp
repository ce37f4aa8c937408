#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"

namespace {
class crvPrintoutOrdiniClientePdfTest : public crvTestDocumentoPdf {};
} // namespace

// A thousand rows of the longest texts come out of the print path with every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutOrdiniClientePdfTest, LongestDataPrintsCleanOnEveryPage) {
    ProvaDocumentoLungo<crvPrintoutOrdiniCliente>("ORDINE", "Ordine N.", "TOTALE");
}

// The customer's 200-character name wraps in the customer box as on the quote and the
// invoice, every word of it there, clear of the address under it.
TEST_F(crvPrintoutOrdiniClientePdfTest, LongCustomerNameWrapsWholeInItsBox) {
    const crvDatiStampaDocumentoCliente dati = Dati(3);
    crvPrintoutOrdiniCliente printout("Printout Ordine cliente", dati, &Db());
    const wxString pdf = Percorso("ordine.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    // The values of the box, from x 80 to its right edge.
    const crvPaginaPdf riquadro = crvTestPdf::Colonna(printout, pagine[0], 80, 325);
    EXPECT_TRUE(riquadro.Contiene(RagioneSociale())) << riquadro.Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("ordine.png"), 100));
}
