#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"
#include "documents/sales/crvPrintoutPreventivi.h"

namespace {
class crvPrintoutDocumentoClientePdfTest : public crvTestDocumentoPdf {
protected:
    // The customer at its longest (every field full) printed on one page: each value
    // whole, in order, among the values of the box, and the box clear of the table
    // that follows it (no word across its edges or the table's lines).
    template <class Printout, class Dati>
    void VerificaParte(const Dati& dati, const crvStileStampaDocumentoCliente& stile,
                       const wxString& nome) {
        SCOPED_TRACE(nome.utf8_string());
        Printout printout("Printout", dati, &Db());
        const wxString pdf = Percorso(nome + ".pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        const int destra = 30 + stile.larghezzaParte - 5;
        const int fine = printout.Piano().YRiga(0) - 15; // above the headings of the table
        const crvPaginaPdf valori = crvTestPdf::Riquadro(
            printout, pagine[0], wxRect(stile.xValori, 120, destra - stile.xValori, fine - 120));
        const wxString attesi[] = {RagioneSociale() + " " + Testo(150, 2) + " " + Testo(50, 3),
                                   "3510012345", "PADOVA PD", "RSSMRA80A01G224KXYZ1",
                                   "IT01234567890123456X"};
        for (const wxString& a : attesi)
            EXPECT_TRUE(valori.Contiene(a)) << a << "\n" << valori.Testo();
        EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso(nome + ".png"), 100));
    }
    static wxString Testo(size_t n, int seme) { return crvTestDatiLunghi::Testo(n, seme); }
};
} // namespace

// The customer box of the quote, the invoice and the customer order: a name, address
// or town longer than its line wraps inside the box, which grows and moves the table
// down as the plan reserved; nothing of it is cut or drawn over.
TEST_F(crvPrintoutDocumentoClientePdfTest, LongestCustomerWrapsWholeInItsGrowingBox) {
    VerificaParte<crvPrintoutPreventivi>(Dati(2), crvPrintoutPreventivi::Stile(), "preventivo");
    VerificaParte<crvPrintoutFattura>(DatiFattura(2), crvPrintoutFattura::Stile(), "fattura");
    VerificaParte<crvPrintoutOrdiniCliente>(Dati(2), crvPrintoutOrdiniCliente::Stile(), "ordine");
}

// An added text longer than a page holds (stored by another program: its editor takes
// 200 characters) goes on over further pages inside the table, every word once, in
// order, never over the totals or off the page.
TEST_F(crvPrintoutDocumentoClientePdfTest, AddedTextLongerThanAPageGoesOnOverPages) {
    crvDatiStampaDocumentoCliente dati = Dati(3);
    dati.testoAggiuntivo.clear();
    for (int i = 0; dati.testoAggiuntivo.length() < 6000; ++i)
        dati.testoAggiuntivo += wxString::Format("%sNota%d", i ? " " : "", i);
    crvPrintoutPreventivi printout("Printout", dati, &Db());
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("testo.pdf"));
    ASSERT_GE(pagine.size(), 3u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    // The description column of every page under the headings, one page after the
    // other, above the table's foot.
    const int alto = printout.Piano().YRiga(0) - 2;
    crvPaginaPdf colonne;
    for (const crvPaginaPdf& pagina : pagine) {
        const crvPaginaPdf colonna =
            crvTestPdf::Riquadro(printout, pagina, wxRect(80, alto, 220, 605 - alto));
        colonne.parole.insert(colonne.parole.end(), colonna.parole.begin(), colonna.parole.end());
        EXPECT_TRUE(pagina.Contiene("TOTALE NETTO 12345678.90")) << pagina.Testo();
    }
    EXPECT_TRUE(colonne.Contiene(dati.testoAggiuntivo)) << colonne.Testo();
}
