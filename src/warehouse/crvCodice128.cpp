/*
 * Turns a text into the modules of a Code 128 symbol by table lookup. Moduli joins the start
 * symbol, the data from Codifica, the check symbol from Controllo and the stop; Valore maps a
 * character to its value and Simbolo maps a value to its pattern. Nothing is kept between calls,
 * and the encoding methods take the raw text, so TestoAscii need not be called first.
 */
#include "warehouse/crvCodice128.h"

namespace {
// Widths of bar, space, bar, space, bar, space of each value, in modules, as the
// symbology's table gives them; the index is the symbol value.
const char* const LARGHEZZE[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", // 0
    "132212", "221213", "221312", "231212", "112232", "122132", "122231", "113222", // 8
    "123122", "123221", "223211", "221132", "221231", "213212", "223112", "312131", // 16
    "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", // 24
    "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313", // 32
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", // 40
    "313121", "211331", "231131", "213113", "213311", "213131", "311123", "311321", // 48
    "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", // 56
    "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114", // 64
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", // 72
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", // 80
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", // 88
    "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412", // 96
    "211214", "211232",                                                             // 104
};
const char* const LARGHEZZE_STOP = "2331112";
constexpr int VALORI = sizeof(LARGHEZZE) / sizeof(LARGHEZZE[0]);
static_assert(VALORI == 106, "one entry for each value 0 to 105");

// The digits are alternately dark and light widths, starting with dark: "212222" becomes
// 11011001100. Each digit is used as a repeat count, so the strings may hold digits only.
wxString Espandi(const char* larghezze) {
    wxString moduli;
    for (int i = 0; larghezze[i]; ++i)
        moduli.Append(i % 2 == 0 ? '1' : '0', larghezze[i] - '0');
    return moduli;
}
} // namespace

wxString crvCodice128::Simbolo(int valore) {
    if (valore >= 0 && valore < VALORI)
        return Espandi(LARGHEZZE[valore]);
    // 106 is one past the table. The first six widths of the stop add up to 11, so the cut drops
    // just its final two-module bar.
    if (valore == VALORI)
        return Stop().Left(MODULI_SIMBOLO);
    return wxString();
}

wxString crvCodice128::Stop() {
    return Espandi(LARGHEZZE_STOP);
}

wxString crvCodice128::TestoAscii(const wxString& testo) {
    wxString ascii;
    ascii.reserve(testo.length());
    for (wxUniChar c : testo) {
        const wxUint32 codice = c.GetValue();
        ascii += codice >= 32 && codice <= 127 ? c : wxUniChar('_');
    }
    return ascii;
}

int crvCodice128::Valore(wxUniChar c) {
    const wxUint32 codice = c.GetValue();
    // Same range test as in TestoAscii: change the two together, or the converted text and the
    // bars would disagree.
    return codice >= 32 && codice <= 127 ? int(codice) - 32 : '_' - 32;
}

wxString crvCodice128::Codifica(const wxString& testo) {
    wxString moduli;
    moduli.reserve(testo.length() * MODULI_SIMBOLO);
    for (wxUniChar c : testo)
        moduli += Simbolo(Valore(c));
    return moduli;
}

int crvCodice128::ValoreControllo(const wxString& testo) {
    long somma = START_B;
    long posizione = 1;
    for (wxUniChar c : testo)
        // Reduced as it goes, so no text is long enough to overflow the sum.
        somma = (somma + posizione++ % 103 * Valore(c)) % 103;
    // For "A" (value 33) the sum is 104 + 1 x 33 = 137, giving 34. An empty text skips the loop,
    // so this last reduction is what brings 104 down to 1.
    return int(somma % 103);
}

wxString crvCodice128::Controllo(const wxString& testo) {
    return Simbolo(ValoreControllo(testo));
}

wxString crvCodice128::Moduli(const wxString& testo) {
    return Simbolo(START_B) + Codifica(testo) + Controllo(testo) + Stop();
}
