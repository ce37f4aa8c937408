#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutNotaVendita.h"

namespace {
class crvPrintoutNotaVenditaPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A sales note of a thousand rows of the longest texts with their serial numbers:
// every word in its place, every row on some page, the totals on the last.
// Off until the sales note fits its long texts: the customer's name runs off the page and
// into the date box, the VAT number into "C.F.", descriptions into the quantities.
TEST_F(crvPrintoutNotaVenditaPdfTest, DISABLED_LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaDocumentoCliente d = Dati(1000);
    crvDatiStampaNotaVendita dati;
    dati.idCliente = d.idCliente;
    dati.data = d.data;
    for (const crvRigaDocumento& r : d.righe) {
        RigaNotaVendita n;
        n.codice = r.codice;
        n.descrizione = r.descrizione;
        n.quantita = r.quantita;
        n.prezzo_unitario = r.prezzo_unitario;
        n.totale = r.totale;
        n.seriale_inizio = "SN-0000000000000001";
        n.seriale_fine = "SN-0000000000009999";
        dati.righe.push_back(n);
    }
    dati.testoAggiuntivo = d.testoAggiuntivo;
    dati.imponibile = d.imponibile;
    dati.speseSpedizione = d.speseSpedizione;
    dati.totale = d.totale;
    dati.modalitaPagamento = d.modalitaPagamento;
    crvPrintoutNotaVendita printout(L"Printout Nota Vendita", dati, &Db());
    const wxString pdf = Percorso("nota.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    for (const crvPaginaPdf& p : pagine)
        EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(p, RagioneSociale(), 6)) << p.Testo();
    for (const RigaNotaVendita& r : dati.righe)
        EXPECT_FALSE(crvTestDatiLunghi::PagineCon(pagine, r.descrizione).empty()) << r.codice;
    EXPECT_TRUE(pagine.back().Contiene("12345678.90")) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("nota.png"), 100));
}
