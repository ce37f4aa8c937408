#include "documents/crvTotaliDocumento.h"
#include "documents/crvTipiDocumento.h"
#include <gtest/gtest.h>
#include <cmath>
#include <utility>
#include <vector>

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
    t.AggiungiRata(100, 100);
    t.AggiungiRata(22.5, 22.5);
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
        t.AggiungiRata(3.195, 3.195);
        t.AggiungiRata(3.195, 3.195);
        EXPECT_EQ(t.Saldato(), 6.4); // each instalment to the cent, as it is stored

        crvTotaliDocumento molte(m.modo);
        for (int i = 0; i < 125; ++i)
            molte.AggiungiRiga(0.0002, 20);
        EXPECT_EQ(molte.Iva(), m.iva125);
        EXPECT_EQ(molte.Imponibile(), 0.03);
        EXPECT_EQ(molte.Totale(), m.totale125);
    }
}

// A supply's totals: its shipping bears 22 % VAT, summed unrounded with the rows'. The
// taxable amount is the rows' alone, so that it, the shipping and the VAT make the
// total; each instalment counts as its cell shows it.
TEST(crvTotaliDocumento, LaFornituraTassaLeSpeseESommaLeRateComeSiVedono) {
    const struct {
        const char* nome;
        std::vector<std::pair<double, double>> righe; // total, VAT %
        double spese;
        std::vector<double> saldati;
        double imponibile, iva, totale, saldato;
    } casi[] = {
        {"0.95 + 0.21", {{0.945, 22}}, 0, {}, 0.95, 0.21, 1.16, 0},
        {"with shipping", {{0.945, 22}}, 10, {}, 0.95, 2.41, 13.36, 0},
        {"half cents on both", {{2.25, 22}, {67.875, 0}}, 0, {}, 70.13, 0.50, 70.63, 0},
        {"shipping with its half cent", {{1, 0}}, 0.125, {0.125, 0.005}, 1, 0.03, 1.16, 0.14},
        {"a total just below the half", {{0.9449999, 22}}, 0, {}, 0.94, 0.21, 1.15, 0},
        {"two rates, shipping", {{100, 22}, {50, 10}}, 10, {5, 2.5}, 150, 29.2, 189.2, 7.5},
        // An older file's instalments: 0.95 and 0.95 shown.
        {"instalments off the cent", {{1.9, 0}}, 0, {0.945, 0.945}, 1.9, 0, 1.9, 1.9},
        // 180.545 + 2.51 + 40.27: unrounded the shipping made the taxable amount 183.055.
        {"the printed supply", {{180.545, 22}}, 2.505, {}, 180.55, 40.27, 223.33, 0},
    };
    const crvTipiDocumento::Tipo& fornitura = crvTipiDocumento::Di(crvTipiDocumento::FORNITURA);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        crvTotaliDocumento t = fornitura.Totali();
        for (const auto& [totale, iva] : c.righe)
            t.AggiungiRiga(totale, iva);
        t.ImpostaSpedizione(c.spese);
        for (double s : c.saldati)
            t.AggiungiRata(s, s);
        EXPECT_EQ(t.Imponibile(), c.imponibile);
        EXPECT_EQ(t.Iva(), c.iva);
        EXPECT_EQ(t.Totale(), c.totale);
        EXPECT_EQ(t.Saldato(), c.saldato);
        EXPECT_EQ(std::lround(t.Imponibile() * 100) + std::lround(t.Spedizione() * 100) +
                      std::lround(t.Iva() * 100),
                  std::lround(t.Totale() * 100));
    }
    // Every other kind's shipping bears no VAT.
    for (int k = 0; k < crvTipiDocumento::DOCUMENTI; ++k) {
        const crvTipiDocumento::Tipo& tipo = crvTipiDocumento::Di(crvTipiDocumento::Documento(k));
        if (k == crvTipiDocumento::FORNITURA || tipo.ivaTotali.proprio)
            continue;
        crvTotaliDocumento t = tipo.Totali();
        t.ImpostaSpedizione(10);
        EXPECT_EQ(t.Iva(), 0) << tipo.nome;
        EXPECT_EQ(t.Totale(), 10) << tipo.nome;
    }
}

// The shipping's VAT where each row's is rounded before it is added: the shipping's
// too, as one row more.
TEST(crvTotaliDocumento, LIvaDelleSpeseSiSommaComeQuellaDelleRighe) {
    const struct {
        crvTotaliDocumento::ModoIva modo;
        double iva;
    } modi[] = {{crvTotaliDocumento::IVA_PER_RIGA, 0.44},
                {crvTotaliDocumento::IVA_SOMMATA, 0.45},
                {crvTotaliDocumento::IVA_SOMMATA_A_QUATTRO_DECIMALI, 0.45}};
    for (const auto& m : modi) {
        // 0.022 and 1.0022 at 22 %: 0.00484 + 0.220484 unrounded, 0.00 + 0.22 row by row.
        crvTotaliDocumento t(m.modo, 22);
        t.AggiungiRiga(0.022, 22);
        t.AggiungiRiga(1.0022, 22);
        t.ImpostaSpedizione(1.02);
        EXPECT_EQ(t.Iva(), m.iva) << m.modo;
    }
}

