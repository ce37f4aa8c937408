/*
 * Checks how crvTestoACapo::Dividi breaks a text into lines of a given width. Widths come from a
 * fixed measurer instead of a font, so the expected lines can be counted by hand. The first test
 * compares exact lines, and the second checks general rules over many widths.
 */
#include "common/crvTestoACapo.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// Every character one unit wide, except "W", which is three.
class MisuratoreFisso : public crvMisuratoreTesto {
public:
    int Larghezza(const wxString& testo) const override {
        int w = 0;
        for (wxUniChar c : testo)
            w += c == 'W' ? 3 : 1;
        return w;
    }
};

struct Caso {
    const char* nome;
    const char* testo;
    int larghezza;
    std::vector<const char*> righe;
};

// Turned into a vector so that one EXPECT_EQ compares and prints all the lines.
std::vector<wxString> Righe(const wxArrayString& a) {
    return std::vector<wxString>(a.begin(), a.end());
}
} // namespace

TEST(crvTestoACapo, WrapsGreedilyAtTheWidth) {
    // Each word is followed by a blank if it still fits. At width 9 "aaaa bbbb" fills the line, so
    // its blank is dropped, while "cccc" keeps one. At width 5 "abcdefg" is cut into "abcde" and
    // "fg", and "fg hi" then fills the second line.
    const std::vector<Caso> casi = {
        {"empty text gives one blank", "", 10, {" "}},
        {"short text keeps its trailing blank", "ab cd", 10, {"ab cd "}},
        {"word that no longer fits opens a line", "aaaa bbbb cccc", 9, {"aaaa bbbb", "cccc "}},
        {"blank dropped when the line is full", "aaaa bbbb", 4, {"aaaa", "bbbb"}},
        {"long word is cut where the width runs out", "abcdefghij", 4, {"abcd", "efgh", "ij "}},
        {"cut word is followed by a blank before the next word",
         "abcdefg hi",
         5,
         {"abcde", "fg hi"}},
        {"line before a long word is closed first",
         "xy abcdefgh z",
         4,
         {"xy ", "abcd", "efgh", "z "}},
        {"runs of blanks stay while they fit", "a   b", 10, {"a   b "}},
        {"wide characters count with their own width", "WW WW", 6, {"WW", "WW"}},
        {"only the blank separates words", "a\nb c", 3, {"a\nb", "c "}},
    };
    MisuratoreFisso misura;
    for (const Caso& c : casi) {
        std::vector<wxString> attese(c.righe.begin(), c.righe.end());
        EXPECT_EQ(Righe(crvTestoACapo::Dividi(c.testo, c.larghezza, misura)), attese) << c.nome;
    }
}

TEST(crvTestoACapo, NoLineIsWiderThanTheWidthUnlessOneCharacterIs) {
    MisuratoreFisso misura;
    const wxString testo = "Ferramenta Rossi e figli snc, via delle Industrie 1234 Precalcolato "
                           "WWWWWWWW x y zzzzzzzzzzzzzzzzzzzzzzzzzzzzz";
    // Starts at 3, the width of a "W": any narrower and a single character could not fit.
    for (int larghezza = 3; larghezza < 40; ++larghezza) {
        wxArrayString righe = crvTestoACapo::Dividi(testo, larghezza, misura);
        wxString unite;
        for (const wxString& r : righe) {
            wxString senzaBlank = r;
            senzaBlank.Trim();
            EXPECT_LE(misura.Larghezza(senzaBlank), larghezza)
                << "\"" << r << "\" at " << larghezza;
            unite += r;
        }
        // Nothing is lost or added but blanks.
        wxString a = unite, b = testo;
        a.Replace(" ", "");
        b.Replace(" ", "");
        EXPECT_EQ(a, b) << larghezza;
    }
}
