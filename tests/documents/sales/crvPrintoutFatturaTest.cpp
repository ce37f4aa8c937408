/*
 * Draws invoices and credit notes through crvTestStampa and checks their headings, page breaks,
 * totals and wrapped rows. The fixture sets a customer and amounts in dati, and each test
 * completes them before building the printout, since the title, the customer box and the rows
 * depend on them. The checks read the texts of the drawn pages; the last test also compares them
 * with Piano(), the printout's own plan of where each row goes.
 */
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/crvTestDocumenti.h"
#include "support/crvTestStampa.h"
#include <wx/filename.h>

class crvPrintoutFatturaTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        long long c = Cliente("Rossi Forniture Industriali s.r.l.");
        dati.numero = "12";
        dati.anno = "2024";
        dati.idCliente = wxString::Format("%lld", c);
        dati.data = "07/03/2024";
        // 100 + 5.5 + 22 = 127.5, whatever rows a test adds: 21 rows of 12.5 come to 262.5, yet
        // the page must show the total given here.
        dati.imponibile = 100.00;
        dati.speseSpedizione = 5.5;
        dati.iva = 22.00;
        dati.totale = 127.50;
        dati.modalitaPagamento = "Bonifico 30 gg";
        dati.colli = "3";
        dati.riferimento = "Ordine 7";
        dati.testoAggiuntivo = "Merce resa franco magazzino";
    }
    void Righe(int n) {
        for (int i = 0; i < n; ++i) {
            RigaFattura r;
            r.codice = wxString::Format("C%d", i);
            r.descrizione = wxString::Format("Articolo %d", i);
            r.quantita = 1;
            r.iva_perc = 22;
            r.prezzo_unitario = 12.5;
            r.totale = 12.5;
            r.sconto = r.sconto2 = 0;
            dati.righe.push_back(r);
        }
    }
    crvDatiStampaFattura dati;
};

TEST_F(crvPrintoutFatturaTest, PagineIntestazioneTotaliSoloSullUltima) {
    // The first page takes 20 rows, C0 to C19, so the last row, C20, opens a second page that also
    // carries the totals.
    Righe(21);
    crvPrintoutFattura printout("Printout Fattura", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);

    for (const crvPaginaStampata* p : {&p1, &p2}) {
        const crvTestoStampato* titolo = p->Trova("FATTURA");
        ASSERT_TRUE(titolo) << p->Elenco();
        // The credit note below expects its longer title at the same x: the left edge is fixed and
        // does not move with the length of the title.
        EXPECT_EQ(titolo->x, 389);
        EXPECT_EQ(titolo->y, 97);
        EXPECT_EQ(titolo->colore, wxColour(255, 0, 0));
        EXPECT_TRUE(p->Contiene("Fattura N.12/2024"));
        EXPECT_TRUE(p->Contiene("Rossi Forniture Industriali s.r.l. ") || p->TrovaInizio("Rossi"))
            << p->Elenco();
        EXPECT_TRUE(p->Contiene("Data     07/03/2024"));
        EXPECT_TRUE(p->Contiene("Colli"));
        EXPECT_TRUE(p->Contiene("Conducente"));
        // No row text reaches the bottom of the table.
        for (const crvTestoStampato& t : p->testi)
            if (t.y >= 240 && t.y < 605) {
                // A text may start at 596 at the latest, with 9 allowed for its line above the end
                // of the table at 605.
                EXPECT_LE(t.y + 9, 605) << t.testo;
            }
    }
    EXPECT_TRUE(p1.Contiene("pag. 1/2"));
    EXPECT_TRUE(p2.Contiene("pag. 2/2"));
    // The blank is part of the prefix: the code alone, with nothing after it, would not match.
    EXPECT_TRUE(p1.TrovaInizio("C19 "));
    EXPECT_FALSE(p1.TrovaInizio("C20 "));
    EXPECT_TRUE(p2.TrovaInizio("C20 "));
    EXPECT_FALSE(p1.Contiene("TOTALE"));
    EXPECT_FALSE(p1.TrovaInizio("Merce resa"));
    EXPECT_TRUE(p2.Contiene("TOTALE"));
    EXPECT_TRUE(p2.TrovaInizio("Merce resa"));
    // FromUTF8 reads the bytes of the literal as UTF-8, so the euro sign does not depend on the
    // locale's conversion. Totals have two decimals, unit prices four.
    EXPECT_TRUE(p2.Contiene(wxString::FromUTF8("€ 5.50")));
    EXPECT_TRUE(p2.Contiene(wxString::FromUTF8("€ 127.50")));
    EXPECT_TRUE(p2.Contiene(wxString::FromUTF8("€ 12.5000")));

    // What a page shows depends only on its number.
    crvPaginaStampata ancora = stampa.Pagina(1);
    // Page 1 is drawn again after page 2, so a font, a position or a row counter left over from
    // the other page would show as a difference.
    EXPECT_EQ(ancora.Elenco(), p1.Elenco());
    EXPECT_TRUE(stampa.SalvaPng(2, Percorso("fattura.png")));
    EXPECT_TRUE(wxFileName::FileExists(Percorso("fattura.png")));
}

TEST_F(crvPrintoutFatturaTest, NotaDiCreditoECLienteMancante) {
    dati.notaCredito = true;
    // No customer has this id, so the box must keep its labels and lose its values; "Via Roma"
    // below stands for the address.
    dati.idCliente = "-1";
    crvPrintoutFattura printout("Printout Fattura", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    const crvTestoStampato* titolo = p.Trova("NOTA DI CREDITO");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->x, 389);
    const crvTestoStampato* numero = p.Trova("Nota di credito N.12/2024");
    ASSERT_TRUE(numero);
    EXPECT_EQ(numero->x, 360);
    EXPECT_TRUE(p.Contiene("Rag. soc.")); // labels without values
    EXPECT_TRUE(p.Contiene("P.IVA"));
    EXPECT_FALSE(p.TrovaInizio("Via Roma"));
    EXPECT_TRUE(p.TrovaInizio("Merce resa")); // no rows: the text and the totals still print
    EXPECT_TRUE(p.Contiene("TOTALE"));
}

TEST_F(crvPrintoutFatturaTest, RigheSuPiuLineeComeNelPiano) {
    Righe(3);
    dati.righe[1].descrizione = "Guarnizione in gomma nitrilica per raccordi filettati da tre "
                                "quarti di pollice, confezione da cento pezzi assortiti";
    crvPrintoutFattura printout("Printout Fattura", dati, &Db());
    crvTestStampa stampa(printout);
    crvPaginaStampata p = stampa.Pagina(1);
    const crvTestoStampato* prima = p.TrovaInizio("Guarnizione");
    const crvTestoStampato* dopo = p.TrovaInizio("Articolo 2");
    ASSERT_TRUE(prima && dopo) << p.Elenco();
    // Counts the pieces in the description column, at x = 85, from the first line of the wrapped
    // row up to, but not including, the line of the next row.
    int linee = 0;
    for (const crvTestoStampato& t : p.testi)
        if (t.x == 85 && t.y >= prima->y && t.y < dopo->y)
            ++linee;
    EXPECT_GE(linee, 2);
    // The next row starts 16 below the last line of the wrapped one, where the plan put it.
    EXPECT_EQ(dopo->y, prima->y + 10 * (linee - 1) + 16);
    // Rows count from 0 in the plan, so 2 is "Articolo 2". If the description wraps to two lines,
    // both values lie 10 + 16 = 26 below the start of the wrapped row; with three lines, 36.
    EXPECT_EQ(printout.Piano().YRiga(2), dopo->y);
}
