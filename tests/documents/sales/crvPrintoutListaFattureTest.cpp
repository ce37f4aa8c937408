/*
 * Checks the printed invoice list for page breaks, sums and the position of the totals. The
 * fixture owns a frame holding a seven-column grid; Righe fills it with identical amounts so that
 * the expected sums are plain multiplications. Each test builds a printout on that grid, wraps it
 * in a crvTestStampa and searches the drawn pages for texts and coordinates. A new printout is
 * built whenever the rows change.
 */
#include "documents/sales/crvPrintoutListaFatture.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestStampa.h"
#include <wx/frame.h>
#include <wx/grid.h>

class crvPrintoutListaFattureTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        finestra = new wxFrame(nullptr, wxID_ANY, "lista");
        griglia = new wxGrid(finestra, wxID_ANY);
        griglia->CreateGrid(0, 7);
    }
    void TearDown() override {
        // The frame is the grid's parent, so destroying it disposes of the grid too; a separate
        // delete would free it twice.
        finestra->Destroy();
        crvTestAmbiente::TearDown();
    }
    // Expects an empty grid: values go to rows 0 to n - 1, so a second call would rewrite the
    // first rows and leave the new ones blank.
    void Righe(int n) {
        griglia->AppendRows(n);
        for (int r = 0; r < n; ++r) {
            griglia->SetCellValue(r, 0, wxString::Format("%d", r + 1));
            griglia->SetCellValue(r, 1, "2024");
            griglia->SetCellValue(r, 2, "Cliente con un nome lungo");
            griglia->SetCellValue(r, 3, "07/03/2024");
            griglia->SetCellValue(r, 5, "10.5");
            griglia->SetCellValue(r, 6, "2");
        }
    }
    wxFrame* finestra = nullptr;
    wxGrid* griglia = nullptr;
};

TEST_F(crvPrintoutListaFattureTest, SessantacinqueRighePerPaginaETotaliInFondo) {
    Righe(131);
    crvPrintoutListaFatture printout("Printout Lista Fattura", griglia);
    crvTestStampa stampa(printout);
    // 131 rows are 65 + 65 + 1, so the third page holds a single row.
    ASSERT_EQ(stampa.NumeroPagine(), 3);
    crvPaginaStampata p1 = stampa.Pagina(1), p3 = stampa.Pagina(3);
    EXPECT_TRUE(p1.Contiene("Numero"));
    EXPECT_TRUE(p1.Contiene("Pag. 1/3"));
    EXPECT_FALSE(p1.TrovaInizio("Totale"));
    EXPECT_EQ(p3.TrovaTutti("10.50").size(), 1u);
    // 131 * 10.5 = 1375.50 and 131 * 2 = 262.00, which leaves 1113.50.
    const crvTestoStampato* totale = p3.Trova("Totale   1375.50");
    const crvTestoStampato* saldato = p3.Trova("Saldato   262.00");
    const crvTestoStampato* resto = p3.Trova("Da saldare   1113.50");
    ASSERT_TRUE(totale && saldato && resto) << p3.Elenco();
    EXPECT_EQ(totale->y, 72);
    EXPECT_EQ(saldato->y, 72);
    EXPECT_EQ(resto->y, 83);
    EXPECT_EQ(totale->Destra(), 455);
    EXPECT_EQ(p3.Trova("Pag. 3/3")->y, 800);

    // The totals are those of the list even when the last page is drawn alone.
    crvPrintoutListaFatture sola("Printout Lista Fattura", griglia);
    crvTestStampa soloUltima(sola);
    EXPECT_TRUE(soloUltima.Pagina(3).Contiene("Totale   1375.50"));
}

TEST_F(crvPrintoutListaFattureTest, PaginaPienaEListaVuota) {
    crvPrintoutListaFatture vuota("Printout Lista Fattura", griglia);
    EXPECT_EQ(crvTestStampa(vuota).NumeroPagine(), 0);
    Righe(65);
    crvPrintoutListaFatture piena("Printout Lista Fattura", griglia);
    crvTestStampa stampa(piena);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    ASSERT_TRUE(p.TrovaInizio("Totale"));
    // 64 more rows than on the last page of the other test push the totals down by 64 * 11 = 704,
    // from 72 to 776.
    EXPECT_EQ(p.TrovaInizio("Totale")->y, 776);
    EXPECT_EQ(p.TrovaInizio("Da saldare")->y, 787);
}
