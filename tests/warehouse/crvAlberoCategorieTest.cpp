/*
 * Checks how category rows become a flat, depth-first list of nodes, first from rows built in
 * memory and then from the database table. Descrivi turns a list into one string of paths, so a
 * single comparison covers order, nesting and missing nodes.
 */
#include "warehouse/crvAlberoCategorie.h"
#include "warehouse/crvTestMagazzino.h"

namespace {
wxString Descrivi(const std::vector<crvNodoCategoria>& nodi) {
    wxString s;
    for (size_t i = 0; i < nodi.size(); ++i)
        s += (s.empty() ? "" : " ") + crvAlberoCategorie::Percorso(nodi, static_cast<int>(i));
    return s;
}
using crvAlberoCategorieTest = crvTestMagazzino;
} // namespace

TEST(crvAlberoCategorie, DepthFirstWithEachLevelInNameOrder) {
    // Input already in name order, as the query gives it.
    std::vector<crvCategoria> righe = {
        {"3", "1", "Bianchi"}, {"5", "-1", "Liquori"}, {"4", "1", "Rossi"},
        {"6", "4", "Toscana"}, {"1", "-1", "Vini"},
    };
    auto nodi = crvAlberoCategorie::Ordina(righe);
    EXPECT_EQ(Descrivi(nodi),
              "->Liquori ->Vini ->Vini->Bianchi ->Vini->Rossi ->Vini->Rossi->Toscana");
    ASSERT_EQ(nodi.size(), 5u);
    EXPECT_EQ(nodi[0].padre, -1);
    // padre is a position in the result, not an id: Bianchi, at 2, points to Vini, at 1, and a
    // top-level node has -1.
    EXPECT_EQ(nodi[2].padre, 1);
    EXPECT_EQ(nodi[4].id, "6");
}

TEST(crvAlberoCategorie, DamagedLinksNeitherLoopNorRepeat) {
    std::vector<crvCategoria> righe = {
        {"7", "8", "A ciclo"},        {"8", "7", "B ciclo"}, // a cycle cut off from the top
        {"9", "9", "Se stessa"},                             // its own parent
        {"-1", "-1", "Radice finta"},                        // an id that names the top level
        {"2", "-1", "Vini"},          {"3", "2", "Rossi"},
        {"10", "42", "Orfana"}, // parent missing
    };
    auto nodi = crvAlberoCategorie::Ordina(righe);
    // Only rows reached from the top level come out: 7 and 8 lead only to each other, 9 to itself,
    // and 42 does not exist. The row with id -1 is listed once, and Vini is not repeated below it
    // although its parent is also -1.
    EXPECT_EQ(Descrivi(nodi), "->Radice finta ->Vini ->Vini->Rossi");
}

TEST_F(crvAlberoCategorieTest, ReadsTheTableInOneQuery) {
    long long vini = Categoria("Vini");
    Categoria("Rossi", vini);
    Categoria("Bianchi", vini);
    Categoria("Acque");
    std::vector<crvNodoCategoria> nodi;
    ASSERT_TRUE(crvAlberoCategorie::Leggi(*m_db, nodi));
    EXPECT_EQ(Descrivi(nodi), "->Acque ->Vini ->Vini->Bianchi ->Vini->Rossi");

    // A cycle reachable through the stored rows.
    ASSERT_TRUE(m_db->Esegui("INSERT INTO categorie VALUES (-1,-1,'Giro','','')"));
    ASSERT_TRUE(crvAlberoCategorie::Leggi(*m_db, nodi));
    // The four categories plus Giro. The vector still held the earlier nodes, so 5 also shows that
    // Leggi replaces its content instead of adding to it.
    EXPECT_EQ(nodi.size(), 5u);

    // Without the table the query fails. The vector holds five nodes at this point, so finding it
    // empty proves that a failed read leaves no old tree behind.
    ASSERT_TRUE(m_db->Esegui("DROP TABLE categorie"));
    EXPECT_FALSE(crvAlberoCategorie::Leggi(*m_db, nodi));
    EXPECT_TRUE(nodi.empty());
}
