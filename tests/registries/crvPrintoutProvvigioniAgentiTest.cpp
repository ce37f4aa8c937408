/*
 * Checks the printed table of agents' commissions: headings, alignment, number formatting, the
 * total and the page breaks. A bare grid in a hidden frame is filled by hand and passed to the
 * printout with no parent window, so neither database nor panel is involved. crvTestStampa draws
 * the pages, and the tests compare the position, size and wording of the printed texts. The
 * expected heights all follow from a first row at 50 and a step of 13.
 */
#include "registries/crvPrintoutProvvigioniAgenti.h"
#include "support/crvTestStampa.h"
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/utils.h>
#include <memory>

class crvPrintoutProvvigioniAgentiTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_finestra = new wxFrame(nullptr, wxID_ANY, "prova");
        m_griglia = new wxGrid(m_finestra, wxID_ANY);
        // Ten columns, one for each printed heading, and no rows: the empty-grid test uses it as
        // it stands.
        m_griglia->CreateGrid(0, 10);
    }
    // The grid is a child of the frame and goes with it, so it must not be deleted separately.
    void TearDown() override { m_finestra->Destroy(); }
    // n rows, the commission of row i being `provvigione`.
    void Righe(int n, const wxString& provvigione = "1") {
        // Rows are appended but filled from row 0, so the grid must be empty beforehand. The
        // columns not set here stay blank: amounts then print as 0.00, while the date and the
        // description print nothing.
        m_griglia->AppendRows(n);
        for (int r = 0; r < n; ++r) {
            m_griglia->SetCellValue(r, 0, wxString::Format("%d", r + 1));
            m_griglia->SetCellValue(r, 2, wxString::Format("Cliente %d", r + 1));
            m_griglia->SetCellValue(r, 9, provvigione);
        }
    }
    wxFrame* m_finestra = nullptr;
    wxGrid* m_griglia = nullptr;
};

TEST_F(crvPrintoutProvvigioniAgentiTest, AnEmptyGridPrintsTheHeadingsAndAZeroTotal) {
    crvPrintoutProvvigioniAgenti printout("Printout provvigioni agenti", nullptr, m_griglia);
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    ASSERT_TRUE(p.riuscita);
    const struct {
        const char* testo;
        int da, a;
    } titoli[] = {{"Cod.", 20, 60},         {"Data contratto", 60, 120},
                  {"Cliente", 120, 350},    {"Descrizione", 350, 510},
                  {"Imponibile", 510, 570}, {"Spese tecniche", 570, 630},
                  {"Sconti", 630, 690},     {"Tot.netto", 690, 750},
                  {"%", 750, 790},          {"Prov.", 790, 850}};
    for (const auto& t : titoli) {
        const crvTestoStampato* s = p.Trova(t.testo);
        ASSERT_TRUE(s) << t.testo << p.Elenco();
        // Centred between the column's edges with integer division: in the box from 20 to 60, a
        // text 15 wide starts at 20 + 25 / 2 = 32.
        EXPECT_EQ(s->x, t.da + (t.a - t.da - s->larghezza) / 2) << t.testo;
        EXPECT_TRUE(s->grassetto);
        // A heading wider than its box is made smaller to fit it.
        EXPECT_LE(s->punti, 8);
    }
    const crvTestoStampato* totale = p.Trova("Totale provvigioni  0.00");
    ASSERT_TRUE(totale) << p.Elenco();
    // Right-aligned 5 units inside the last column, which ends at 850, in line with the
    // commissions above it.
    EXPECT_EQ(totale->Destra(), 845);
    // The total leaves one blank line after the rows: with n rows on the page it stands at 50 + 13
    // * (n + 1), so at 63 with none.
    EXPECT_EQ(totale->y, 63);
}

