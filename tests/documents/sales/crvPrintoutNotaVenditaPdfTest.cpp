#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutNotaVendita.h"
#include "documents/sales/RigaNotaVendita.h"

namespace {
class crvPrintoutNotaVenditaPdfTest : public crvTestDocumentoPdf {
protected:
    // The sales note of n of the longest rows, with serial numbers as long as the
    // field takes.
    crvDatiStampaNotaVendita DatiNota(int n) const {
        const crvDatiStampaDocumentoCliente d = Dati(n);
        crvDatiStampaNotaVendita dati;
        dati.idCliente = d.idCliente;
        dati.data = d.data;
        for (const crvRigaDocumento& r : d.righe) {
            RigaNotaVendita riga;
            riga.codice = r.codice;
            riga.descrizione = r.descrizione;
            riga.quantita = r.quantita;
            riga.prezzo_unitario = r.prezzo_unitario;
            riga.totale = r.totale;
            riga.seriale_inizio = "SN-0000000000000001";
            riga.seriale_fine = "SN-0000000000009999";
            dati.righe.push_back(riga);
        }
        dati.testoAggiuntivo = d.testoAggiuntivo;
        dati.imponibile = d.imponibile;
        dati.speseSpedizione = d.speseSpedizione;
        dati.totale = d.totale;
        dati.modalitaPagamento = d.modalitaPagamento;
        return dati;
    }
};
} // namespace

// A sales note of a thousand rows of the longest texts with their serial numbers:
// every word in its place, every row on the page the plan gives it, the totals on the
// last.
TEST_F(crvPrintoutNotaVenditaPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaNotaVendita dati = DatiNota(1000);
    crvPrintoutNotaVendita printout(L"Printout Nota Vendita", dati, &Db());
    const wxString pdf = Percorso("nota.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    for (const crvPaginaPdf& p : pagine)
        EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(p, RagioneSociale(), 6)) << p.Testo();
    // Each row's whole description on the page the plan gives it.
    const crvPianoRigheDocumento& piano = printout.Piano();
    ASSERT_EQ(piano.NumeroPagine(), int(pagine.size()));
    size_t righe = 0;
    for (int p = 1; p <= piano.NumeroPagine(); ++p)
        for (int i = piano.PrimaRiga(p); i <= piano.UltimaRiga(p); ++i, ++righe)
            EXPECT_TRUE(pagine[p - 1].Contiene(dati.righe[i].descrizione)) << p << " " << i;
    EXPECT_EQ(righe, dati.righe.size());
    EXPECT_TRUE(pagine.back().Contiene("12345678.90")) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("nota.png"), 100));
}

// On paper each row takes the lines the plan made room for.
TEST_F(crvPrintoutNotaVenditaPdfTest, RowsTakeTheLinesOfThePlan) {
    const crvDatiStampaNotaVendita dati = DatiNota(20);
    crvPrintoutNotaVendita printout(L"Printout Nota Vendita", dati, &Db());
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("righe.pdf"));
    ASSERT_FALSE(pagine.empty());
    VerificaLineeDelPiano(pagine[0], printout.Piano(), 12, 20, dati);
}
