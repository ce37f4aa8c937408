#include "registries/crvCalcoloProvvigioni.h"
#include <gtest/gtest.h>

namespace {
using C = crvCalcoloProvvigioni;
C Riga(double t, double s, double o, double n, double p, double v) {
    C c;
    c[C::IMPONIBILE] = t;
    c[C::SPESE] = s;
    c[C::SCONTI] = o;
    c[C::NETTO] = n;
    c[C::PERCENTUALE] = p;
    c[C::PROVVIGIONE] = v;
    return c;
}
} // namespace

TEST(crvCalcoloProvvigioni, EachEditMovesOnlyTheAmountsThatDependOnIt) {
    const struct {
        int colonna;
        double prima[6];
        double dopo[6];
    } casi[] = {
        // taxable, expenses or discounts: net, then commission
        {C::IMPONIBILE, {1000, 100, 0, 0, 5, 0}, {1000, 100, 0, 900, 5, 45}},
        {C::SPESE, {1000, 200, 50, 0, 10, 0}, {1000, 200, 50, 750, 10, 75}},
        {C::SCONTI, {1000, 100, 300, 0, 5, 0}, {1000, 100, 300, 600, 5, 30}},
        // net: discounts, then commission
        {C::NETTO, {1000, 100, 0, 800, 5, 45}, {1000, 100, 100, 800, 5, 40}},
        // percentage: commission only
        {C::PERCENTUALE, {1000, 100, 100, 800, 10, 40}, {1000, 100, 100, 800, 10, 80}},
        // commission: percentage only
        {C::PROVVIGIONE, {1000, 100, 100, 800, 5, 80}, {1000, 100, 100, 800, 10, 80}},
        // a commission on a zero net leaves the percentage as it was
        {C::PROVVIGIONE, {0, 0, 0, 0, 5, 80}, {0, 0, 0, 0, 5, 80}},
        // a commission, computed or typed, is taken to the cent half up (9 at 10.5 %
        // is 0.945), and a typed one gives the percentage from its cents
        {C::PERCENTUALE, {9, 0, 0, 9, 10.5, 0}, {9, 0, 0, 9, 10.5, 0.95}},
        {C::NETTO, {3.15, 0, 0, 3.15, 10, 0}, {3.15, 0, 0, 3.15, 10, 0.32}},
        {C::PROVVIGIONE, {1000, 100, 100, 800, 5, 40.125}, {1000, 100, 100, 800, 5.01625, 40.13}},
        // a typed amount is taken to the cent, and the net or the discounts computed
        // from it are the differences of the cents the row shows (10 - 0.95 is 9.05,
        // not 9.055 shown as 9.06)
        {C::SPESE, {10, 0.945, 0, 0, 10, 0}, {10, 0.95, 0, 9.05, 10, 0.91}},
        {C::IMPONIBILE, {0.125, 0, 0, 0, 10, 0}, {0.13, 0, 0, 0.13, 10, 0.01}},
        {C::SCONTI, {10, 0, 2.005, 0, 0, 0}, {10, 0, 2.01, 7.99, 0, 0}},
        {C::NETTO, {10, 0, 0, 9.055, 10, 0}, {10, 0, 0.94, 9.06, 10, 0.91}},
        // a percentage keeps its digits
        {C::PERCENTUALE, {100, 0, 0, 100, 10.125, 0}, {100, 0, 0, 100, 10.125, 10.13}},
        // the texts move nothing
        {2, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& caso : casi) {
        const double* a = caso.prima;
        C c = Riga(a[0], a[1], a[2], a[3], a[4], a[5]);
        c.Ricalcola(caso.colonna);
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(c[C::IMPONIBILE + k], caso.dopo[k])
                << "edited column " << caso.colonna << ", column " << C::IMPONIBILE + k;
    }
}
