#include "documents/crvPrintoutDocumentoCliente.h"
#include "documents/crvTestDocumentoPdf.h"
#include "documents/purchases/crvPrintoutFornitura.h"

namespace {
class crvPrintoutFornituraPdfTest : public crvTestDocumentoPdf {};
} // namespace

// The supply's page (its packages box and signatures) with a thousand of the longest
// rows: every word in its place, each row on the page the plan gives it.
TEST_F(crvPrintoutFornituraPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaDocumentoCliente dati = Dati(1000);
    crvPrintoutDocumentoCliente printout("Printout Fornitura", dati, &Db(),
                                         crvPrintoutFornitura::Stile());
    const wxString pdf = Percorso("fornitura.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    for (size_t p = 0; p < pagine.size(); ++p) {
        EXPECT_TRUE(pagine[p].Contiene("FORNITURA")) << p;
        EXPECT_TRUE(pagine[p].Contiene("Fornitura N.1234567890/2026")) << p;
        EXPECT_TRUE(pagine[p].Contiene("Colli")) << p;
        EXPECT_TRUE(pagine[p].Contiene("Conducente")) << p;
    }
    EXPECT_TRUE(pagine.back().Contiene("TOTALE 12345678.90")) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("fornitura.png"), 100));
}
