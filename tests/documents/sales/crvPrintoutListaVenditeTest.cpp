/*
 * Checks the printed sale list: which grid columns reach the paper, where they are aligned, how
 * rows split into pages and what the totals add up to. The fixture starts from an eight-column
 * grid without rows, and Riga appends one sale at a time with a chosen total and settled amount.
 * The printout reads that grid, and crvTestStampa draws single pages on request, so a page can be
 * examined alone or more than once.
 */
#include "documents/sales/crvPrintoutListaVendite.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestStampa.h"
#include <wx/grid.h>

class crvPrintoutListaVenditeTest : public crvTestFinestra {
protected:
    void SetUp() override {
        crvTestFinestra::SetUp();
        griglia = new wxGrid(m_pannello, wxID_ANY);
        griglia->CreateGrid(0, 8);
    }
    // A row as the sale list fills it: the database's texts.
    void Riga(int numero, const wxString& totale, const wxString& saldato) {
        griglia->AppendRows(1);
        int r = griglia->GetNumberRows() - 1;
        // Columns 4 and 7 hold amounts that must not be printed; giving them values different from
        // the total makes a wrong column show up in the checks.
        const wxString celle[] = {wxString::Format("%d", numero), "2026", "Rossi l'ottico",
                                  "05/03/2026", "100.0", totale, saldato, "58.8"};
        for (int c = 0; c < 8; ++c)
            griglia->SetCellValue(r, c, celle[c]);
    }
    wxGrid* griglia = nullptr;
};

TEST_F(crvPrintoutListaVenditeTest, SeiColonneSessantacinqueRigheEITotaliDiTuttaLaLista) {
    for (int n = 1; n <= 66; ++n)
        Riga(n, "132.0", n <= 10 ? "100" : "");
    crvPrintoutListaVendite printout("Printout Lista Vendite", nullptr, griglia);
    crvTestStampa stampa(printout);
    // 66 rows are one more than a page takes, so page 2 holds just the last one.
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1);
    for (const char* t : {"Numero", "Anno", "Cliente", "Data", "Importo", "Saldato"})
        EXPECT_TRUE(p1.Trova(t)) << t;
    std::vector<const crvTestoStampato*> r0 = p1.TestiA(50);
    // Six texts for eight cells: the fifth is the total from grid column 5, not the 100.0 of
    // column 4.
    ASSERT_EQ(r0.size(), 6u) << p1.Elenco();
    EXPECT_EQ(r0[0]->Destra(), 55);
    EXPECT_EQ(r0[2]->x, 105);
    EXPECT_EQ(r0[4]->testo, "132.00");
    EXPECT_EQ(r0[4]->Destra(), 455);
    EXPECT_EQ(r0[5]->testo, "100.00");
    EXPECT_EQ(r0[5]->Destra(), 515);
    // The 65th row, at 50 + 64 * 11 = 754, is still complete.
    EXPECT_EQ(p1.TestiA(50 + 64 * 11).size(), 6u);
    EXPECT_FALSE(p1.TrovaInizio("Totale"));
    EXPECT_TRUE(p1.Contiene("Pag. 1/2"));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("lista_vendite.png")));

    // The last page alone, drawn twice: its totals are those of every row.
    for (int volta = 0; volta < 2; ++volta) {
        crvPaginaStampata p2 = stampa.Pagina(2);
        EXPECT_TRUE(p2.Contiene("Pag. 2/2"));
        // 66 * 132 = 8712, of which 10 * 100 is settled. A sum carried over from one drawing to
        // the next would give 17424.00 on the second pass.
        const crvTestoStampato* totale = p2.Trova("Totale   8712.00");
        ASSERT_TRUE(totale) << p2.Elenco();
        EXPECT_TRUE(totale->grassetto);
        EXPECT_EQ(totale->Destra(), 455);
        EXPECT_EQ(totale->y, 50 + 11 + 11); // one row, an empty line, the totals
        const crvTestoStampato* saldato = p2.Trova("Saldato   1000.00");
        ASSERT_TRUE(saldato);
        EXPECT_EQ(saldato->Destra(), 515);
        EXPECT_EQ(saldato->y, totale->y);
        const crvTestoStampato* resto = p2.Trova("Da saldare   7712.00");
        ASSERT_TRUE(resto);
        EXPECT_EQ(resto->y, totale->y + 11);
    }
}

TEST_F(crvPrintoutListaVenditeTest, UnaListaVuotaNonHaPagine) {
    crvPrintoutListaVendite printout("Printout Lista Vendite", nullptr, griglia);
    crvTestStampa stampa(printout);
    EXPECT_EQ(stampa.NumeroPagine(), 0);
}

TEST_F(crvPrintoutListaVenditeTest, ImportiCheNonSonoNumeriContanoZero) {
    Riga(1, "abc", "");
    // 1e400 is beyond the range of a double, so it counts as zero like plain text does, instead of
    // turning the sum into infinity.
    Riga(2, "1234.5", "1e400");
    crvPrintoutListaVendite printout("Printout Lista Vendite", nullptr, griglia);
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    EXPECT_TRUE(p.Contiene("0.00"));
    EXPECT_TRUE(p.Contiene("1234.50"));
    EXPECT_TRUE(p.Contiene("Totale   1234.50")) << p.Elenco();
    EXPECT_TRUE(p.Contiene("Saldato   0.00"));
}
