#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutVendita.h"

namespace {
class crvPrintoutVenditaPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A pro-forma sale of a thousand of the longest rows: the invoice's page under its own
// title, every word in its place, each row on the page the plan gives it, the totals
// and the added text on the last page only.
TEST_F(crvPrintoutVenditaPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaFattura dati = DatiFattura(1000);
    crvPrintoutVendita printout("Printout Prefattura", dati, &Db());
    const wxString pdf = Percorso("prefattura.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    for (size_t p = 0; p < pagine.size(); ++p) {
        const crvPaginaPdf& pagina = pagine[p];
        EXPECT_TRUE(pagina.Contiene("DDT N.1234567890/2026")) << p;
        EXPECT_FALSE(pagina.Contiene("Fattura")) << p;
        // The date box shares its lines with the customer box: the date alone.
        EXPECT_TRUE(pagina.Trova("31/12/2026")) << p;
        EXPECT_EQ(pagina.Contiene("TOTALE"), p + 1 == pagine.size()) << p;
        EXPECT_EQ(pagina.Contiene(dati.testoAggiuntivo), p + 1 == pagine.size()) << p;
    }
    EXPECT_TRUE(pagine.back().Contiene(wxString::FromUTF8("€ 12345678.90")))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("prefattura.png"), 100));
}
