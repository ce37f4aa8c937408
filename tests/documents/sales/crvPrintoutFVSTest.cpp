/*
 * Draws the FVS document through crvTestStampa and checks what each page holds, where it stands
 * and in which font. The fixture prepares a customer, the amounts and the closing texts; each test
 * sets its rows or customer in dati first and builds the printout afterwards. Most checks compare
 * a page that is not the last with the last one, because totals, added text and footer fonts
 * depend on that difference. One test also draws a crvPrintoutDocumentoCliente with a default
 * style from the same data, to show that the fonts expected here belong to this document alone.
 */
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvPrintoutFVS.h"
#include "support/crvTestStampa.h"

class crvPrintoutFVSTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        long long c = Cliente("Rossi Forniture Industriali s.r.l.");
        dati.numero = "12";
        dati.anno = "2014";
        dati.idCliente = wxString::Format("%lld", c);
        dati.data = "07/03/2014";
        // The amounts agree with each other: 22% of 171 is 37.62, and 171 + 5 + 37.62 = 213.62.
        // They do not follow the number of rows a test adds; the page must show them as given
        // here.
        dati.imponibile = 171;
        dati.speseSpedizione = 5;
        dati.iva = 37.62;
        dati.totale = 213.62;
        dati.modalitaPagamento = "Bonifico 30 gg";
        dati.riferimento = "Vs. richiesta";
        dati.testoAggiuntivo = "Consegna entro marzo";
    }
    void Righe(int n) {
        for (int i = 0; i < n; ++i) {
            crvRigaDocumento r;
            r.codice = wxString::Format("C%d", i);
            r.descrizione = wxString::Format("Articolo %d", i);
            r.quantita = 2;
            r.iva_perc = 22;
            r.prezzo_unitario = 12.5;
            // The two discounts apply one after the other: 2 * 12.5 = 25, less 10% is 22.5, less
            // 5% is 21.375. Adding them up to 15% would give 21.25.
            r.totale = 21.375;
            r.sconto = 10;
            r.sconto2 = 5;
            dati.righe.push_back(r);
        }
    }
    crvDatiStampaDocumentoCliente dati;
};

