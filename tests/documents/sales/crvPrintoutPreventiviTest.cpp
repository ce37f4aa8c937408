/*
 * Checks the quote and the customer order side by side, feeding both printouts the same document
 * data so that their differences stand out. The quote repeats the totals on every page and shows
 * discounts; the order keeps the totals for the last page, leaves discounts out and sets its rows
 * closer together. The fixture stores a customer, fills the document's fields, and Righe adds
 * numbered rows before a printout is built. The tests draw pages through crvTestStampa and compare
 * texts, positions and fonts, and take the page breaks from the printout's own plan.
 */
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"
#include "documents/sales/crvPrintoutPreventivi.h"
#include "support/crvTestStampa.h"
#include <wx/filename.h>

// The printouts of a quote and of a customer order: one drawing, two layouts.
class crvPrintoutPreventiviTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        long long c = Cliente("Rossi Forniture Industriali s.r.l.");
        dati.numero = "12";
        dati.anno = "2014";
        dati.idCliente = wxString::Format("%lld", c);
        dati.data = "07/03/2014";
        // The amounts are those of one row: 171 plus 22% tax, 37.62, gives 208.62. They stay the
        // same however many rows a test adds, so the printed totals must come from these fields
        // and not from a sum.
        dati.imponibile = 171.00;
        dati.speseSpedizione = 0;
        dati.iva = 37.62;
        dati.totale = 208.62;
        dati.modalitaPagamento = "Bonifico 30 gg";
        dati.riferimento = "Vs. richiesta";
        dati.testoAggiuntivo = "Validita' 30 giorni";
    }
    void Righe(int n) {
        for (int i = 0; i < n; ++i) {
            crvRigaDocumento r;
            r.codice = wxString::Format("C%d", i);
            r.descrizione = wxString::Format("Articolo %d", i);
            r.quantita = 2;
            r.iva_perc = 22;
            r.prezzo_unitario = 100;
            // 2 * 100 = 200, less 10% is 180, less a further 5% is 171: the second discount
            // applies to what the first leaves.
            r.totale = 171;
            r.sconto = 10;
            r.sconto2 = 5;
            dati.righe.push_back(r);
        }
    }
    crvDatiStampaDocumentoCliente dati;
};

TEST_F(crvPrintoutPreventiviTest, PreventivoSuDuePagineConTotaliSuOgniPagina) {
    Righe(20);
    crvPrintoutPreventivi printout("Printout Preventivo", dati, &Db());
    crvTestStampa stampa(printout);
    // Rows 20 apart from y 240 leave room for 18 above 605, so the last two of the 20 go to page
    // 2.
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    for (const crvPaginaStampata* p : {&p1, &p2}) {
        const crvTestoStampato* titolo = p->Trova("PREVENTIVO");
        ASSERT_TRUE(titolo) << p->Elenco();
        EXPECT_EQ(titolo->x, 389);
        EXPECT_EQ(titolo->colore, wxColour(255, 0, 0));
        EXPECT_TRUE(titolo->corsivo);
        const crvTestoStampato* numero = p->Trova("Preventivo N.12/2014");
        ASSERT_TRUE(numero);
        EXPECT_EQ(numero->x, 390);
        EXPECT_TRUE(p->Contiene("Data     07/03/2014"));
        EXPECT_TRUE(p->TrovaInizio("Rossi Forniture"));
        EXPECT_TRUE(p->Contiene("Via Roma 1"));
        EXPECT_TRUE(p->Contiene("Sconto2"));
        // The whole quote's totals on every page; an empty shipping cost is 0.00.
        EXPECT_TRUE(p->Contiene("TOTALE NETTO"));
        const crvTestoStampato* totale = p->Trova("208.62");
        ASSERT_TRUE(totale);
        EXPECT_EQ(totale->Destra(), 551);
        EXPECT_TRUE(totale->grassetto);
        EXPECT_TRUE(p->Contiene("0.00"));
        EXPECT_TRUE(p->TrovaInizio("Vs. richiesta"));
        // No row text reaches the bottom of the table.
        for (const crvTestoStampato& t : p->testi)
            if (t.y >= 240 && t.y < 605) {
                // 9 units stand for the height of a row's text.
                EXPECT_LE(t.y + 9, 605) << t.testo;
            }
    }
    EXPECT_TRUE(p1.Contiene("pag. 1/2"));
    EXPECT_TRUE(p2.Contiene("pag. 2/2"));
    // The additional text follows the last row, so it appears only where the rows end.
    EXPECT_FALSE(p1.TrovaInizio("Validita'"));
    EXPECT_TRUE(p2.TrovaInizio("Validita'"));
    // Rows: discounts and rate with "%", amounts with four decimals, 20 units apart.
    const crvTestoStampato* r0 = p1.TrovaInizio("Articolo 0");
    const crvTestoStampato* r1 = p1.TrovaInizio("Articolo 1");
    ASSERT_TRUE(r0 && r1);
    EXPECT_EQ(r0->y, 240);
    EXPECT_EQ(r1->y, 260);
    for (const char* t : {"10%", "5%", "22%", "100.0000", "171.0000"})
        EXPECT_TRUE(p1.Contiene(t)) << t;
    EXPECT_EQ(p1.Trova("5%")->Destra(), 415);
    EXPECT_EQ(p1.Trova("100.0000")->Destra(), 480);
    // Pages count from 1 but rows from 0, so the result is also the number in that row's code.
    int ultima = printout.Piano().UltimaRiga(1);
    // The space closes the code: without it "C1" would also match "C17".
    EXPECT_TRUE(p1.TrovaInizio(wxString::Format("C%d ", ultima)));
    EXPECT_TRUE(p2.TrovaInizio(wxString::Format("C%d ", ultima + 1)));

    // Drawing page 1 again after page 2 must give the same texts, so no position or row counter
    // may survive from one page to the next.
    crvPaginaStampata ancora = stampa.Pagina(1);
    EXPECT_EQ(ancora.Elenco(), p1.Elenco());
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("preventivo.png")));
    EXPECT_TRUE(wxFileName::FileExists(Percorso("preventivo.png")));
}

