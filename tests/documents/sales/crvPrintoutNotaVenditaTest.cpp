/*
 * Checks the layout of the sales note: fixed positions of the fields, wrapping inside the columns,
 * the breaking of long notes and the values that do not fit. The fixture stores a customer in the
 * test database and prepares the note's data, to which Riga adds rows before the printout is
 * built. The printout gets the customer's id and the database, and prints the address details
 * found there. Pages are then drawn through crvTestStampa and compared by text, position and font.
 * Rows occupy the band from y 240 to 605, which most checks below refer to.
 */
#include "common/crvDisegnoStampa.h"
#include "documents/sales/crvPrintoutNotaVendita.h"
#include "documents/sales/RigaNotaVendita.h"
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
        // The totals are set by hand and do not match the sum of the rows, so a printout that
        // added up the rows itself would be noticed.
        dati.imponibile = 17.00;
        dati.speseSpedizione = 0;
        dati.totale = 17.00;
        dati.modalitaPagamento = "Contanti alla consegna";
    }
    // The code, quantity and prices are the same for every row; a test that needs another quantity
    // changes dati.righe afterwards.
    void Riga(const wxString& descrizione, const wxString& inizio = "A1",
              const wxString& fine = "A9") {
        RigaNotaVendita r;
        r.codice = "C";
        r.descrizione = descrizione;
        r.quantita = 2;
        r.prezzo_unitario = 3.5;
        r.totale = 7;
        r.seriale_inizio = inizio;
        r.seriale_fine = fine;
        dati.righe.push_back(r);
    }
    crvDatiStampaNotaVendita dati;
};

TEST_F(crvPrintoutNotaVenditaTest, UnaPaginaConCampiEPosizioni) {
    Riga("Penna a sfera");
    // Blank texts must not collapse the row: it still prints its quantity and prices and takes one
    // line's height.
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
    // 70 is the middle of the serial column, which runs from 20 to 120. The tolerance of 1 absorbs
    // the rounding of half the text's width.
    EXPECT_NEAR(seriali->x + seriali->larghezza / 2.0, 70, 1);
    // Texts that go through wrapping come out with a space after the last word, hence the trailing
    // space in this search and in those for the serials.
    EXPECT_EQ(p.Trova("Penna a sfera ")->x, 125);
    // One price and one amount for each of the three rows, the blank one included.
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
    // The third row starts at 280 and its second line is at 292, so text at or above 292 would
    // overlap the description.
    EXPECT_GT(testo->y, 292);
    EXPECT_EQ(testo->x, 125);
    // Empty shipping prints 0.00, right-aligned on the box.
    ASSERT_EQ(p.TrovaTutti("0.00").size(), 1u);
    EXPECT_EQ(p.Trova("0.00")->Destra(), 551);
    // Once as the taxable amount and once as the total. The rows alone would add up to 3 * 7 =
    // 21.00.
    EXPECT_EQ(p.TrovaTutti("17.00").size(), 2u);
    EXPECT_TRUE(p.Trova("TOTALE")->grassetto);
    EXPECT_EQ(p.Trova("TOTALE")->Destra(), 455);
    // The row's code "C" has no column on this note.
    EXPECT_FALSE(p.TrovaInizio("C "));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("nota.png")));
}

