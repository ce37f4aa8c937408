/*
 * Prints the list of delivery notes from a real wxGrid and checks columns, page breaks and the
 * final total. Rows go into the grid as text through Riga, and a printout is built on the grid
 * once it holds what the test needs. The pages are then read back through crvTestStampa.
 */
#include "documents/sales/crvPrintoutListaDDT.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestStampa.h"
#include <wx/grid.h>

class crvPrintoutListaDDTTest : public crvTestFinestra {
protected:
    void SetUp() override {
        crvTestFinestra::SetUp();
        // The grid belongs to its parent panel, which destroys it, so the fixture must not delete
        // it.
        griglia = new wxGrid(m_pannello, wxID_ANY);
        griglia->CreateGrid(0, 6);
    }
    void Riga(const wxString& numero, const wxString& cliente, const wxString& totale) {
        griglia->AppendRows(1);
        int r = griglia->GetNumberRows() - 1;
        const wxString celle[] = {numero, "2014", cliente, "15/03/2014", totale, "Si"};
        for (int c = 0; c < 6; ++c)
            griglia->SetCellValue(r, c, celle[c]);
    }
    wxGrid* griglia = nullptr;
};

TEST_F(crvPrintoutListaDDTTest, TitoliRigheETotale) {
    Riga("12", "Rossi", "10.5");
    Riga("3", "Bianchi", "0.333");
    crvPrintoutListaDDT printout("Printout Lista DDT", nullptr, griglia);
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    stampa.SalvaPng(1, Percorso("lista.png"));
    for (const char* t : {"Numero", "Anno", "Cliente", "Data", "Importo"}) {
        ASSERT_TRUE(p.Trova(t)) << t;
        EXPECT_TRUE(p.Trova(t)->grassetto);
    }
    std::vector<const crvTestoStampato*> r0 = p.TestiA(50);
    // Six cells are filled but five are printed: the last one, "Si", stays out.
    ASSERT_EQ(r0.size(), 5u) << p.Elenco();
    EXPECT_EQ(r0[0]->testo, "12");
    EXPECT_EQ(r0[0]->Destra(), 55);
    EXPECT_EQ(r0[1]->Destra(), 95);
    EXPECT_EQ(r0[2]->x, 105);
    EXPECT_EQ(r0[3]->testo, "15/03/2014");
    EXPECT_EQ(r0[3]->Destra(), 395);
    EXPECT_EQ(r0[4]->testo, "10.50");
    EXPECT_EQ(r0[4]->Destra(), 465);
    // Amounts are rounded to two decimals: 0.333 prints as 0.33, and 10.5 + 0.333 gives 10.83.
    EXPECT_EQ(p.TestiA(63)[4]->testo, "0.33");
    // One empty line, then the total of the amounts; the invoiced mark is not printed.
    const crvTestoStampato* totale = p.Trova("Totale   10.83");
    ASSERT_TRUE(totale) << p.Elenco();
    // Lines are 13 apart: rows at 50 and 63, the empty line at 76, the total at 89.
    EXPECT_EQ(totale->y, 50 + 13 * 3);
    EXPECT_EQ(totale->Destra(), 465);
    EXPECT_TRUE(totale->grassetto);
    EXPECT_FALSE(p.Contiene("Si"));
}

TEST_F(crvPrintoutListaDDTTest, ListaVuotaEListaLunga) {
    {
        crvPrintoutListaDDT printout("Printout Lista DDT", nullptr, griglia);
        crvTestStampa stampa(printout);
        ASSERT_EQ(stampa.NumeroPagine(), 1);
        const crvPaginaStampata pagina = stampa.Pagina(1);
        const crvTestoStampato* totale = pagina.Trova("Totale   0.00");
        ASSERT_TRUE(totale);
        // Without rows the empty line stands at 50 and the total follows it at 63.
        EXPECT_EQ(totale->y, 63);
    }
    for (int i = 0; i < 130; ++i)
        Riga(wxString::Format("%d", i + 1), "Cliente", "1");
    crvPrintoutListaDDT printout("Printout Lista DDT", nullptr, griglia);
    crvTestStampa stampa(printout);
    // No row is lost below the page: every row is printed on some page, inside it.
    ASSERT_EQ(stampa.NumeroPagine(), 3);
    int righe = 0;
    for (const crvPaginaStampata& p : stampa.Tutte())
        for (const crvTestoStampato& t : p.testi) {
            // Starting at 50, the 61st line is at 830 and still fits; a 62nd at 843 would reach
            // 853. So 130 rows need three pages.
            EXPECT_LT(t.y + 10, 850) << t.testo;
            // The customer's name equals the column heading, so the limit on y keeps the headings
            // out of the count.
            if (t.testo == "Cliente" && t.y >= 50)
                ++righe;
        }
    EXPECT_EQ(righe, 130);
    EXPECT_TRUE(stampa.Pagina(3).Contiene("Totale   130.00"));
}
