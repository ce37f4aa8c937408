#include "documents/crvTotaliDocumento.h"
#include <gtest/gtest.h>

TEST(crvTotaliDocumento, IvaArrotondataRigaPerRiga) {
    crvTotaliDocumento t;
    t.AggiungiRiga(1.65, 22);
    t.AggiungiRiga(1.65, 22);
    EXPECT_DOUBLE_EQ(t.Imponibile(), 3.30);
    EXPECT_DOUBLE_EQ(t.Iva(), 0.72); // 0.363 rounds to 0.36 twice; unrounded would give 0.73
    EXPECT_NEAR(t.Totale(), 4.02, 1e-9);
    t.ImpostaSpedizione(5);
    EXPECT_NEAR(t.Totale(), 9.02, 1e-9); // shipping bears no VAT
}

TEST(crvTotaliDocumento, IvaDiRigaAMezzoCentesimoVaInSu) {
    // 2.25 at 22% is 0.495 and 9.45 at 10% is 0.945, both computed a hair below the half.
    crvTotaliDocumento t;
    t.AggiungiRiga(2.25, 22);
    EXPECT_EQ(t.Iva(), 0.5);
    t.AggiungiRiga(9.45, 10);
    EXPECT_EQ(t.Iva(), 1.45);
    t.AggiungiRiga(-9.45, 10); // a credit row: -0.95
    EXPECT_EQ(t.Iva(), 0.5);
}

TEST(crvTotaliDocumento, SaldatoEValoriNonFiniti) {
    crvTotaliDocumento t;
    t.AggiungiRiga(12345678.90, 0);
    t.AggiungiSaldato(100);
    t.AggiungiSaldato(22.5);
    EXPECT_DOUBLE_EQ(t.Saldato(), 122.5);
    EXPECT_DOUBLE_EQ(t.Totale(), 12345678.90);
    t.AggiungiRiga(1e308, 0);
    t.AggiungiRiga(1e308, 0); // would be inf: the sum keeps its last value
    t.ImpostaSpedizione(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isfinite(t.Imponibile()));
    EXPECT_TRUE(std::isfinite(t.Totale()));
    EXPECT_EQ(t.Spedizione(), 0);
}
