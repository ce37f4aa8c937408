#include "documents/crvTestDocumentoPdf.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "documents/purchases/crvPrintoutUscita.h"
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/crvPrintoutFVS.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvPrintoutNotaVendita.h"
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
// 200 characters) goes on over further pages inside the table on every document, every
// word once, in order, none below the line the style's text ends at (over the totals
// or off the page); the totals where the style prints them, the plan's pages.
TEST_F(crvPrintoutDocumentoClientePdfTest, AddedTextLongerThanAPageGoesOnOverPages) {
    const Documento documenti[] = {
        Tipo<crvPrintoutPreventivi, crvDatiStampaDocumentoCliente>("preventivo", "TOTALE NETTO"),
        Tipo<crvPrintoutFattura, crvDatiStampaFattura>("fattura",
                                                       wxString::FromUTF8("TOTALE \u20ac")),
        Tipo<crvPrintoutFVS, crvDatiStampaDocumentoCliente>("FVS", "TOTALE"),
        Tipo<crvPrintoutOrdiniCliente, crvDatiStampaDocumentoCliente>("ordine", "TOTALE"),
        Tipo<crvPrintoutOrdiniFornitori, crvDatiStampaDocumentoCliente>("ordine fornitore",
                                                                        "TOTALE"),
        Tipo<crvPrintoutUscita, crvDatiStampaDocumentoCliente>("uscita", "TOTALE"),
        Tipo<crvPrintoutNotaVendita, crvDatiStampaNotaVendita>("nota", "TOTALE"),
        Tipo<crvPrintoutDDT, crvDatiStampaDDT>("DDT", ""),
    };
    crvDatiStampaDocumentoCliente dati = Dati(3);
    // The sales note prints serial numbers where the others print the code: the
    // code's head, which every page is checked for.
    for (crvRigaDocumento& r : dati.righe)
        r.seriale_inizio = r.codice.Left(8);
    dati.testoAggiuntivo.clear();
    for (int i = 0; dati.testoAggiuntivo.length() < 6000; ++i)
        dati.testoAggiuntivo += wxString::Format("%sAggiunto%d", i ? " " : "", i);
    for (const Documento& doc : documenti) {
        SCOPED_TRACE(doc.nome);
        std::unique_ptr<crvPrintoutDocumentoCliente> printout = doc.crea(dati, &Db());
        const std::vector<crvPaginaPdf> pagine =
            crvTestPdf::Stampa(*printout, Percorso("testo.pdf"));
        ASSERT_GE(pagine.size(), 3u);
        const crvPianoRigheDocumento& piano = printout->Piano();
        VerificaPagine(*printout, pagine, piano, dati);
        // The description column of every page under the headings down to the line
        // that starts at the text's limit, one page after the other.
        const int alto = piano.YRiga(0) - 2;
        const crvStileStampaDocumentoCliente& s = doc.stile;
        const wxRect colonna(s.xDescrizione - 3, alto, s.larghezzaDescrizione + 6,
                             s.limiteCoda + s.passoLinea - alto);
        crvPaginaPdf colonne;
        for (int p = 1; p <= int(pagine.size()); ++p) {
            const crvPaginaPdf& pagina = pagine[p - 1];
            const crvPaginaPdf dentro = crvTestPdf::Riquadro(*printout, pagina, colonna);
            colonne.parole.insert(colonne.parole.end(), dentro.parole.begin(),
                                  dentro.parole.end());
            size_t aggiunte = 0, inColonna = 0;
            for (const crvParolaPdf& w : pagina.parole)
                aggiunte += w.testo.StartsWith("Aggiunto");
            for (const crvParolaPdf& w : dentro.parole)
                inColonna += w.testo.StartsWith("Aggiunto");
            EXPECT_EQ(aggiunte, inColonna) << p << "\n" << pagina.Testo();
            EXPECT_EQ(aggiunte > 0, piano.LineeCoda(p) > 0) << p;
            if (!doc.totale.empty() && (s.totaliOgniPagina || piano.UltimaPagina(p))) {
                EXPECT_TRUE(pagina.Contiene(doc.totale + " " + crvTestDatiLunghi::IMPORTO))
                    << p << "\n"
                    << pagina.Testo();
            }
        }
        EXPECT_TRUE(colonne.Contiene(dati.testoAggiuntivo)) << colonne.Testo();
    }
}
