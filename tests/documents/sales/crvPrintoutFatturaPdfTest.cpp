#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutFattura.h"

namespace {
using crvPrintoutFatturaPdfTest = crvTestDocumentoPdf;
} // namespace

// A thousand rows of the longest texts come out of the print path with every word in
// its place: nothing overprints, nothing leaves the page or its box, and each row is on
// the page the plan gives it; the totals and the added text on the last page only.
TEST_F(crvPrintoutFatturaPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaFattura dati = DatiFattura(1000);
    crvPrintoutFattura printout("Printout Fattura", dati, &Db());
    const wxString pdf = Percorso("fattura.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    for (size_t p = 0; p < pagine.size(); ++p) {
        const crvPaginaPdf& pagina = pagine[p];
        EXPECT_TRUE(pagina.Contiene("FATTURA")) << p;
        EXPECT_TRUE(pagina.Contiene("Fattura N.1234567890/2026")) << p;
        // The date box shares its lines with the customer box: the date alone.
        EXPECT_TRUE(pagina.Trova("31/12/2026")) << p;
        EXPECT_TRUE(pagina.Contiene("Colli")) << p;
        EXPECT_EQ(pagina.Contiene("TOTALE"), p + 1 == pagine.size()) << p;
    }
    const crvPaginaPdf& ultima = pagine.back();
    EXPECT_TRUE(ultima.Contiene(wxString::FromUTF8("€ 12345678.90"))) << ultima.Testo();
    EXPECT_TRUE(ultima.Contiene(dati.testoAggiuntivo)) << ultima.Testo();
    EXPECT_TRUE(pagine[0].Contiene(wxString::FromUTF8("€ 12345678.9000"))) << pagine[0].Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("fattura.png"), 100));
}

// A credit note: its longer title keeps clear of the red band.
TEST_F(crvPrintoutFatturaPdfTest, CreditNotePrintsClean) {
    crvDatiStampaFattura dati = DatiFattura(3);
    dati.notaCredito = true;
    crvPrintoutFattura printout("Printout Fattura", dati, &Db());
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("nota.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    EXPECT_TRUE(pagine[0].Contiene("NOTA DI CREDITO")) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("Nota di credito N.1234567890/2026")) << pagine[0].Testo();
    EXPECT_TRUE(crvTestPdf::Png(Percorso("nota.pdf"), 1, Percorso("notacredito.png"), 100));
}