TEST_F(crvPrintoutFVSTest, DiciottoRigheAPaginaSenzaIntestazioneETotaliSullUltima) {
    // One row more than a page takes: rows 0 to 17 fill the first page and row 18 goes alone to
    // the second, which gives one page without totals and one with them.
    Righe(19);
    crvPrintoutFVS printout("Printout FVS", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    EXPECT_TRUE(p1.TrovaInizio("Articolo 17"));
    EXPECT_FALSE(p1.TrovaInizio("Articolo 18"));
    EXPECT_TRUE(p2.TrovaInizio("Articolo 18"));
    for (const crvPaginaStampata* p : {&p1, &p2}) {
        // Nothing above the customer box: no number, no title, no letterhead.
        for (const crvTestoStampato& t : p->testi)
            EXPECT_GE(t.y, 110) << t.testo;
        EXPECT_TRUE(p->immagini.empty());
        // The number is set in dati, so its absence shows that the printout leaves it out, not
        // that the data lacks it.
        EXPECT_FALSE(p->TrovaInizio("12/2014"));
        const crvTestoStampato* rs = p->Trova("Rossi Forniture Industriali s.r.l.");
        ASSERT_TRUE(rs) << p->Elenco();
        EXPECT_EQ(rs->x, 90);
        EXPECT_EQ(rs->y, 135);
        EXPECT_TRUE(rs->grassetto);
        EXPECT_EQ(rs->punti, 8);
        EXPECT_TRUE(p->Contiene("Data     07/03/2014"));
        EXPECT_TRUE(p->Contiene("Riferimento"));
        EXPECT_TRUE(p->TrovaInizio("Vs. richiesta"));
        EXPECT_TRUE(p->TrovaInizio("Bonifico 30 gg"));
        EXPECT_FALSE(p->Contiene("Colli"));
        EXPECT_FALSE(p->Contiene("Conducente"));
        // The context's default typeface, whatever it is, for every text.
        for (const crvTestoStampato& t : p->testi)
            EXPECT_EQ(t.famiglia, p->testi.front().famiglia) << t.testo;
        for (const crvTestoStampato& t : p->testi)
            if (t.y >= 240 && t.y < 605) {
                // A text in the table may start at 596 at the latest, with 9 allowed for its line.
                EXPECT_LE(t.y + 9, 605) << t.testo;
            }
    }
    EXPECT_TRUE(p1.Contiene("pag. 1/2"));
    EXPECT_TRUE(p2.Contiene("pag. 2/2"));
    EXPECT_FALSE(p1.Contiene("TOTALE"));
    EXPECT_FALSE(p1.TrovaInizio("Consegna"));
    EXPECT_TRUE(p2.TrovaInizio("Consegna entro marzo"));
    // The total is looked up on the last page; the first one must not even have the "TOTALE"
    // caption.
    const crvTestoStampato* totale = p2.Trova("213.62");
    ASSERT_TRUE(totale) << p2.Elenco();
    EXPECT_EQ(totale->Destra(), 551);
    EXPECT_TRUE(totale->grassetto);
    EXPECT_TRUE(p2.Contiene("5.00"));
    EXPECT_TRUE(p2.Contiene("171.00"));
    EXPECT_TRUE(p2.Contiene("TOTALE"));

    // Rows: rate and discounts as held with "%", amounts with four decimals, 16 apart.
    const crvTestoStampato* r0 = p1.TrovaInizio("Articolo 0");
    // "Articolo 1" is also the beginning of "Articolo 10" to "Articolo 17" on this page. The check
    // on y = 256 therefore relies on row 1 coming before them in the page's list of texts.
    const crvTestoStampato* r1 = p1.TrovaInizio("Articolo 1");
    ASSERT_TRUE(r0 && r1);
    EXPECT_EQ(r0->y, 240);
    EXPECT_EQ(r1->y, 256);
    EXPECT_EQ(r0->x, 85);
    // Discounts and rate print without decimals, while 12.5 and 21.375 are filled up to four:
    // "12.5000" and "21.3750".
    for (const char* t : {"22%", "10%", "5%", "12.5000", "21.3750"})
        EXPECT_TRUE(p1.Contiene(t)) << t;
    EXPECT_EQ(p1.Trova("12.5000")->Destra(), 480);

    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("fvs.png")));
}