// The totals a stored document holds stand for the computed ones, each to the cent, and
// the parts shown still add up to the total shown: the VAT is what the total leaves.
// A total the file does not hold is computed from the rows. Each kind as its column of
// the table stores them.
TEST(crvTotaliDocumento, ITotaliSalvatiSiMostranoAlCentesimoESommano) {
    typedef crvTipiDocumento T;
    const std::optional<double> nulla;
    const struct {
        const char* nome;
        T::Documento tipo;
        double riga, iva, spese;
        std::optional<double> imponibile, totale;
        double imponibileMostrato, ivaMostrata, totaleMostrato;
    } casi[] = {
        // 0.945 at 22 %: the rows give 0.95 + 0.21 = 1.16, the file holds 1.1529.
        {"an older invoice", T::FATTURA, 0.945, 22, 0, 0.945, 1.1529, 0.95, 0.20, 1.15},
        {"its total NULL", T::FATTURA, 0.945, 22, 0, 0.945, nulla, 0.95, 0.21, 1.16},
        {"its taxable amount NULL", T::FATTURA, 0.945, 22, 0, nulla, 1.1529, 0.95, 0.20, 1.15},
        {"both NULL", T::USCITA, 0.945, 22, 0, nulla, nulla, 0.95, 0.21, 1.16},
        {"a credit note", T::FATTURA, -6.305, 22, 0, -6.305, -7.6921, -6.31, -1.38, -7.69},
        // The supply's taxable amount holds the shipping: 342.655 + 2.505 is 345.16.
        {"an older supply", T::FORNITURA, 342.655, 22, 2.505, 345.16, 418.04, 342.65, 72.88,
         418.04},
        // Without VAT the taxable amount is what the total leaves of the shipping.
        {"an older sales note", T::NOTA_VENDITA, 1.9, 0, 0.5, nulla, 2.3949, 1.89, 0, 2.39},
        {"an older receipt", T::SCONTRINO, 1.9, 22, 0, nulla, 1.899, 1.9, 0, 1.9},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const T::Tipo& tipo = T::Di(c.tipo);
        crvTotaliDocumento t = tipo.Totali();
        t.AggiungiRiga(c.riga, c.iva);
        t.ImpostaSpedizione(c.spese);
        crvTotaliDocumento::Salvati s;
        s.imponibile = c.imponibile;
        s.totale = c.totale;
        s.speseNellImponibile = tipo.SpeseNellImponibile();
        t.ImpostaSalvati(s);
        EXPECT_EQ(t.Imponibile(), c.imponibileMostrato);
        EXPECT_EQ(t.Iva(), c.ivaMostrata);
        EXPECT_EQ(t.Totale(), c.totaleMostrato);
        EXPECT_EQ(std::lround(t.Imponibile() * 100) + std::lround(t.Spedizione() * 100) +
                      std::lround(t.Iva() * 100),
                  std::lround(t.Totale() * 100));
    }
}

// What the totals come from: each row's total and VAT rate, in order, and the shipping.
TEST(crvTotaliDocumento, LeVociSonoLeRigheELeSpese) {
    auto Totali = [](std::vector<std::pair<double, double>> righe, double spese) {
        crvTotaliDocumento t;
        for (const auto& [totale, iva] : righe)
            t.AggiungiRiga(totale, iva);
        t.ImpostaSpedizione(spese);
        t.AggiungiRata(spese, spese); // what is settled is no part of them
        return t;
    };
    const crvTotaliDocumento aperti = Totali({{0.945, 22}, {1, 10}}, 2.505);
    EXPECT_TRUE(aperti.StesseVoci(Totali({{0.945, 22}, {1, 10}}, 2.51)));
    EXPECT_FALSE(aperti.StesseVoci(Totali({{0.945, 22}, {1, 4}}, 2.51)));
    EXPECT_FALSE(aperti.StesseVoci(Totali({{0.9451, 22}, {1, 10}}, 2.51)));
    EXPECT_FALSE(aperti.StesseVoci(Totali({{1, 10}, {0.945, 22}}, 2.51)));
    EXPECT_FALSE(aperti.StesseVoci(Totali({{0.945, 22}}, 2.51)));
    EXPECT_FALSE(aperti.StesseVoci(Totali({{0.945, 22}, {1, 10}}, 2.5)));
}
