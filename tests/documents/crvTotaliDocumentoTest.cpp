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

// Each part to the cent, the total their sum: 0.945 + 0.2079 + 2.505 unrounded made
// 3.66, while the parts shown (0.95, 0.21, 2.51) make 3.67. Each way of summing the
// VAT keeps its own sum up to the cents.
TEST(crvTotaliDocumento, LePartiAlCentesimoSommanoIlTotale) {
    const struct {
        crvTotaliDocumento::ModoIva modo;
        // The VAT and the total of 125 rows of 0.0002 at 20 % (0.00004 each).
        double iva125, totale125;
    } modi[] = {{crvTotaliDocumento::IVA_PER_RIGA, 0, 0.03},
                {crvTotaliDocumento::IVA_SOMMATA, 0.01, 0.04},
                {crvTotaliDocumento::IVA_SOMMATA_A_QUATTRO_DECIMALI, 0, 0.03}};
    for (const auto& m : modi) {
        SCOPED_TRACE(m.modo);
        crvTotaliDocumento t(m.modo);
        t.AggiungiRiga(0.945, 22);
        t.ImpostaSpedizione(2.505);
        EXPECT_EQ(t.Imponibile(), 0.95);
        EXPECT_EQ(t.Iva(), 0.21);
        EXPECT_EQ(t.Spedizione(), 2.51);
        EXPECT_EQ(t.Totale(), 3.67);
        t.AggiungiSaldato(3.195);
        t.AggiungiSaldato(3.195);
        EXPECT_EQ(t.Saldato(), 6.4); // each instalment to the cent, as it is stored

        crvTotaliDocumento molte(m.modo);
        for (int i = 0; i < 125; ++i)
            molte.AggiungiRiga(0.0002, 20);
        EXPECT_EQ(molte.Iva(), m.iva125);
        EXPECT_EQ(molte.Imponibile(), 0.03);
        EXPECT_EQ(molte.Totale(), m.totale125);
    }
}
