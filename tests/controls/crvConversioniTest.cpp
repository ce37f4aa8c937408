#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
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

TEST(crvConversioni, ArrotondaDueDecimali) {
    EXPECT_EQ(ArrotondaDueDecimali(2.675), 2.67);
    EXPECT_EQ(ArrotondaDueDecimali(0.115), 0.12);
    EXPECT_EQ(ArrotondaDueDecimali(-2.675), -2.67);
    EXPECT_EQ(ArrotondaDueDecimali(10), 10.0);
    EXPECT_EQ(ArrotondaDueDecimali(1.005), 1.0); // 1.005 is stored below the half
    double zero = ArrotondaDueDecimali(-0.001);
    EXPECT_EQ(zero, 0.0);
    EXPECT_TRUE(std::signbit(zero));
    EXPECT_TRUE(std::isinf(ArrotondaDueDecimali(HUGE_VAL)));
}

// The rounding must give, bit for bit, what the "%.2f" text reads back as: the totals
// stored and printed were computed that way, and a cent off would change them.
TEST(crvConversioni, ArrotondaDueDecimaliComeIlTesto) {
    std::vector<double> valori = {
        0.125, 0.375, 0.625, 0.875, 1.125, 2.5, -0.125, -0.375, 1234.625, 0.005, -0.005,
        0.015, 0.045, 1.115, 8.345, 1e-300, -1e-300, 0.0, -0.0, 0x1p52 / 100, -0x1p52 / 100,
        0x1p52 / 100 + 0.125, 4.5e13 + 0.005, 9e13 + 0.375, 1e15 + 0.125, 1e20, -1e20, 1e300};
    for (int k = -20000; k <= 20000; ++k) {
        valori.push_back(k / 1000.0);
        valori.push_back(k / 200.0 + 0.0025);
        valori.push_back(k * 0.22 / 100 * 17);
    }
    std::mt19937_64 caso(20261216);
    std::uniform_real_distribution<double> unita(-1, 1);
    for (int i = 0; i < 200000; ++i)
        valori.push_back(unita(caso) * std::pow(10.0, i % 17 - 3));
    for (double v : valori) {
        const double atteso = crvNumeri::LeggiReale(crvNumeri::Formatta2f(v));
        const double ottenuto = ArrotondaDueDecimali(v);
        ASSERT_EQ(std::memcmp(&atteso, &ottenuto, sizeof atteso), 0)
            << "valore " << crvNumeri::Formatta4f(v) << ": atteso " << atteso << ", ottenuto "
            << ottenuto;
    }
}
