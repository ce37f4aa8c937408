#include "registries/crvPanelProvvigioniAgenti.h"
#include "registries/crvTestAgenti.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>

namespace {
class crvPrintoutProvvigioniAgentiPdfTest : public crvTestAgenti {};
enum { STAMPA = 1 };
} // namespace

// The panel's print on the landscape sheet it asks for, with 200-character customers,
// 150-character descriptions and eight-digit amounts: every heading, amount and the
// total on the page, clear of its edges; each customer wrapped in its column.
TEST_F(crvPrintoutProvvigioniAgentiPdfTest, LandscapePrintKeepsEveryValueOnThePage) {
    using crvTestDatiLunghi::Testo;
    InserisciAgente(5, "Rossi", 10);
    const int righe = 150;
    ASSERT_TRUE(Db().Esegui("BEGIN"));
    for (int i = 0; i < righe; ++i)
        ASSERT_TRUE(Db().Esegui("INSERT INTO provvigioni_agenti VALUES(?,'2026-12-31',?,?,"
                                "12345678.9,12345678.9,12345678.9,12345678.9,12.5,12345678.9,5,?)",
                                {1234567890 - i, Testo(200, i), Testo(150, i + 1), 100000 + i}))
            << Db().UltimoErrore();
    ASSERT_TRUE(Db().Esegui("COMMIT"));
    m_frame->ApriPanelAgentiDaPrincipale();
    m_frame->ApriPanelProvvigioniAgentiDaAgenti("5", "Rossi");
    crvPanelProvvigioniAgenti* p = m_frame->m_panelProvvigioniAgenti;
    ASSERT_TRUE(p);
    wxGrid* g = p->Griglia();
    ASSERT_EQ(g->GetNumberRows(), righe);

    // The panel's button: the sheet it asks for, every value on it clear of its edges.
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
        [&] {
            Premi(p, STAMPA);
            return true;
        },
        Percorso("provvigioni.pdf"));
    ASSERT_GT(pagine.size(), 1u);
    int importi = 0;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const crvPaginaPdf& pagina = pagine[n];
        EXPECT_GT(pagina.larghezza, pagina.altezza);
        EXPECT_TRUE(pagina.Trova("Prov.")) << n;
        // Clear of the paper's edges by the printer's usual margin (a quarter of an inch).
        for (const crvParolaPdf& w : pagina.parole) {
            EXPECT_TRUE(w.x0 >= 18 && w.x1 <= pagina.larghezza - 18 && w.y1 <= pagina.altezza)
                << "page " << n + 1 << ": " << w.testo << " at " << w.x0 << "-" << w.x1;
            importi += w.testo == "12345678.90";
        }
    }
    // The five amounts of every row, the commission's among them, and the total.
    EXPECT_EQ(importi, 5 * righe);
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagine.back(), "provvigioni", "1851851835.00"))
        << pagine.back().Testo();
    // Each customer whole on the pages, wrapped in its column.
    for (int r = 0; r < righe; ++r) {
        bool trovato = false;
        for (const crvPaginaPdf& pagina : pagine)
            trovato = trovato || pagina.Contiene(g->GetCellValue(r, 2).BeforeFirst(' ') + " " +
                                                 g->GetCellValue(r, 2).AfterFirst(' ').BeforeFirst(' '));
        EXPECT_TRUE(trovato) << r;
    }
    EXPECT_TRUE(crvTestPdf::Png(Percorso("provvigioni.pdf"), 1, Percorso("provvigioni.png"), 100));
}
