/*
 * Prints a three-column list through crvPrintoutLista into a recording harness and checks which
 * texts land on which page and where. The small subclass supplies the row count, the cell texts
 * and a three-line tail; headings, row placement, page breaks and the footer come from the base
 * class. Each test builds the printout, then the harness on top of it, and only then asks for
 * pages. Expected heights follow one rule: the first row stands at 50 and each line takes 11
 * units.
 */
#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutLista.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestStampa.h"

namespace {

// Shaped like the invoice list: numbers right-aligned, the name left-aligned, amounts
// summed over all the rows and printed on two lines under the last page's rows.
class crvPrintoutListaProva : public crvPrintoutLista {
public:
    // lunghe: rows whose customer has this name after its number (every tenth, the fifth first).
    crvPrintoutListaProva(int righe, const crvGeometriaLista& geometria = crvGeometriaLista(),
                          const wxString& lunghe = wxString())
        : crvPrintoutLista("Printout Lista Prova",
                           {{"Numero", 20, 40, 55, true},
                            {"Cliente", 100, 230, 105},
                            {"Importo", 400, 60, 455, true}},
                           geometria),
          m_righe(righe), m_lunghe(lunghe) {}

    // Counts the runs of PreparaDati; it must still be 1 after three pages are drawn, so the sum
    // is made per job and not per page.
    int preparazioni = 0;

protected:
    int NumeroRighe() const override { return m_righe; }
    wxString TestoCella(int riga, int colonna) const override {
        switch (colonna) {
        case 0:
            return wxString::Format("%d", riga + 1);
        case 1:
            return wxString::Format("Cliente %d", riga + 1) +
                   (riga % 10 == 4 && !m_lunghe.empty() ? " " + m_lunghe : wxString());
        default:
            return wxString::Format("%.2f", Importo(riga));
        }
    }
    // Has to run before DisegnaCoda, which prints m_totale. Clearing the sum first keeps a second
    // run from doubling it.
    void PreparaDati() override {
        ++preparazioni;
        m_totale = 0;
        for (int r = 0; r < m_righe; ++r)
            m_totale += Importo(r);
    }
    // Must match what DisegnaCoda uses from y on: an empty line, the total at y + 11 and the
    // balance at y + 22.
    int RigheCoda(wxDC&) override { return 3; }
    void DisegnaCoda(wxDC& dc, int y) override {
        crvDisegnoStampa::FontGrassetto(dc, true);
        crvDisegnoStampa::TestoADestra(dc, wxString::Format("Totale   %.2f", m_totale), 455,
                                       y + 11);
        crvDisegnoStampa::TestoADestra(dc, "Da saldare   0.00", 515, y + 22);
    }

private:
    // Both amounts are exact in binary, so the sums carry no rounding error into the printed
    // total.
    static double Importo(int r) { return r % 2 ? 10.25 : 5; }
    int m_righe;
    wxString m_lunghe;
    double m_totale = 0;
};

class crvPrintoutListaTest : public crvTestAmbiente {};

} // namespace

TEST_F(crvPrintoutListaTest, HeadingsRowsFooterAndTotals) {
    crvPrintoutListaProva printout(131);
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 3);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        crvPaginaStampata pagina = stampa.Pagina(p);
        for (const char* titolo : {"Numero", "Cliente", "Importo"}) {
            const crvTestoStampato* t = pagina.Trova(titolo);
            ASSERT_TRUE(t) << titolo;
            EXPECT_DOUBLE_EQ(t->punti, 6);
            EXPECT_TRUE(t->grassetto);
        }
        const crvTestoStampato* cliente = pagina.Trova("Cliente");
        // The heading box starts at 100 and is 230 wide, so its centre is 100 + 115 = 215; the
        // tolerance absorbs whole-unit placement.
        EXPECT_NEAR(cliente->x + cliente->larghezza / 2.0, 215, 1);
        const crvTestoStampato* piede = pagina.Trova(wxString::Format("Pag. %d/3", p));
        ASSERT_TRUE(piede);
        EXPECT_EQ(piede->x, 20);
        EXPECT_EQ(piede->y, 800);
        EXPECT_DOUBLE_EQ(piede->punti, 5);
        // Holds on the last page too, although DisegnaCoda switches to bold and leaves it on.
        EXPECT_FALSE(piede->grassetto);
        EXPECT_EQ(pagina.TrovaInizio("Totale") != nullptr, p == 3);
        // The first row of the page, its cells anchored as the table says.
        const int prima = (p - 1) * 65 + 1;
        std::vector<const crvTestoStampato*> riga = pagina.TestiA(50);
        ASSERT_EQ(riga.size(), 3u) << pagina.Elenco();
        EXPECT_EQ(riga[0]->testo, wxString::Format("%d", prima));
        EXPECT_EQ(riga[0]->Destra(), 55);
        EXPECT_EQ(riga[1]->testo, wxString::Format("Cliente %d", prima));
        EXPECT_EQ(riga[1]->x, 105);
        EXPECT_EQ(riga[2]->Destra(), 455);
    }
    crvPaginaStampata ultima = stampa.Pagina(3);
    const crvTestoStampato* totale = ultima.TrovaInizio("Totale");
    EXPECT_EQ(totale->testo, "Totale   996.25"); // 66 x 5 + 65 x 10.25
    // Row 131 is alone on this page at 50, so the tail starts at 61 and the total follows its
    // empty line at 72.
    EXPECT_EQ(totale->y, 72);
    EXPECT_TRUE(totale->grassetto);
    ASSERT_TRUE(ultima.Trova("Da saldare   0.00"));
    EXPECT_EQ(ultima.Trova("Da saldare   0.00")->y, 83);
    EXPECT_EQ(printout.preparazioni, 1);
}

