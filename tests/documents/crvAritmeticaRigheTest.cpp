/*
 * Checks the arithmetic of a document row without a database: total from quantity, price and two
 * discounts, total with VAT, and the way back from a typed total. Most cases run through two
 * calculators, one rounding to four decimals and one keeping every digit, and both must agree when
 * the result has no more than four decimals. A result that cannot be computed is an empty
 * optional, which the tables write as NO.
 */
#include "documents/crvAritmeticaRighe.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {
const double NO = std::nan(""); // no result: the cell stays as it is

// NaN equals nothing, itself included, so the expected "no result" is recognised with isnan before
// any comparison. Otherwise the value must be finite and within the few last-place units that
// EXPECT_DOUBLE_EQ allows.
void Atteso(std::optional<double> r, double atteso, const char* caso) {
    if (std::isnan(atteso)) {
        EXPECT_FALSE(r.has_value()) << caso << " gave " << r.value_or(0);
        return;
    }
    // Stops the helper before an empty optional is dereferenced.
    ASSERT_TRUE(r.has_value()) << caso;
    EXPECT_TRUE(std::isfinite(*r)) << caso;
    EXPECT_DOUBLE_EQ(*r, atteso) << caso;
}
const crvAritmeticaRighe QUATTRO(crvAritmeticaRighe::QUATTRO_DECIMALI);
const crvAritmeticaRighe INTERI(crvAritmeticaRighe::NON_ARROTONDATO);
} // namespace

TEST(crvAritmeticaRighe, TotaleConScontiInCascata) {
    struct {
        double q, p, s1, s2, t;
    } casi[] = {
        {2, 10, 10, 5, 17.1}, // 20, then 18, then 17.1
        {1, 100, 0, 0, 100},  //
        {3, 1.5, 0, 0, 4.5},  //
        {1, 1234567.891, 0, 0, 1234567.891},
        {0, 10, 0, 0, 0},         // quantity 0 is simply 0
        {5, 10, 100, 0, 0},       // a full discount leaves nothing
        {1, 10, 50, 50, 2.5},     // cascaded, not 100 %
        {-2, 10, 0, 0, -20},      // a credit row
        {1e300, 1e300, 0, 0, NO}, // overflow: nothing written
    };
    for (auto& c : casi)
        for (const crvAritmeticaRighe* a : {&QUATTRO, &INTERI})
            Atteso(a->Totale(c.q, c.p, c.s1, c.s2), c.t, "Totale");
}

// VAT is a percentage added to the total: 17.1 * 1.22 = 20.862. A rate of -100 validly gives 0
// here, while 1e308 doubled overflows and gives no result.
TEST(crvAritmeticaRighe, TotaleIvato) {
    struct {
        double t, iva, i;
    } casi[] = {{17.1, 22, 20.862}, {100, 22, 122}, {100, 0, 100},
                {1.65, 22, 2.013},  {100, -100, 0}, {1e308, 100, NO}};
    for (auto& c : casi)
        for (const crvAritmeticaRighe* a : {&QUATTRO, &INTERI})
            Atteso(a->TotaleIvato(c.t, c.iva), c.i, "TotaleIvato");
}

// The price is the total divided by quantity and by what each discount leaves: 17.1 / (2 * 0.9 *
// 0.95) = 10. A quantity of 0, a discount of 100 or a VAT of -100 makes the divisor 0, and 1e308 /
// 1e-300 overflows; each gives no result.
TEST(crvAritmeticaRighe, CalcoliInversiSenzaDivisioniPerZero) {
    struct {
        double t, q, s1, s2, p;
    } prezzi[] = {
        {17.1, 2, 10, 5, 10},      {100, 1, 0, 0, 100},
        {10, 4, 0, 0, 2.5},        {10, 0, 0, 0, NO}, // quantity 0
        {10, 1, 100, 0, NO},                          // first discount 100
        {10, 1, 0, 100, NO},                          // second discount 100
        {1e308, 1e-300, 0, 0, NO},
    };
    for (auto& c : prezzi)
        for (const crvAritmeticaRighe* a : {&QUATTRO, &INTERI})
            Atteso(a->PrezzoDaTotale(c.t, c.q, c.s1, c.s2), c.p, "PrezzoDaTotale");

    struct {
        double i, iva, t;
    } totali[] = {{122, 22, 100}, {100, 0, 100}, {20.862, 22, 17.1}, {122, -100, NO}}; // VAT -100
    for (auto& c : totali)
        for (const crvAritmeticaRighe* a : {&QUATTRO, &INTERI})
            Atteso(a->TotaleDaIvato(c.i, c.iva), c.t, "TotaleDaIvato");
}

TEST(crvAritmeticaRighe, ArrotondaAQuattroDecimaliDalTesto) {
    Atteso(crvAritmeticaRighe::Arrotonda4(1.23456), 1.2346, "1.23456");
    Atteso(crvAritmeticaRighe::Arrotonda4(-0.00001), 0, "-0.00001");
    Atteso(crvAritmeticaRighe::Arrotonda4(INFINITY), NO, "inf");
    Atteso(crvAritmeticaRighe::Arrotonda4(std::nan("")), NO, "nan");
    // Needs its own check, because -0 and 0 compare equal and Atteso would accept either.
    EXPECT_FALSE(std::signbit(*crvAritmeticaRighe::Arrotonda4(-0.00001))) << "no -0 in a cell";
}

// Only a document that rounds loses the digits beyond the fourth decimal.
TEST(crvAritmeticaRighe, ArrotondaSoloChiLoSceglie) {
    Atteso(QUATTRO.Totale(1, 12345.67891, 0, 0), 12345.6789, "Totale 4");
    Atteso(INTERI.Totale(1, 12345.67891, 0, 0), 12345.67891, "Totale");
    // A price from a typed total keeps every digit in either form, so that the row,
    // stored and opened again, computes the total typed: 3.3333 would give 9.9999.
    Atteso(QUATTRO.PrezzoDaTotale(10, 3, 0, 0), 10.0 / 3, "PrezzoDaTotale 4");
    Atteso(INTERI.PrezzoDaTotale(10, 3, 0, 0), 10.0 / 3, "PrezzoDaTotale");
    for (const crvAritmeticaRighe* a : {&QUATTRO, &INTERI}) {
        // The divisor is 7 * 0.9 * 0.95 = 5.985 and the price 1.670844...; cut to 1.6708 it would
        // give back 9.9997 and not 10.
        const double p = *a->PrezzoDaTotale(10, 7, 10, 5);
        Atteso(QUATTRO.Totale(7, p, 10, 5), 10, "Totale 4 of PrezzoDaTotale");
    }
    Atteso(QUATTRO.TotaleIvato(0.00001, 22), 0, "TotaleIvato 4");
    Atteso(INTERI.TotaleIvato(0.00001, 22), 0.0000122, "TotaleIvato");
    Atteso(QUATTRO.TotaleDaIvato(10, 22), 8.1967, "TotaleDaIvato 4");
    Atteso(INTERI.TotaleDaIvato(10, 22), 1000.0 / 122, "TotaleDaIvato");
    // -1 times 0 is -0 in floating point, so the sign has to be cleared even where nothing is
    // rounded.
    auto zero = INTERI.Totale(-1, 0, 0, 0);
    ASSERT_TRUE(zero);
    EXPECT_FALSE(std::signbit(*zero)) << "no -0 in a cell";
}
