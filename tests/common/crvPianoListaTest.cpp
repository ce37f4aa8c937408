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