TEST_F(crvPrintoutNotaVenditaTest, NotaLungaContinuaSenzaCoprireIlPiede) {
    // With rows 20 apart the 18th starts at 580, while a 19th would start at 600 and run past 605,
    // so 30 rows need a second page.
    for (int i = 0; i < 30; ++i)
        Riga(wxString::Format("Articolo %d", i));
    crvPrintoutNotaVendita printout(L"Printout Nota di Vendita", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    EXPECT_TRUE(p1.Contiene("pag. 1/2"));
    EXPECT_TRUE(p2.Contiene("pag. 2/2"));
    // The totals and the additional text belong to the last page only, although the page number is
    // on both.
    EXPECT_FALSE(p1.Contiene("TOTALE"));
    EXPECT_TRUE(p2.Contiene("TOTALE"));
    EXPECT_TRUE(p2.TrovaInizio("Merce resa"));
    for (const crvPaginaStampata* p : {&p1, &p2})
        for (const crvTestoStampato& t : p->testi)
            if (t.y >= 240 && t.y < 605) {
                // 10 units stand for the height of a text line, so this fails if a row's line
                // enters the area under the table.
                EXPECT_LE(t.y + 10, 605) << t.testo;
            }
    // Page 1 is drawn again after page 2: the result must not depend on which pages came before,
    // since a preview can ask for them in any order.
    EXPECT_EQ(p1.Elenco(), stampa.Pagina(1).Elenco());
}

TEST_F(crvPrintoutNotaVenditaTest, SenzaClienteEtichetteSole) {
    // No customer has this id, so the labels print with no values beside them and the page is
    // still produced.
    dati.idCliente = "-1";
    crvPrintoutNotaVendita printout(nullptr, dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    EXPECT_TRUE(p.Contiene("Rag. soc."));
    EXPECT_FALSE(p.Contiene("Via Roma 1"));
    // A null title must become an empty string.
    EXPECT_EQ(printout.GetTitle(), "");
}

// Serial numbers as long as the field takes print whole, one a line, inside their
// column; short ones still share a line.
TEST_F(crvPrintoutNotaVenditaTest, SerialiLunghiInteriNellaColonna) {
    // The two serials together are wider than the 100 units of the column, so they have to split
    // between two lines.
    Riga("Penna", "SN-00000000000000001", "SN-00000000000009999");
    Riga("Matita", "B1", "B2");
    crvPrintoutNotaVendita printout(L"Printout Nota di Vendita", dati, &Db());
    crvTestStampa stampa(printout);
    crvPaginaStampata p = stampa.Pagina(1);
    const crvTestoStampato* inizio = p.Trova("SN-00000000000000001");
    const crvTestoStampato* fine = p.Trova("SN-00000000000009999");
    ASSERT_TRUE(inizio && fine) << p.Elenco();
    EXPECT_EQ(inizio->y, 240);
    EXPECT_GT(fine->y, inizio->y);
    for (const crvTestoStampato* s : {inizio, fine}) {
        EXPECT_GE(s->x, 20) << s->testo;
        EXPECT_LE(s->Destra(), 120) << s->testo;
    }
    // The next row starts below the second serial line, where the plan put it.
    const crvTestoStampato* matita = p.TrovaInizio("Matita");
    ASSERT_TRUE(matita);
    // The row's height comes from its tallest column: here the description takes one line and the
    // serials two, and the serials decide where the next row starts.
    EXPECT_EQ(matita->y, fine->y + 20);
    EXPECT_TRUE(p.Contiene("B1 B2 ")) << p.Elenco();
}

// A quantity keeps its place at 350 while it fits there; a wider one stays between
// the column's lines (330 and 365) instead of running into the description; one too
// wide even made smaller is marked as not fitting.
TEST_F(crvPrintoutNotaVenditaTest, QuantitaNellaSuaColonna) {
    // a350 tells whether the right edge must be exactly 350, and stampata is the text expected on
    // paper, which differs from the input only for the value that cannot fit.
    const struct {
        const char* quantita;
        bool a350;
        const char* stampata;
    } casi[] = {{"2", true, "2"},
                {"125", true, "125"},
                {"1234.5", false, "1234.5"},
                {"1234.567", false, "1234.567"},
                {"123456.789", false, crvDisegnoStampa::NON_ENTRA}};
    for (const auto& c : casi)
        Riga(wxString::Format("Articolo %s", c.quantita));
    // Riga gives every row a quantity of 2, so the real ones are written here; rows and cases
    // share the same index.
    for (size_t i = 0; i < dati.righe.size(); ++i)
        dati.righe[i].quantita = crvNumero::Digitato(casi[i].quantita);
    crvPrintoutNotaVendita printout(L"Printout Nota di Vendita", dati, &Db());
    crvTestStampa stampa(printout);
    crvPaginaStampata p = stampa.Pagina(1);
    for (const auto& c : casi) {
        const crvTestoStampato* q = p.Trova(c.stampata);
        ASSERT_TRUE(q) << c.quantita << "\n" << p.Elenco();
        // 332 and 363 leave 2 units of space inside the column's lines at 330 and 365.
        EXPECT_GE(q->x, 332) << c.quantita;
        EXPECT_LE(q->Destra(), 363) << c.quantita;
        if (c.a350) {
            EXPECT_EQ(q->Destra(), 350) << c.quantita;
        }
    }
}

// The lines inside a row are 12 apart, in every column that wraps, and the next row
// starts 20 below the row's lowest line: after a two-line row at 240, at 272.
TEST_F(crvPrintoutNotaVenditaTest, LineeDellaRigaDodiciUnitaTraLoro) {
    // Each case makes a different column the tall one, and the same positions are expected from
    // both.
    const struct {
        const char* caso;
        const char* descrizione;
        const char* inizio;
        const char* fine;
        int xDa, xA; // the column that takes two lines
    } casi[] = {
        {"description", "Quaderno a quadretti con copertina rigida plastificata e segnalibro",
         "A1", "A9", 125, 330},
        {"serials", "Penna", "SN-00000000000000001", "SN-00000000000009999", 20, 120},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // The fixture's data is shared by the two cases, so the rows of the first must go before
        // the second adds its own.
        dati.righe.clear();
        Riga(c.descrizione, c.inizio, c.fine);
        Riga("Matita");
        crvPrintoutNotaVendita printout(L"Printout Nota di Vendita", dati, &Db());
        crvTestStampa stampa(printout);
        const crvPaginaStampata p = stampa.Pagina(1);
        // Collects the height of each text in the tall column within the table band. The
        // additional text starts at x 125, inside the description column, and is left out because
        // it is not a row.
        std::vector<int> righe;
        for (const crvTestoStampato& t : p.testi)
            if (t.x >= c.xDa && t.x < c.xA && t.y >= 240 && t.y < 605 &&
                !t.testo.StartsWith("Merce"))
                righe.push_back(t.y);
        // 240 and 252 are the two lines of the first row; 252 + 20 = 272 is the row of "Matita".
        EXPECT_EQ(righe, (std::vector<int>{240, 252, 272})) << p.Elenco();
        const crvTestoStampato* matita = p.TrovaInizio("Matita");
        ASSERT_TRUE(matita);
        EXPECT_EQ(matita->y, 272);
        // The additional text where a next row would start.
        const crvTestoStampato* testo = p.TrovaInizio("Merce resa");
        ASSERT_TRUE(testo);
        // "Matita" takes one line at 272, so the next free position is 272 + 20 = 292.
        EXPECT_EQ(testo->y, 292);
    }
}
