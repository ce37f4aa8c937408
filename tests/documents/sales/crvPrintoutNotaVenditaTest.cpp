#include "documents/sales/crvPrintoutNotaVendita.h"
#include "documents/crvTestDocumenti.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestStampa.h"

class crvPrintoutNotaVenditaTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        dati.idCliente = wxString::Format("%lld", Cliente("Rossi Forniture"));
        dati.data = "05/03/2024";
        dati.testoAggiuntivo = "Merce resa franco magazzino";
        dati.imponibile = "17.00";
        dati.speseSpedizione = "";
        dati.totale = "17.00";
        dati.modalitaPagamento = "Contanti alla consegna";
    }
    void Riga(const wxString& descrizione, const wxString& inizio = "A1",
              const wxString& fine = "A9") {
        RigaNotaVendita r;
        r.codice = "C";
        r.descrizione = descrizione;
        r.quantita = "2";
        r.prezzo_unitario = "3.5";
        r.totale = "7";
        r.seriale_inizio = inizio;
        r.seriale_fine = fine;
        dati.righe.push_back(r);
    }
    crvDatiStampaNotaVendita dati;
};

TEST_F(crvPrintoutNotaVenditaTest, UnaPaginaConCampiEPosizioni) {
    Riga("Penna a sfera");
    Riga("", "", "");
    Riga("Quaderno a quadretti con copertina rigida plastificata e segnalibro in tessuto");
    crvPrintoutNotaVendita printout(L"Printout Nota di Vendita", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    for (const char* t : {"Cliente",
                          "Rag. soc.",
                          "Rossi Forniture",
                          "Via Roma 1",
                          "Padova",
                          "35100",
                          "PD",
                          "IT0123",
                          "CF123",
                          "Data     05/03/2024",
                          "Seriale",
                          "Descrizione",
                          "Q.ta",
                          "Prezzo unit. euro",
                          "Importo euro",
                          "Imponibile",
                          "Spese di spedizione",
                          "TOTALE",
                          "Modalita' di pagamento",
                          "Contanti alla consegna",
                          "Conducente",
                          "Destinatario",
                          "pag. 1/1"})
        EXPECT_TRUE(p.Contiene(t)) << t << "\n" << p.Elenco();
    EXPECT_EQ(p.Trova("Rossi Forniture")->x, 90);
    EXPECT_EQ(p.Trova("Rossi Forniture")->y, 135);
    EXPECT_TRUE(p.Trova("Rossi Forniture")->grassetto);
    EXPECT_EQ(p.Trova("Data     05/03/2024")->x, 375);
    // The first row at 240, the serials centred on their column.
    const crvTestoStampato* seriali = p.Trova("A1 A9 ");
    ASSERT_TRUE(seriali) << p.Elenco();
    EXPECT_EQ(seriali->y, 240);
    EXPECT_NEAR(seriali->x + seriali->larghezza / 2.0, 70, 1);
    EXPECT_EQ(p.Trova("Penna a sfera ")->x, 125);
    EXPECT_EQ(p.TrovaTutti("3.50").size(), 3u);
    EXPECT_EQ(p.TrovaTutti("7.00").size(), 3u);
    EXPECT_EQ(p.TrovaTutti("3.50")[0]->Destra(), 455);
    EXPECT_EQ(p.TrovaTutti("7.00")[0]->Destra(), 551);
    // The row without serials or description takes one line: the next row is 20 below.
    EXPECT_EQ(p.TrovaTutti("2")[1]->y, 260);
    EXPECT_EQ(p.TrovaInizio("Quaderno")->y, 280);
    // A long description wraps; the additional text follows the last row.
    const crvTestoStampato* testo = p.TrovaInizio("Merce resa");
    ASSERT_TRUE(testo);
    EXPECT_GT(testo->y, 292);
    EXPECT_EQ(testo->x, 125);
    // Empty shipping prints 0.00, right-aligned on the box.
    ASSERT_EQ(p.TrovaTutti("0.00").size(), 1u);
    EXPECT_EQ(p.Trova("0.00")->Destra(), 551);
    EXPECT_EQ(p.TrovaTutti("17.00").size(), 2u);
    EXPECT_TRUE(p.Trova("TOTALE")->grassetto);
    EXPECT_EQ(p.Trova("TOTALE")->Destra(), 455);
    EXPECT_FALSE(p.TrovaInizio("C "));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("nota.png")));
}

TEST_F(crvPrintoutNotaVenditaTest, NotaLungaContinuaSenzaCoprireIlPiede) {
    for (int i = 0; i < 30; ++i)
        Riga(wxString::Format("Articolo %d", i));
    crvPrintoutNotaVendita printout(L"Printout Nota di Vendita", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    EXPECT_TRUE(p1.Contiene("pag. 1/2"));
    EXPECT_TRUE(p2.Contiene("pag. 2/2"));
    EXPECT_FALSE(p1.Contiene("TOTALE"));
    EXPECT_TRUE(p2.Contiene("TOTALE"));
    EXPECT_TRUE(p2.TrovaInizio("Merce resa"));
    for (const crvPaginaStampata* p : {&p1, &p2})
        for (const crvTestoStampato& t : p->testi)
            if (t.y >= 240 && t.y < 605)
                EXPECT_LE(t.y + 10, 605) << t.testo;
    EXPECT_EQ(p1.Elenco(), stampa.Pagina(1).Elenco());
}

TEST_F(crvPrintoutNotaVenditaTest, SenzaClienteEtichetteSole) {
    dati.idCliente = "-1";
    crvPrintoutNotaVendita printout(nullptr, dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    EXPECT_TRUE(p.Contiene("Rag. soc."));
    EXPECT_FALSE(p.Contiene("Via Roma 1"));
    EXPECT_EQ(printout.GetTitle(), "");
}
