#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutPreventivi.h"

namespace {
class crvPrintoutPreventiviPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A thousand rows of the longest texts come out of the print path with every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutPreventiviPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaDocumentoCliente dati = Dati(1000);
    crvPrintoutPreventivi printout("Printout Preventivi", dati, &Db());
    const wxString pdf = Percorso("documento.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    for (size_t p = 0; p < pagine.size(); ++p) {
        const crvPaginaPdf& pagina = pagine[p];
        EXPECT_TRUE(pagina.Contiene("PREVENTIVO")) << p;
        EXPECT_TRUE(pagina.Contiene("Preventivo N." "1234567890/2026")) << p;
        EXPECT_TRUE(pagina.Trova("31/12/2026")) << p;
    }
    EXPECT_TRUE(pagine.back().Contiene("TOTALE NETTO 12345678.90")) << pagine.back().Testo();
    EXPECT_TRUE(pagine.back().Contiene(dati.testoAggiuntivo)) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("documento.png"), 100));
}
