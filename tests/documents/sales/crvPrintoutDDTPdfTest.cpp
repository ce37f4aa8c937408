#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutDDT.h"

namespace {
class crvPrintoutDDTPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A thousand rows of the longest texts and every transport field full: every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutDDTPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaDocumentoCliente d = Dati(1000);
    crvDatiStampaDDT dati;
    dati.numero = d.numero;
    dati.anno = d.anno;
    dati.idCliente = d.idCliente;
    dati.data = d.data;
    dati.righe = Righe<crvRigaDocumento>(1000);
    dati.testoAggiuntivo = d.testoAggiuntivo;
    dati.colli = "1234567890";
    dati.trasportoMezzo = crvTestDatiLunghi::Testo(50, 7);
    dati.aspettoEsteriore = crvTestDatiLunghi::Testo(50, 8);
    dati.causaleTrasporto = crvTestDatiLunghi::Testo(50, 9);
    dati.porto = crvTestDatiLunghi::Testo(50, 10);
    dati.dataInizioTrasporto = "31/12/2026";
    dati.oraInizioTrasporto = "23:59";
    crvPrintoutDDT printout("Printout DDT", dati, &Db());
    const wxString pdf = Percorso("ddt.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    for (size_t p = 0; p < pagine.size(); ++p) {
        EXPECT_TRUE(pagine[p].Contiene("D.D.T. N.1234567890/2026")) << p;
        EXPECT_TRUE(pagine[p].Trova("31/12/2026")) << p;
        EXPECT_TRUE(pagine[p].Trova("23:59")) << p;
        EXPECT_TRUE(pagine[p].Contiene("CONDIZIONI GENERALI DI VENDITA")) << p;
    }
    EXPECT_TRUE(pagine.back().Contiene(dati.testoAggiuntivo)) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("ddt.png"), 100));
}
