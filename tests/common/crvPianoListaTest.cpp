#include "common/crvPianoLista.h"
#include <gtest/gtest.h>
#include <vector>

TEST(crvPianoLista, SplitsRowsIntoFullPagesAndARest) {
    crvPianoLista piano(150, 65);
    ASSERT_EQ(piano.NumeroPagine(), 3);
    const int prime[] = {0, 65, 130}, quante[] = {65, 65, 20};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(piano.PrimaRiga(p), prime[p - 1]) << p;
        EXPECT_EQ(piano.RigheDellaPagina(p), quante[p - 1]) << p;
    }
    EXPECT_TRUE(piano.UltimaPagina(3));
    EXPECT_FALSE(piano.UltimaPagina(2));
    EXPECT_EQ(piano.RigheDellaPagina(4), 0);
    EXPECT_EQ(piano.RigheDellaPagina(0), 0);
}

TEST(crvPianoLista, PageCounts) {
    struct Caso {
        int righe, perPagina, coda, capienza;
        bool sempre;
        int pagine;
    };
    const std::vector<Caso> casi = {
        {0, 65, 0, 0, false, 0},    {0, 65, 3, 68, true, 1},  {1, 65, 0, 0, false, 1},
        {65, 65, 0, 0, false, 1},   {66, 65, 0, 0, false, 2}, {130, 65, 3, 68, false, 2},
        {131, 65, 3, 68, false, 3}, // room for the totals under a full page
        {65, 65, 3, 66, false, 2},  // no room: the totals get a page of their own
        {64, 65, 2, 66, false, 1},
    };
    for (const Caso& c : casi) {
        crvPianoLista piano(c.righe, c.perPagina, c.coda, c.capienza, c.sempre);
        EXPECT_EQ(piano.NumeroPagine(), c.pagine) << c.righe << " rows, " << c.perPagina;
    }
    crvPianoLista soloTotali(65, 65, 3, 66);
    EXPECT_EQ(soloTotali.RigheDellaPagina(2), 0);
    EXPECT_EQ(soloTotali.PrimaRiga(2), 65);
}

TEST(crvPianoLista, FooterText) {
    EXPECT_EQ(crvPianoLista::TestoPagina(2, 3), "Pag. 2/3");
    EXPECT_EQ(crvPianoLista::TestoPagina(1, 12, "pag. "), "pag. 1/12");
}

// Rows of several lines fill a page's line places; a row that does not fit in what is
// left starts the next page; the tail needs room under the last page's lines.
TEST(crvPianoLista, RowsOfSeveralLines) {
    struct Caso {
        std::vector<int> linee;
        int perPagina, coda, capienza;
        std::vector<int> prime;     // first row of each page
        std::vector<int> lineePagina;
        std::vector<int> lineaRiga; // line place of each row on its page
    };
    const std::vector<Caso> casi = {
        {{1, 3, 1, 2}, 5, 0, 0, {0, 3}, {5, 2}, {0, 1, 4, 0}},
        {{2, 2, 1}, 5, 0, 0, {0}, {5}, {0, 2, 4}},
        {{0, 1}, 5, 0, 0, {0}, {2}, {0, 1}}, // an empty text still takes its line
        {{7, 1}, 5, 0, 0, {0, 1}, {7, 1}, {0, 0}}, // longer than a page: alone on it
        {{2, 2}, 5, 2, 6, {0}, {4}, {0, 2}},
        {{2, 3}, 5, 2, 6, {0, 2}, {5, 0}, {0, 2}}, // the totals on a page of their own
    };
    for (size_t i = 0; i < casi.size(); ++i) {
        const Caso& c = casi[i];
        crvPianoLista piano(c.linee, c.perPagina, c.coda, c.capienza);
        ASSERT_EQ(piano.NumeroPagine(), int(c.prime.size())) << i;
        for (int p = 1; p <= piano.NumeroPagine(); ++p) {
            EXPECT_EQ(piano.PrimaRiga(p), c.prime[size_t(p - 1)]) << i << " page " << p;
            EXPECT_EQ(piano.LineeDellaPagina(p), c.lineePagina[size_t(p - 1)]) << i << " page " << p;
        }
        int righe = 0;
        for (int p = 1; p <= piano.NumeroPagine(); ++p)
            righe += piano.RigheDellaPagina(p);
        EXPECT_EQ(righe, int(c.linee.size())) << i;
        for (size_t r = 0; r < c.linee.size(); ++r)
            EXPECT_EQ(piano.LineaRiga(int(r)), c.lineaRiga[r]) << i << " row " << r;
    }
}