TEST_F(crvPrintoutFVSTest, SenzaRigheESenzaClienteUnaPaginaConLeEtichette) {
    dati.idCliente = "-1";
    crvPrintoutFVS printout("Printout FVS", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    for (const char* t : {"Rag. soc.", "Indirizzo", "Citta'", "C.A.P.", "Prov.", "P.IVA", "C.F.",
                          "Codice", "Descrizione", "Importo", "TOTALE", "pag. 1/1"})
        EXPECT_TRUE(p.Contiene(t)) << t;
    EXPECT_FALSE(p.TrovaInizio("Rossi"));
    const crvTestoStampato* coda = p.TrovaInizio("Consegna");
    ASSERT_TRUE(coda);
    // Without rows the added text takes the place of the first one, at 240.
    EXPECT_EQ(coda->y, 240);
}

TEST_F(crvPrintoutFVSTest, UnaParolaTroppoLungaSiSpezzaELaSeguenteViaggiaDopoUnoSpazio) {
    Righe(1);
    // Eighty wide letters without a blank cannot wrap between words, so the word itself has to be
    // cut; "seguito" then shows what happens to the text after the cut.
    dati.righe[0].descrizione = wxString('W', 80) + " seguito";
    crvPrintoutFVS printout("Printout FVS", dati, &Db());
    crvTestStampa stampa(printout);
    crvPaginaStampata p = stampa.Pagina(1);
    // The pointers refer to the texts inside p, so p must stay alive and unchanged while linee is
    // in use.
    std::vector<const crvTestoStampato*> linee;
    for (const crvTestoStampato& t : p.testi)
        if (t.x == 85 && t.y >= 240 && t.y < 600 && t.testo.StartsWith("W"))
            linee.push_back(&t);
    // At least two pieces prove that the word was cut; the width check below proves that each
    // piece stays within 212.
    ASSERT_GE(linee.size(), 2u) << p.Elenco();
    for (const crvTestoStampato* l : linee)
        EXPECT_LE(l->larghezza, 212) << l->testo;
    // The piece left of the word ends with a blank before the next word.
    EXPECT_TRUE(linee.back()->testo.Contains(" seguito") || p.TrovaInizio("seguito"))
        << p.Elenco();
}

// The fonts of the captions and the footer: the "Cliente" caption and the page number
// in the regular weight, the footer in the values' size on the last page only. The
// quote's page, built on the same drawing, keeps its bold caption and page number.
TEST_F(crvPrintoutFVSTest, IlTitoloClienteEIlNumeroDiPaginaSonoInTondo) {
    // Two pages are needed here, because the footer is expected in one font on the first page and
    // in another on the last.
    Righe(19);
    crvPrintoutFVS printout("Printout FVS", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    // Each case is a page counted from 1, the beginning of a text, its size in points and whether
    // it is bold. The same caption appears for both pages where the font changes: "Modalita' di
    // pagamento" is 7 regular on page 1 and 8 bold on page 2, while "Riferimento" is bold on both.
    const struct {
        int pagina;
        const char* testo;
        double punti;
        bool grassetto;
    } casi[] = {
        {1, "Cliente", 8, false},
        {2, "Cliente", 8, false},
        {1, "Rag. soc.", 8, false},
        {1, "Data     07/03/2014", 11, true},
        {1, "pag. 1/2", 7, false},
        {2, "pag. 2/2", 8, false},
        {1, "Modalita' di pagamento", 7, false},
        {2, "Modalita' di pagamento", 8, true},
        {1, "Riferimento", 7, true},
        {2, "Riferimento", 8, true},
        {1, "Bonifico 30 gg", 7, false},
        {2, "Vs. richiesta", 8, false},
        {2, "TOTALE", 7, true},
        {2, "Imponibile", 7, false},
        {2, "171.00", 8, false},
        {2, "213.62", 8, true},
        {1, "Codice", 7, true},
        {1, "Articolo 0", 7, false},
    };
    crvPaginaStampata pagine[2] = {stampa.Pagina(1), stampa.Pagina(2)};
    for (const auto& c : casi) {
        // Pages count from 1 in the table and from 0 in the array.
        const crvPaginaStampata& p = pagine[c.pagina - 1];
        const crvTestoStampato* t = p.TrovaInizio(c.testo);
        ASSERT_TRUE(t) << c.testo << "\n" << p.Elenco();
        EXPECT_EQ(t->punti, c.punti) << c.pagina << " " << c.testo;
        EXPECT_EQ(t->grassetto, c.grassetto) << c.pagina << " " << c.testo;
    }
    EXPECT_EQ(pagine[0].Trova("Cliente")->x, 49);
    EXPECT_EQ(pagine[0].Trova("pag. 1/2")->x, 502);

    crvPrintoutDocumentoCliente preventivo("Printout Preventivo", dati, &Db(),
                                           crvStileStampaDocumentoCliente());
    crvTestStampa altra(preventivo);
    crvPaginaStampata p = altra.Pagina(1);
    // Only "pag. 1/" is looked for, so the check does not depend on how many pages the quote takes
    // for the same 19 rows.
    for (const char* t : {"Cliente", "pag. 1/"}) {
        ASSERT_TRUE(p.TrovaInizio(t)) << t << "\n" << p.Elenco();
        EXPECT_TRUE(p.TrovaInizio(t)->grassetto) << t;
    }
}
