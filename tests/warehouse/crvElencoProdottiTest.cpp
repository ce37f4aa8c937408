// The product list over more products than one block: what each row shows, the red
// mark and the totals come out as for a list read whole.
#include "support/crvTestAmbiente.h"
#include <algorithm>
#include "support/crvTestDatabase.h"
#include "warehouse/crvElencoProdotti.h"

class crvElencoProdottiTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        m_db = crvTest::CreaDatabase(Percorso("p.crv"));
        ASSERT_TRUE(m_db);
        // Product i: stock i - 100 (the first ones below a minimum of 0), average cost 2,
        // VAT 10; category 1 + i % 3, where category 3 is not in the tree.
        ASSERT_TRUE(m_db->EseguiScript(
            "INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Fornitore');"
            "INSERT INTO categorie VALUES (1, -1, 'Uno', '', ''), (2, -1, 'Due', '', '');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
            "INSERT INTO magazzino (id_fornitore, codice, descrizione, quantita_posseduta,"
            " quantita_minima, costo_medio, iva_perc, id_categoria, a_magazzino)"
            " SELECT 1, 'P' || i, 'Prodotto ' || substr('00' || i, -3), i - 100, 0, 2, 10,"
            " 1 + i % 3, '1' FROM n;"));
        std::vector<crvNodoCategoria> nodi;
        ASSERT_TRUE(crvAlberoCategorie::Leggi(*m_db, nodi));
        m_elenco.ImpostaCategorie(nodi);
    }
    std::unique_ptr<crvDatabase> m_db;
    crvElencoProdotti m_elenco;
};

TEST_F(crvElencoProdottiTest, RowsMarksAndTotalsAcrossBlocks) {
    crvFiltriMagazzino f;
    ASSERT_TRUE(m_elenco.Carica(*m_db, f));
    ASSERT_EQ(m_elenco.Righe(), 450);
    // Sum of (i - 100) * 2 for i = 1..450, and the same with its 10% VAT.
    EXPECT_DOUBLE_EQ(m_elenco.TotaleQuantita(), 450 * 451 / 2 - 45000);
    EXPECT_DOUBLE_EQ(m_elenco.TotaleImponibile(), 2.0 * (450 * 451 / 2 - 45000));
    EXPECT_NEAR(m_elenco.TotaleIvato(), 2.2 * (450 * 451 / 2 - 45000), 1e-6);
    for (int r : {449, 0, 98, 99, 100, 199, 200, 300}) {
        EXPECT_EQ(m_elenco.Testo(r, 0), wxString::Format("P%d", r + 1)) << r;
        EXPECT_EQ(m_elenco.IsSottoScorta(r), r + 1 < 100) << r;
        EXPECT_EQ(m_elenco.Testo(r, 9), "Si") << r;
        const int categoria = 1 + (r + 1) % 3;
        EXPECT_EQ(m_elenco.Testo(r, 8),
                  categoria == 1 ? "->Uno" : categoria == 2 ? "->Due" : "")
            << r;
    }
}

TEST_F(crvElencoProdottiTest, GroupedByCategoryFollowsTheTreeAndLeavesOutTheOthers) {
    crvFiltriMagazzino f;
    f.ordinaPerCategoria = true;
    ASSERT_TRUE(m_elenco.Carica(*m_db, f));
    // Due before Uno (the tree orders by name); category 3 is not in the tree.
    ASSERT_EQ(m_elenco.Righe(), 300);
    EXPECT_EQ(m_elenco.Testo(0, 0), "P1");   // 1 % 3 = 1: category 2
    EXPECT_EQ(m_elenco.Testo(149, 0), "P448");
    EXPECT_EQ(m_elenco.Testo(150, 0), "P3"); // category 1
    EXPECT_EQ(m_elenco.Testo(299, 8), "->Uno");
    EXPECT_EQ(m_elenco.Testo(299, 0), "P450");
    // Again, with the same tree: the same list.
    ASSERT_TRUE(m_elenco.Carica(*m_db, f));
    EXPECT_EQ(m_elenco.Righe(), 300);
    f.ordinaPerCategoria = false;
    ASSERT_TRUE(m_elenco.Carica(*m_db, f));
    EXPECT_EQ(m_elenco.Righe(), 450);
}

// "Giacenze positive" and "Giacenze negative" take a stock an earlier version stored as
// typed ("-0,5") by the number it shows, not as a text that SQLite puts above every number.
TEST_F(crvElencoProdottiTest, StockFiltersReadAStoredTextAsItsNumber) {
    ASSERT_TRUE(m_db->EseguiScript(
        "DELETE FROM magazzino;"
        "INSERT INTO magazzino (id_fornitore, codice, descrizione, quantita_posseduta,"
        " a_magazzino) VALUES (1, 'meno', 'a', '-0,5', '1'), (1, 'piu', 'b', '0,5', '1'),"
        " (1, 'punto', 'c', '-2.5', '1'), (1, 'zero', 'd', '0,0', '1'),"
        " (1, 'nullo', 'e', NULL, '1'), (1, 'numero', 'f', 3.0, '1');"));
    auto Codici = [&](bool positive, bool negative) {
        crvFiltriMagazzino f;
        f.giacenzePositive = positive;
        f.giacenzeNegative = negative;
        std::vector<wxString> codici;
        EXPECT_TRUE(m_elenco.Carica(*m_db, f));
        for (int r = 0; r < m_elenco.Righe(); ++r)
            codici.push_back(m_elenco.Testo(r, 0));
        std::sort(codici.begin(), codici.end());
        return codici;
    };
    EXPECT_EQ(Codici(true, false), (std::vector<wxString>{"numero", "piu"}));
    EXPECT_EQ(Codici(false, true), (std::vector<wxString>{"meno", "punto"}));
}
