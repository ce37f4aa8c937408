#include "warehouse/crvCodice128.h"
#include <gtest/gtest.h>
#include <set>

// Patterns written out by hand from the symbology's width table (bar, space, bar,
// space, bar, space), one character a module.
TEST(crvCodice128, PatternsOfTheStandardTable) {
    const struct {
        int valore;
        const char* moduli;
    } casi[] = {
        {0, "11011001100"},   // space, 212222
        {1, "11001101100"},   // '!', 222122
        {16, "10011101100"},  // '0', 123122
        {17, "10011100110"},  // '1', 123221
        {33, "10100011000"},  // 'A', 111323
        {55, "11101000110"},  // 'W', 311321
        {63, "10100110000"},  // '_', 111224
        {95, "10111101000"},  // DEL, 114113
        {101, "11101011110"}, // code A, 311141
        {103, "11010000100"}, // start A, 211412
        {104, "11010010000"}, // start B, 211214
        {105, "11010011100"}, // start C, 211232
        {106, "11000111010"}, // first 11 modules of the stop
    };
    for (const auto& c : casi)
        EXPECT_EQ(crvCodice128::Simbolo(c.valore), c.moduli) << "value " << c.valore;
    EXPECT_EQ(crvCodice128::Stop(), "1100011101011");
    EXPECT_EQ(crvCodice128::Simbolo(-1), "");
    EXPECT_EQ(crvCodice128::Simbolo(107), "");
}

TEST(crvCodice128, EveryValueIsAValidDistinctSymbol) {
    std::set<wxString> visti;
    for (int v = 0; v <= 105; ++v) {
        const wxString s = crvCodice128::Simbolo(v);
        ASSERT_EQ(s.length(), 11u) << v;
        // Three bars and three spaces of 1 to 4 modules; the bars take an even number
        // of modules, which is the symbology's own parity check.
        int runs = 0, scure = 0;
        size_t i = 0;
        while (i < s.length()) {
            size_t j = i;
            while (j < s.length() && s[j] == s[i])
                ++j;
            EXPECT_LE(j - i, 4u) << v;
            if (s[i] == '1')
                scure += int(j - i);
            ++runs;
            i = j;
        }
        EXPECT_EQ(runs, 6) << v;
        EXPECT_EQ(s[0], '1') << v;
        EXPECT_EQ(scure % 2, 0) << v;
        EXPECT_TRUE(visti.insert(s).second) << "value " << v << " repeats a pattern";
    }
}

TEST(crvCodice128, EncodesSetBDataAndCheck) {
    // P=48 J=42 J=42 1=17 2=18 3=19 C=35; check (104 + 1*48 + 2*42 + 3*42 + 4*17 + 5*18
    // + 6*19 + 7*35) mod 103 = 879 mod 103 = 55.
    EXPECT_EQ(crvCodice128::Codifica("PJJ123C"), wxString("11101110110"
                                                          "10110111000"
                                                          "10110111000"
                                                          "10011100110"
                                                          "11001110010"
                                                          "11001011100"
                                                          "10001000110"));
    EXPECT_EQ(crvCodice128::ValoreControllo("PJJ123C"), 55);
    EXPECT_EQ(crvCodice128::Controllo("PJJ123C"), "11101000110");

    EXPECT_EQ(crvCodice128::Codifica("A"), "10100011000");
    EXPECT_EQ(crvCodice128::ValoreControllo("A"), 34); // (104 + 33) mod 103
    EXPECT_EQ(crvCodice128::Controllo("A"), "10001011000");

    // Digits stay set B: no switch to set C for a run of them.
    const wxString ean = "8001234567890";
    EXPECT_EQ(crvCodice128::Codifica(ean).length(), 13u * 11);
    EXPECT_EQ(crvCodice128::Codifica(ean).Left(11), "11101001100"); // '8' = 24, 311222
}

TEST(crvCodice128, CharactersOutsideSetBBecomeUnderscore) {
    const wxString e = wxString::FromUTF8("\xc3\xa8"); // è
    EXPECT_EQ(crvCodice128::TestoAscii(e + "x\t"), "_x_");
    EXPECT_EQ(crvCodice128::Codifica(e), "10100110000");
    EXPECT_EQ(crvCodice128::ValoreControllo(e), 64); // (104 + 63) mod 103
    EXPECT_EQ(crvCodice128::Controllo(e), "10100001100");
    // A control character has no set B value either.
    EXPECT_EQ(crvCodice128::Codifica("\x01"), crvCodice128::Codifica("_"));
    EXPECT_EQ(crvCodice128::Valore(127), 95);
}

TEST(crvCodice128, WholeSymbolIsStartDataCheckStop) {
    // Empty text: start B, the check of value 1, stop.
    EXPECT_EQ(crvCodice128::Moduli(""), wxString("11010010000"
                                                 "11001101100"
                                                 "1100011101011"));
    EXPECT_EQ(crvCodice128::Codifica(""), "");
    EXPECT_EQ(crvCodice128::ValoreControllo(""), 1);
    for (size_t n : {1u, 7u, 13u, 20u})
        EXPECT_EQ(crvCodice128::Moduli(wxString('7', n)).length(), 35 + 11 * n);
    EXPECT_EQ(crvCodice128::Moduli("A"), wxString("11010010000"
                                                  "10100011000"
                                                  "10001011000"
                                                  "1100011101011"));
}

TEST(crvCodice128, LongTextsKeepTheCheckInRange) {
    // The weighted sum of a long text is reduced as it goes.
    const wxString lungo(wxUniChar(127), 100000);
    long atteso = 104;
    for (long i = 1; i <= 100000; ++i)
        atteso = (atteso + i * 95) % 103;
    EXPECT_EQ(crvCodice128::ValoreControllo(lungo), atteso);
}
