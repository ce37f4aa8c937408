#include "documents/crvPianoRigheDocumento.h"
#include <gtest/gtest.h>

namespace {
crvPianoRigheDocumento Piano(std::vector<int> linee, int coda = 0) {
    return crvPianoRigheDocumento(linee, coda, crvPianoRigheDocumento::Geometria());
}
} // namespace

TEST(crvPianoRigheDocumento, VentiRigheDiUnaLineaPerPagina) {
    struct {
        int righe, pagine, primaUltima;
    } casi[] = {{20, 1, 0}, {21, 2, 20}, {40, 2, 20}, {41, 3, 40}};
    for (auto& c : casi) {
        crvPianoRigheDocumento p = Piano(std::vector<int>(c.righe, 1));
        EXPECT_EQ(p.NumeroPagine(), c.pagine) << c.righe;
        EXPECT_EQ(p.PrimaRiga(c.pagine), c.primaUltima) << c.righe;
        EXPECT_EQ(p.UltimaRiga(c.pagine), c.righe - 1) << c.righe;
    }
    crvPianoRigheDocumento p = Piano(std::vector<int>(21, 1));
    EXPECT_EQ(p.UltimaRiga(1), 19);
    EXPECT_EQ(p.YRiga(0), 240);
    EXPECT_EQ(p.YRiga(19), 240 + 19 * 16);
    EXPECT_EQ(p.YRiga(20), 240); // the first row of page 2 starts at the top again
}

TEST(crvPianoRigheDocumento, RigheSuPiuLineeNonPassanoIlFondoDellaTabella) {
    std::vector<int> linee;
    for (int i = 0; i < 200; ++i)
        linee.push_back(1 + i % 4);
    crvPianoRigheDocumento p = Piano(linee, 3);
    crvPianoRigheDocumento::Geometria g;
    int righeViste = 0;
    for (int pg = 1; pg <= p.NumeroPagine(); ++pg) {
        for (int i = p.PrimaRiga(pg); i <= p.UltimaRiga(pg); ++i, ++righeViste) {
            EXPECT_LE(p.YRiga(i) + 10 * (linee[i] - 1), g.limiteRighe) << i;
            EXPECT_EQ(i, righeViste); // every row once, in order
        }
    }
    EXPECT_EQ(righeViste, 200);
    EXPECT_LE(p.YCoda() + 20, g.limiteCoda);
}

TEST(crvPianoRigheDocumento, TestoFinaleSenzaRigheOInUnaPaginaPropria) {
    crvPianoRigheDocumento vuota = Piano({}, 2);
    EXPECT_EQ(vuota.NumeroPagine(), 1);
    EXPECT_EQ(vuota.UltimaRiga(1), -1);
    EXPECT_EQ(vuota.YCoda(), 240);

    // After 20 rows there is room for 3 lines of text but not for 5.
    EXPECT_EQ(Piano(std::vector<int>(20, 1), 3).NumeroPagine(), 1);
    crvPianoRigheDocumento lunga = Piano(std::vector<int>(20, 1), 5);
    ASSERT_EQ(lunga.NumeroPagine(), 2);
    EXPECT_EQ(lunga.UltimaRiga(2), -1);
    EXPECT_EQ(lunga.YCoda(), 240);

    // A row taller than a page still gets its own page.
    crvPianoRigheDocumento alta = Piano({1, 60, 1});
    ASSERT_EQ(alta.NumeroPagine(), 3);
    EXPECT_EQ(alta.PrimaRiga(2), 1);
    EXPECT_EQ(alta.UltimaRiga(2), 1);
}

// An added text longer than a page of its own holds starts on a page of its own and goes
// on over further pages, each from the top, every line once and none below the text's
// limit; one that fits under the rows stays there.
TEST(crvPianoRigheDocumento, TestoFinalePiuLungoDiUnaPaginaProsegue) {
    crvPianoRigheDocumento::Geometria g;
    crvPianoRigheDocumento sotto = Piano(std::vector<int>(20, 1), 3);
    ASSERT_EQ(sotto.NumeroPagine(), 1);
    EXPECT_EQ(sotto.LineeCoda(1), 3);
    EXPECT_EQ(sotto.YCoda(1), sotto.YCoda());

    // A page from the top holds 36 lines of text.
    crvPianoRigheDocumento lunga = Piano(std::vector<int>(20, 1), 60);
    ASSERT_EQ(lunga.NumeroPagine(), 3);
    const int attese[][3] = {{0, 0}, {0, 36, 240}, {36, 24, 240}};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(lunga.LineeCoda(p), attese[p - 1][1]) << p;
        if (lunga.LineeCoda(p) == 0)
            continue;
        EXPECT_EQ(lunga.PrimaLineaCoda(p), attese[p - 1][0]) << p;
        EXPECT_EQ(lunga.YCoda(p), attese[p - 1][2]) << p;
        EXPECT_LE(lunga.YCoda(p) + g.passoLinea * (lunga.LineeCoda(p) - 1), g.limiteCoda) << p;
        EXPECT_EQ(lunga.UltimaRiga(p), -1) << p;
    }
    EXPECT_EQ(lunga.UltimaRiga(1), 19);
    EXPECT_EQ(lunga.YCoda(), 240);

    // Without rows the text starts on the first page.
    crvPianoRigheDocumento sola = Piano({}, 40);
    ASSERT_EQ(sola.NumeroPagine(), 2);
    EXPECT_EQ(sola.LineeCoda(1), 36);
    EXPECT_EQ(sola.PrimaLineaCoda(2), 36);
    EXPECT_EQ(sola.LineeCoda(2), 4);
}