TEST_F(crvPrintoutListaTest, FullLastPageKeepsItsTotalsAboveTheFooter) {
    crvPrintoutListaProva printout(130);
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata pagina = stampa.Pagina(2);
    // The 65 rows end where the tail begins, at 50 + 65 x 11 = 765; the total is one step lower,
    // and the balance at 787 still clears the footer at 800.
    EXPECT_EQ(pagina.TrovaInizio("Totale")->y, 776);
    EXPECT_EQ(pagina.Trova("Da saldare   0.00")->y, 787);

    // With fewer places than a full page and its tail need, the tail gets its own page.
    crvGeometriaLista stretta;
    // A full page and its tail need 65 + 3 = 68 places, two more than this.
    stretta.capienza = 66;
    crvPrintoutListaProva strettaPrintout(130, stretta);
    crvTestStampa strettaStampa(strettaPrintout);
    ASSERT_EQ(strettaStampa.NumeroPagine(), 3);
    crvPaginaStampata terza = strettaStampa.Pagina(3);
    EXPECT_EQ(terza.TestiA(50).size(), 0u);
    ASSERT_TRUE(terza.TrovaInizio("Totale"));
    EXPECT_EQ(terza.TrovaInizio("Totale")->y, 61);
    EXPECT_FALSE(strettaStampa.Pagina(2).TrovaInizio("Totale"));
}

TEST_F(crvPrintoutListaTest, EmptyList) {
    crvPrintoutListaProva vuota(0);
    EXPECT_EQ(crvTestStampa(vuota).NumeroPagine(), 0);

    // Without this flag an empty list gives no page, even though its tail has three lines.
    crvGeometriaLista sempre;
    sempre.sempreUnaPagina = true;
    sempre.conPiede = false;
    crvPrintoutListaProva unaPagina(0, sempre);
    crvTestStampa stampa(unaPagina);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata pagina = stampa.Pagina(1);
    EXPECT_TRUE(pagina.Contiene("Numero"));
    EXPECT_FALSE(pagina.TrovaInizio("Pag. "));
    ASSERT_TRUE(pagina.TrovaInizio("Totale"));
    EXPECT_EQ(pagina.TrovaInizio("Totale")->testo, "Totale   0.00");
    EXPECT_EQ(pagina.TrovaInizio("Totale")->y, 61);
}

// A name wider than its column wraps onto further lines inside it, at the rows' step;
// the row takes those lines, the next row starts under them, a page holds the rows
// whose lines fill its places, and the totals come under the last line.
TEST_F(crvPrintoutListaTest, LongTextsWrapInTheirColumnAndTheRowGrows) {
    wxString lungo;
    for (int i = 0; i < 12; ++i)
        lungo += " Ferramenta Rossi Bulloneria industriale";
    // Drops the leading blank, because TestoCella puts its own between the customer's number and
    // the name.
    lungo.Trim(false);
    crvPrintoutListaProva printout(70, crvGeometriaLista(), lungo);
    crvTestStampa stampa(printout);
    // Taken after the harness is built, since the row heights depend on text widths measured with
    // a context.
    const crvPianoLista& piano = printout.Piano();
    int atteso = 50, pagina = 1, righe = 0;
    crvPaginaStampata p = stampa.Pagina(1);
    for (int r = 0; r < 70; ++r) {
        // On the last page pagina + 1 is outside the plan; the page count check keeps the loop
        // from turning past the end.
        if (r == piano.PrimaRiga(pagina + 1) && pagina < piano.NumeroPagine()) {
            EXPECT_LE(atteso, 50 + 64 * 11) << "page " << pagina << " ends past its places";
            p = stampa.Pagina(++pagina);
            atteso = 50;
        }
        const crvTestoStampato* numero = p.Trova(wxString::Format("%d", r + 1));
        ASSERT_TRUE(numero) << r << p.Elenco();
        EXPECT_EQ(numero->y, atteso) << r;
        // The customer's lines: at x 105, one step apart, none past the column.
        wxString nome;
        int linee = 0;
        for (const crvTestoStampato& t : p.testi) {
            // linee is both the count so far and the next place to look for, so this relies on the
            // texts being listed from top to bottom.
            if (t.x != 105 || t.y != atteso + 11 * linee)
                continue;
            // The next row's name stands exactly where a further line would. The first line begins
            // the same way, hence the test on linee; the long name never contains this word.
            if (linee > 0 && t.testo.StartsWith("Cliente "))
                break; // the next row
            // The column ends at 100 + 230 = 330.
            EXPECT_LE(t.Destra(), 329) << t.testo;
            // Joining with one blank rebuilds the whole name only if each break consumed exactly
            // one blank and no word was lost or split.
            nome += (nome.empty() ? "" : " ") + t.testo;
            ++linee;
        }
        const wxString intero = wxString::Format("Cliente %d", r + 1) +
                                (r % 10 == 4 ? " " + lungo : wxString());
        EXPECT_EQ(nome, intero) << r;
        EXPECT_EQ(linee > 1, r % 10 == 4) << r;
        // The row is as tall as its name: one line moves the next row by 11, four lines would move
        // it by 44.
        atteso += 11 * linee;
        ++righe;
    }
    EXPECT_EQ(righe, 70);
    // Makes sure the page turn above was really exercised.
    EXPECT_GT(piano.NumeroPagine(), 1);
    EXPECT_EQ(pagina, piano.NumeroPagine());
    const crvTestoStampato* totale = p.TrovaInizio("Totale");
    ASSERT_TRUE(totale) << p.Elenco();
    EXPECT_EQ(totale->y, atteso + 11);
    EXPECT_TRUE(p.Contiene(wxString::Format("Pag. %d/%d", pagina, pagina)));
}