// The total adds the commissions as their rows print them: 1.004 twice prints 1.00 and
// 1.00, and totals 2.00.
TEST_F(crvPrintoutProvvigioniAgentiTest, AmountsAreReadAsNumbersAndSummedAsPrinted) {
    // Adding the raw values would give 2.008, printed as 2.01; only rounding each row first gives
    // 2.00.
    Righe(2, "1.004");
    m_griglia->SetCellValue(0, 8, "12.5");
    m_griglia->SetCellValue(1, 8, "7.25abc");
    crvPrintoutProvvigioniAgenti printout("Printout provvigioni agenti", nullptr, m_griglia);
    crvTestStampa stampa(printout);
    crvPaginaStampata p = stampa.Pagina(1);
    wxString cartella;
    if (wxGetEnv("CORVANE_PNG", &cartella))
        stampa.SalvaPng(1, cartella + "/provvigioni_agenti.png");
    std::vector<const crvTestoStampato*> riga = p.TestiA(50);
    // Blank cells leave no text, so the indexes below skip them: riga[2] is grid column 4 and
    // riga[6] is column 8, the percentage.
    ASSERT_EQ(riga.size(), 8u) << p.Elenco(); // empty date and description print nothing
    EXPECT_EQ(riga[0]->testo, "1");
    EXPECT_EQ(riga[0]->Destra(), 55);
    EXPECT_EQ(riga[1]->testo, "Cliente 1");
    EXPECT_EQ(riga[1]->x, 125);
    EXPECT_EQ(riga[2]->testo, "0.00"); // empty taxable
    EXPECT_EQ(riga[2]->Destra(), 565);
    EXPECT_EQ(riga[6]->testo, "12.50");
    EXPECT_EQ(riga[6]->Destra(), 785);
    EXPECT_FALSE(riga[1]->grassetto);
    // Second row: the leading number of "7.25abc" is kept and the letters after it are dropped.
    EXPECT_EQ(p.TestiA(63)[6]->testo, "7.25");
    EXPECT_EQ(p.Trova("1.00")->Destra(), 845);
    const crvTestoStampato* totale = p.Trova("Totale provvigioni  2.00");
    ASSERT_TRUE(totale) << p.Elenco();
    EXPECT_EQ(totale->y, 63 + 13 * 2);
}

TEST_F(crvPrintoutProvvigioniAgentiTest, RowsThatDoNotFitGoOnFurtherPages) {
    // Rows, pages, and rows on the last page. A line must end by 850, so a page holds 61 rows, the
    // last at 830. The total needs a blank line as well: after 59 rows it stands at 830 and fits,
    // after 60 it would stand at 843 and end at 856, so it moves alone to a new page. 70 rows
    // leave 9 for page 2, and 122 fill two pages exactly, with the total alone on the third.
    const struct {
        int righe;
        int pagine;
        int righeUltima;
    } casi[] = {{59, 1, 59}, {60, 2, 0}, {61, 2, 0}, {70, 2, 9}, {122, 3, 0}};
    for (const auto& caso : casi) {
        // The same grid serves every case, so the rows of the previous one are removed before
        // filling it again.
        if (m_griglia->GetNumberRows() > 0)
            m_griglia->DeleteRows(0, m_griglia->GetNumberRows());
        Righe(caso.righe);
        crvPrintoutProvvigioniAgenti printout("Printout provvigioni agenti", nullptr, m_griglia);
        crvTestStampa stampa(printout);
        ASSERT_EQ(stampa.NumeroPagine(), caso.pagine) << caso.righe;
        int stampate = 0;
        for (int n = 1; n <= caso.pagine; ++n) {
            crvPaginaStampata p = stampa.Pagina(n);
            EXPECT_TRUE(p.Contiene("Cliente")) << n; // headings on every page
            for (const crvTestoStampato& t : p.testi) {
                // The trailing space keeps the "Cliente" heading out of the count.
                if (t.testo.StartsWith("Cliente "))
                    ++stampate;
                EXPECT_LE(t.y + 13, 850) << t.testo;
            }
            // Each commission is 1, so the total equals the number of rows; it must appear on the
            // last page and on no other.
            EXPECT_EQ(p.Contiene(wxString::Format("Totale provvigioni  %d.00", caso.righe)),
                      n == caso.pagine)
                << caso.righe << " page " << n;
        }
        EXPECT_EQ(stampate, caso.righe);
        crvPaginaStampata ultima = stampa.Pagina(caso.pagine);
        const crvTestoStampato* totale =
            ultima.Trova(wxString::Format("Totale provvigioni  %d.00", caso.righe));
        ASSERT_TRUE(totale);
        EXPECT_EQ(totale->y, 63 + 13 * caso.righeUltima);
    }
}
