#include "controls/crvNumeri.h"
#include "controls/vardoTastiNumerici.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

TEST(crvNumeri, LeggiRealePrendeIlNumeroIniziale) {
    struct {
        const char* testo;
        double atteso;
    } casi[] = {
        {"12abc", 12},      {"1,5", 1.5},
        {"1.5", 1.5},       {"  -2,25 kg", -2.25},
        {"+3", 3},          {"", 0},
        {"abc", 0},         {"-", 0},
        {".", 0},           {",5", 0.5},
        {"7.", 7},          {"1.2.3", 1.2},
        {"1,234.5", 1.234}, {"1e+06", 1e6},
        {"2.5E-3", 0.0025}, {"3e", 3},
        {"3e+", 3},         {"inf", 0},
        {"nan", 0},         {"1e999", 0},
        {"0x1A", 0},        {"12.50 EUR", 12.5},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(crvNumeri::LeggiReale(c.testo), c.atteso) << '"' << c.testo << '"';
}

// A text with points before a comma reads as the number a field holds once that text is
// typed or pasted into it: the points are thousands marks, the comma the decimal mark.
// A point alone, or a comma alone, is the decimal mark.
TEST(crvNumeri, UnTestoMemorizzatoSiLeggeComeDigitatoInUnCampo) {
    struct {
        const char* testo;
        double atteso;
    } casi[] = {
        {"1.234,56", 1234.56},  {"-1.000,00", -1000},     {"1.234.567,891", 1234567.891},
        {"12.345", 12.345},     {"12,345", 12.345},       {"2,5", 2.5},
        {".5,25", 5.25},        {"1.000,5 EUR", 1000.5},  {"0.012,50", 12.5},
        {"1.2.3", 1.2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_DOUBLE_EQ(crvNumeri::LeggiReale(c.testo), c.atteso);
        const wxString testo(c.testo);
        const wxString numero = testo.BeforeFirst(' ');
        if (numero.Freq('.') > 1 && !numero.Contains(","))
            continue; // a field refuses a second decimal point
        const vardoTastiNumerici::Inserimento campo =
            vardoTastiNumerici::Inserisci("", numero, "", true, true);
        EXPECT_DOUBLE_EQ(crvNumeri::LeggiReale(campo.testo), c.atteso) << campo.testo;
    }
}

TEST(crvNumeri, LeggiInteroPrendeIlNumeroIniziale) {
    struct {
        const char* testo;
        long atteso;
    } casi[] = {
        {"12abc", 12}, {"  -7", -7}, {"+4", 4}, {"", 0},
        {"x1", 0},     {"3.9", 3},   {"-", 0},  {"99999999999999999999999", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(crvNumeri::LeggiIntero(c.testo), c.atteso) << '"' << c.testo << '"';
}

TEST(crvNumeri, FormatiFissiColPunto) {
    EXPECT_EQ(crvNumeri::Formatta2f(2.5), "2.50");
    EXPECT_EQ(crvNumeri::Formatta2f(-0.001), "0.00");
    EXPECT_EQ(crvNumeri::Formatta2f(1234567.891), "1234567.89");
    // The amount's cents, half up on its decimal value.
    EXPECT_EQ(crvNumeri::Formatta2f(2.675), "2.68");
    EXPECT_EQ(crvNumeri::Formatta2f(0.945), "0.95");
    EXPECT_EQ(crvNumeri::Formatta2f(70.125), "70.13");
    EXPECT_EQ(crvNumeri::Formatta2f(-0.945), "-0.95");
    EXPECT_EQ(crvNumeri::Formatta2f(0.994999), "0.99");
    EXPECT_EQ(crvNumeri::Formatta2f(-0.004), "0.00");
    EXPECT_EQ(crvNumeri::Formatta2f(-0.005), "-0.01");
    // A total of 0.30 settled as 0.10 and 0.20 leaves a balance a hair below zero.
    EXPECT_EQ(crvNumeri::Formatta2f(0.3 - (0.1 + 0.2)), "0.00");
    EXPECT_EQ(crvNumeri::Formatta2f(1e12 + 0.125), "1000000000000.13");
    EXPECT_EQ(crvNumeri::Formatta4f(1.0 / 3), "0.3333");
    EXPECT_EQ(crvNumeri::Formatta4f(12), "12.0000");
}

TEST(crvNumeri, FormattaGComeGSenzaPerdereCifre) {
    struct {
        double valore;
        const char* atteso;
    } casi[] = {
        // Same as "%g" up to six significant digits.
        {0, "0"},
        {3, "3"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {100, "100"},
        {123456, "123456"},
        {0.001, "0.001"},
        {0.1 + 0.2, "0.3"},
        {19.99, "19.99"},
        // Where "%g" would round or use an exponent.
        {1234567, "1234567"},
        {1234.5678, "1234.5678"},
        {1e20, "100000000000000000000"},
        {0.0000001, "0.0000001"},
        {-0.00001234, "-0.00001234"},
        {123456789.125, "123456789.125"},
        {std::nan(""), "0"},
        {HUGE_VAL, "0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(crvNumeri::FormattaG(c.valore), c.atteso) << c.valore;
}

TEST(crvNumeri, FormattaGSiRileggeUguale) {
    for (double v : {0.1, 2.675, 1e-5, 98765.4321, 1.0 / 3, 250000.0})
        EXPECT_NEAR(crvNumeri::LeggiReale(crvNumeri::FormattaG(v)), v, std::fabs(v) * 1e-14);
}

// A stored value written back reads as the same double, to the last bit, where fifteen
// digits would not give it back (0.1 + 0.2, a sum an earlier version stored).
TEST(crvNumeri, FormattaEsattoSiRileggeAlBit) {
    const struct {
        double valore;
        const char* atteso;
    } casi[] = {{1.1529, "1.1529"},        {-7.6921, "-7.6921"},
                {418.04, "418.04"},        {0.1 + 0.2, "0.30000000000000004"},
                {0.945 + 0.2079, nullptr}, {1234567.5, "1234567.5"},
                {1e-7, "0.0000001"},       {3, "3"}};
    for (const auto& c : casi) {
        const wxString testo = crvNumeri::FormattaEsatto(c.valore);
        EXPECT_EQ(crvNumeri::LeggiReale(testo), c.valore) << testo;
        EXPECT_FALSE(testo.Contains("e")) << testo;
        if (c.atteso) {
            EXPECT_EQ(testo, c.atteso);
        }
    }
}

TEST(crvNumeri, FormattaGUgualeAGFinoASeiCifre) {
    // Every value that "%g" writes without exponent and without rounding.
    unsigned seme = 12345;
    for (int i = 0; i < 20000; ++i) {
        seme = seme * 1103515245u + 12345u;
        int mantissa = int(seme % 1000000u);
        int scala = int((seme >> 20) % 10u); // 10^0 .. 10^-9
        double v = mantissa / std::pow(10.0, scala) * ((seme & 1u) ? -1 : 1);
        char atteso[64];
        std::snprintf(atteso, sizeof atteso, "%g", v);
        if (std::strchr(atteso, 'e') || std::strtod(atteso, nullptr) != v)
            continue;
        ASSERT_EQ(crvNumeri::FormattaG(v), atteso) << v;
    }
}
