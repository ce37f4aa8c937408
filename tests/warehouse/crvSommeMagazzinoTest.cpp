// The warehouse lists' totals over stock values that an older file holds with more
// decimals than cents: each total is the sum of the amounts its rows show, on screen and
// on paper.
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelVisualizzaListaMagazzino.h"
#include "warehouse/crvTestMagazzino.h"

namespace {
class crvSommeMagazzinoTest : public crvTestPanelMagazzino {
protected:
    // Two products of one unit at 0.945 with 22% VAT: each is worth 0.95, 1.15 with its
    // VAT, 0.95 at purchase cost; stored, they add to 1.89, 2.3058 and 1.89.
    void DueProdotti() {
        const long long f = Fornitore("Rossi srl");
        for (const char* codice : {"A1", "A2"})
            Prodotto({{"id_fornitore", f},
                      {"codice", codice},
                      {"quantita_posseduta", 1.0},
                      {"costo_medio", 0.945},
                      {"costo_acquisto", 0.945},
                      {"iva_perc", 22.0}});
    }
};
} // namespace

TEST_F(crvSommeMagazzinoTest, ProductListFooterAndInventoryAddTheRowsAmounts) {
    DueProdotti();
    crvPanelMagazzino* lista = ApriLista();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 2);
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    1.90");
    EXPECT_EQ(lista->TestoTotale(1), "Totale    2.30");
    // The stock is a quantity, added as it is.
    EXPECT_EQ(lista->TestoTotale(2), "Quantita'    2.00");

    const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
        [&] {
            Premi(crvPanelMagazzino::ID_STAMPA_LISTA);
            return true;
        },
        Percorso("inventario.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    const crvPaginaPdf& p = pagine[0];
    // Each row prints its unit cost and its value as 0.95: the totals are their sums.
    EXPECT_EQ(p.Volte("0.95"), 4) << p.Testo();
    EXPECT_TRUE(p.Contiene("Totale 1.90")) << p.Testo();
    EXPECT_TRUE(p.Contiene("Totale ivato 2.30")) << p.Testo();
}

TEST_F(crvSommeMagazzinoTest, SupplierViewTotalsAddTheRowsAmounts) {
    DueProdotti();
    ApriLista();
    Premi(crvPanelMagazzino::ID_VISUALIZZA_LISTA);
    crvPanelVisualizzaListaMagazzino* p = m_frame->m_panelVisualizzaListaMagazzino;
    ASSERT_TRUE(p);
    wxGrid* g = p->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, crvPanelVisualizzaListaMagazzino::COL_COSTO_TOTALE,
                                          Cartella()),
                  "0.95")
            << r;
    // One supplier: its total and the whole list's stand side by side and agree.
    EXPECT_EQ(p->TestoTotaleFornitore(), "Totale fornitore: 1.9");
    EXPECT_EQ(p->TestoTotaleLista(), "Totale lista: 1.9");
    Premi(crvPanelVisualizzaListaMagazzino::ID_AGGIORNA);
    EXPECT_EQ(p->TestoTotaleFornitore(), "Totale fornitore: 1.9");
}

// Costs an older file keeps as texts with a comma, off the cent or NULL are read as the
// numbers they show before they are multiplied: "12,50" for two units is 25.00 (not the
// 24 of SQLite's own reading), in the rows, the totals and the supplier view.
TEST_F(crvSommeMagazzinoTest, StoredCostsAreReadAsTheNumbersTheyShow) {
    const long long f = Fornitore("Rossi srl");
    // Below its minimum stock, drawn red.
    Prodotto({{"id_fornitore", f},
              {"codice", "A1"},
              {"quantita_posseduta", "2"},
              {"quantita_minima", 5.0},
              {"costo_medio", "12,50"},
              {"costo_acquisto", "12,50"},
              {"iva_perc", 22.0}});
    Prodotto({{"id_fornitore", f},
              {"codice", "A2"},
              {"quantita_posseduta", 1.0},
              {"costo_medio", 12.495},
              {"costo_acquisto", "12,495"},
              {"iva_perc", 22.0}});
    Prodotto({{"id_fornitore", f},
              {"codice", "A3"},
              {"quantita_posseduta", 1.0},
              {"costo_medio", crvValore()},
              {"costo_acquisto", crvValore()},
              {"iva_perc", 22.0}});
    crvPanelMagazzino* lista = ApriLista();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 3);
    // Each cost with two decimals, as on paper, on a red row too: 25.00 and 12.50; 30.50
    // and 15.24 with their VAT; their totals add the cells.
    const char* const celle[][4] = {{"A1", "12.50", "25.00", "30.50"},
                                    {"A2", "12.50", "12.50", "15.24"},
                                    {"A3", "", "", ""}};
    for (int r = 0; r < 3; ++r) {
        const wxString codice = lista->Griglia()->GetCellValue(r, 0);
        for (const auto& c : celle)
            if (codice == c[0]) {
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(crvTest::TestoDisegnato(lista->Griglia(), r, 5 + k, Cartella()),
                              c[k + 1])
                        << codice << " " << 5 + k;
            }
    }
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    37.50");
    EXPECT_EQ(lista->TestoTotale(1), "Totale    45.74");
    EXPECT_EQ(lista->TestoTotale(2), "Quantita'    4.00");

    Premi(crvPanelMagazzino::ID_VISUALIZZA_LISTA);
    crvPanelVisualizzaListaMagazzino* p = m_frame->m_panelVisualizzaListaMagazzino;
    ASSERT_TRUE(p);
    wxGrid* g = p->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 3);
    const char* const costi[][2] = {{"12.50", "25.00"}, {"12.50", "12.50"}, {"", ""}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(
            crvTest::TestoDisegnato(g, r, crvPanelVisualizzaListaMagazzino::COL_COSTO, Cartella()),
            costi[r][0]);
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, crvPanelVisualizzaListaMagazzino::COL_COSTO_TOTALE,
                                          Cartella()),
                  costi[r][1]);
    }
    EXPECT_EQ(p->TestoTotaleFornitore(), "Totale fornitore: 37.5");
    EXPECT_EQ(p->TestoTotaleLista(), "Totale lista: 37.5");
}