TEST_F(crvPrintoutPreventiviTest, OrdineTotaliSoloSullUltimaPaginaESenzaSconti) {
    // One row more than a page of the order takes, so that the second page holds a single row and
    // the totals.
    Righe(23);
    crvPrintoutOrdiniCliente printout("Printout Ordine cliente", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    for (const crvPaginaStampata* p : {&p1, &p2}) {
        ASSERT_TRUE(p->Trova("ORDINE")) << p->Elenco();
        ASSERT_TRUE(p->Trova("Ordine N.12/2014"));
        EXPECT_EQ(p->Trova("Ordine N.12/2014")->x, 420);
        const crvTestoStampato* nome = p->Trova("Rossi Forniture Industriali s.r.l.");
        ASSERT_TRUE(nome) << p->Elenco();
        // The customer box in 8 points, the name's line at y 135.
        EXPECT_EQ(nome->x, 90);
        EXPECT_EQ(nome->y, 135);
        EXPECT_DOUBLE_EQ(nome->punti, 8);
        EXPECT_EQ(p->Trova("C.A.P.")->y, 174);
        // The rows do carry discounts of 10 and 5, so their absence here is the layout's choice
        // and not a lack of data.
        EXPECT_FALSE(p->Contiene("10%"));
        EXPECT_FALSE(p->Contiene("Sconto2"));
        EXPECT_TRUE(p->Contiene("Riferimento"));
        // The caption of the reference is printed, its value is not.
        EXPECT_FALSE(p->TrovaInizio("Vs. richiesta"));
    }
    // One-line rows 16 units apart, planned where they are drawn: 22 fit a page.
    EXPECT_EQ(printout.Piano().UltimaRiga(1), 21);
    EXPECT_EQ(p1.TrovaInizio("Articolo 1")->y, 256);
    EXPECT_FALSE(p1.Contiene("TOTALE"));
    EXPECT_TRUE(p2.Contiene("TOTALE"));
    EXPECT_TRUE(p2.TrovaInizio("Articolo 22"));
    EXPECT_TRUE(p2.TrovaInizio("Validita'"));
    EXPECT_EQ(p2.Trova("208.62")->Destra(), 551);
    // The unit price ends at 465 here and at 480 on the quote, where the discount columns shift
    // it.
    EXPECT_EQ(p2.Trova("100.0000")->Destra(), 465);
    // The payment terms: 7 pt, caption regular, on the first page; 8 pt, caption
    // bold, on the last.
    const crvTestoStampato* m1 = p1.Trova("Modalita' di pagamento");
    const crvTestoStampato* m2 = p2.Trova("Modalita' di pagamento");
    ASSERT_TRUE(m1 && m2);
    EXPECT_EQ(m1->punti, 7);
    EXPECT_FALSE(m1->grassetto);
    EXPECT_EQ(m2->punti, 8);
    EXPECT_TRUE(m2->grassetto);
    EXPECT_EQ(p2.TrovaInizio("Bonifico")->punti, 8);
    EXPECT_TRUE(stampa.SalvaPng(2, Percorso("ordine.png")));
}

TEST_F(crvPrintoutPreventiviTest, SenzaRigheESenzaCliente) {
    dati.idCliente = "-1";
    crvPrintoutPreventivi printout("Printout Preventivo", dati, &Db());
    crvTestStampa stampa(printout);
    // Unlike the printed lists, a document without rows still has one page, with its captions and
    // totals.
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    EXPECT_TRUE(p.Contiene("Rag. soc."));
    EXPECT_FALSE(p.TrovaInizio("Via Roma"));
    const crvTestoStampato* testo = p.TrovaInizio("Validita'");
    ASSERT_TRUE(testo);
    // With no rows above it, the additional text starts where the first row would.
    EXPECT_EQ(testo->y, 240);
    EXPECT_TRUE(p.Contiene("pag. 1/1"));
    EXPECT_TRUE(p.Contiene("TOTALE NETTO"));
}
