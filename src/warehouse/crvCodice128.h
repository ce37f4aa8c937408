#pragma once
#include <wx/string.h>

// Code 128 in code set B, the symbology of the price labels. Module strings hold one
// character a module, '1' dark and '0' light, read from the start of the symbol.
//
// Set B takes the printable ASCII characters (space to DEL, values 0 to 95). The
// barcode text is converted here and only here: a character outside printable 7-bit
// ASCII (accented letters, control characters) is encoded as '_', value 63. The
// encoder never switches to set C and uses no function or shift characters, so a
// 13-digit EAN number is 13 set B symbols.
class crvCodice128 {
public:
    static constexpr int MODULI_SIMBOLO = 11;
    static constexpr int MODULI_STOP = 13;
    static constexpr int START_B = 104;

    // The 11-module pattern of a symbol value, 0 to 105 (103 start A, 104 start B,
    // 105 start C); 106 gives the first 11 modules of the stop. Empty outside.
    static wxString Simbolo(int valore);
    // The whole 13-module stop pattern, final bar included.
    static wxString Stop();

    // The text as set B sees it: every character outside space..DEL becomes '_'.
    static wxString TestoAscii(const wxString& testo);
    // Set B value of one character of the converted text.
    static int Valore(wxUniChar c);

    // The data symbols of the text, without start, check or stop.
    static wxString Codifica(const wxString& testo);
    // The check value: (104 + sum of position x value) modulo 103, positions from 1.
    static int ValoreControllo(const wxString& testo);
    static wxString Controllo(const wxString& testo);
    // Start B, data, check and stop: 35 + 11 n modules for n characters.
    static wxString Moduli(const wxString& testo);
};
