#pragma once
#include <wx/string.h>

// The keys a numeric field lets through: digits of both keyboards, Backspace, Tab,
// Delete, Caps Lock, Left and Right; the decimal field also the decimal keys. Only the
// key code is judged, never the modifiers held.
class vardoTastiNumerici {
public:
    static bool Accettato(int codiceTasto, bool conDecimali);

    // The keys that put a decimal point in the decimal field: the comma and the
    // keypad's decimal and separator keys (the point key inserts its own point).
    static bool TastoDecimale(int codiceTasto);

    // The characters of the text that the keys would let through, in order, with a
    // comma as a point in the decimal field; 'scartato' tells whether any was dropped.
    static wxString Filtra(const wxString& testo, bool conDecimali, bool& scartato);
};
