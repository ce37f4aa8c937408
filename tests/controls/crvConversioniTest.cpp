#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

TEST(crvConversioni, ConvertiDataInIso) {
    struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"12/03/2024", "2024-03-12"},
        {"1/1/0024", "0024-01-01"},
        {"", ""},
        {"12/03", ""},
        {"12/03/", ""},
        {"31/02/2024", ""},
        {"29/02/2024", "2024-02-29"},
        {"29/02/2023", ""},
        {"99/12/2024", ""},
        {"5/3/24", "24-03-05"},
        {"+5/3/2024", "2024-03-05"},
        {"5/3/2024/1", ""},
        {"5/3/0", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ConvertiDataInIso(c.testo), c.atteso) << '"' << c.testo << '"';
}

TEST(crvConversioni, ConvertiDataDaIso) {
    struct {
        const char* iso;
        const char* atteso;
    } casi[] = {
        {"", ""},
        {"2024-03-12", "12/03/2024"},
        {"2024-03-05", "05/03/2024"},
        {"2024-3-5", "5/3/2024"},
        {"2024-03-05 10:30:00", ""},
        {"2024-03-0", ""},
        {"2024-03", ""},
        {"2024-0-05", "05/"},
        {"0-03-05", "05/03/"},
        {"2024-03-00", "00/03/2024"},
        {"05/03/2024", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ConvertiDataDaIso(c.iso), c.atteso) << '"' << c.iso << '"';
}

TEST(crvConversioni, AndataERitornoDiUnaDataMemorizzata) {
    for (const char* iso : {"2024-03-12", "0024-01-01", "1999-12-31", "2024-02-29"})
        EXPECT_EQ(ConvertiDataInIso(ConvertiDataDaIso(iso)), iso);
}

// An older file's dates are upgraded as they were typed, so none is lost.
TEST(crvConversioni, ConvertiDataMemorizzataInIso) {
    struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"31/02/2009", "2009-02-31"}, {"5/3/2009", "2009-03-05"}, {"32/01/2009", ""},
        {"5/13/2009", ""},            {"abc", ""},                {"", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ConvertiDataMemorizzataInIso(c.testo), c.atteso) << '"' << c.testo << '"';
}

// Half a cent rounds up, away from zero, on the amount as written with fifteen digits.
TEST(crvConversioni, ImportoAlCentesimo) {
    struct {
        double valore;
        double atteso;
    } casi[] = {
        {0.945, 0.95},     // stored as 0.94499999...
        {70.125, 70.13},   // exactly a half in binary
        {-0.945, -0.95},
        {1.005, 1.01},
        {2.675, 2.68},
        {-2.675, -2.68},
        {0.994999, 0.99},
        {0.115, 0.12},
        {0.005, 0.01},
        {-0.005, -0.01},
        {0.0049999, 0},
        {0.94499999999999, 0.94}, // below the half within fifteen digits
        {999.995, 1000},
        {1234567.895, 1234567.9},
        {123456789012.345, 123456789012.35},
        {999999999999.995, 1000000000000},
        // Computed, landing a hair off the half: 0.94499999999999984, 0.94500000000000006.
        {9.45 / 100 * 10, 0.95},
        {0.1 * 3 * 3.15, 0.95},
        {2.25 / 100 * 22, 0.5},
        {10, 10},
        {0, 0},
        {1e-300, 0},
        // At the cent already, up to where fifteen digits stop reaching the cents.
        {0.01, 0.01},
        {-0.01, -0.01},
        {12.5, 12.5},
        {999999999999.99, 999999999999.99},
        {-999999999999.99, -999999999999.99},
        // Beyond the fifteen digits' cents: the shortest text of the double.
        {1e12 + 0.125, 1000000000000.13},
        {-(1e12 + 0.125), -1000000000000.13},
        {0x1p52 / 100 + 0.125, 45035996273705.09},
        {1e20, 1e20},
        {-1e20, -1e20},
        {1e300, 1e300},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ImportoAlCentesimo(c.valore), c.atteso) << crvNumeri::FormattaG(c.valore);
    // A negative amount that rounds to nothing is a plain zero, so it never shows "-0.00".
    for (double v : {-0.004, -0.001, -0.0, -1e-300}) {
        const double zero = ImportoAlCentesimo(v);
        EXPECT_EQ(zero, 0.0) << v;
        EXPECT_FALSE(std::signbit(zero)) << v;
    }
    EXPECT_FALSE(std::signbit(ImportoAlCentesimo(0.004)));
    // What is no number is no amount.
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_EQ(ImportoAlCentesimo(v), 0.0) << v;
}

// Every amount of up to five decimals, and the same amounts as a sum or a product
// yields them: the cents of the decimal value, a third decimal of 5 or more rounding
// up, and the double nearest those cents (so rounding again changes nothing).
TEST(crvConversioni, ImportoAlCentesimoSulValoreDecimale) {
    // The cents of an amount given in units of which perCentesimo make a cent.
    auto centesimi = [](long long unita, long long perCentesimo) {
        const long long modulo = std::llabs(unita);
        long long c = modulo / perCentesimo;
        if (modulo % perCentesimo * 2 >= perCentesimo)
            ++c;
        return unita < 0 ? -c : c;
    };
    std::mt19937_64 caso(20261216);
    std::uniform_int_distribution<long long> millesimi(-2000000000LL, 2000000000LL);
    std::vector<std::pair<double, long long>> casi;
    for (long long k = -200000; k <= 200000; ++k)
        casi.push_back({double(k) / 1000, centesimi(k, 10)});
    for (int i = 0; i < 200000; ++i) {
        const long long k = millesimi(caso);
        casi.push_back({double(k) / 1000, centesimi(k, 10)});
        casi.push_back({double(k) / 100000, centesimi(k, 1000)});
        // The amount as a product gives it: k/1000 as k * 0.01 / 10.
        casi.push_back({double(k) * 0.01 / 10, centesimi(k, 10)});
    }
    // Whole cents of every size the digits reach, each the double nearest them.
    std::uniform_int_distribution<long long> centesimiInteri(-99999999999999LL, 99999999999999LL);
    for (int i = 0; i < 200000; ++i) {
        const long long c = centesimiInteri(caso) >> (i % 40);
        casi.push_back({double(c) / 100, c});
    }
    for (const auto& [v, c] : casi) {
        const double atteso = double(c) / 100;
        const double ottenuto = ImportoAlCentesimo(v);
        ASSERT_EQ(ottenuto, atteso) << crvNumeri::FormattaG(v);
        ASSERT_EQ(ImportoAlCentesimo(ottenuto), ottenuto) << crvNumeri::FormattaG(v);
    }
}
