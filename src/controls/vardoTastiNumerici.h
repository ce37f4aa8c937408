#pragma once
#include <wx/string.h>

// The keys a numeric field lets through: digits of both keyboards, Backspace, Tab,
// Delete, Caps Lock, Left and Right; the decimal field also the decimal keys. These are
// judged by the key code alone, whatever modifiers are held; the editing shortcuts
// (Scorciatoia) pass besides.
class vardoTastiNumerici {
public:
    static bool Accettato(int codiceTasto, bool conDecimali);

    // The editing shortcuts a numeric field leaves to the native field, so that a
    // number can be selected and typed over: Ctrl with A (select all), C (copy), X
    // (cut), V (paste: what it puts in is then kept as a pasted text is) and Z (undo),
    // and the Ctrl key itself, which is pressed first. Ctrl with Alt is not a shortcut.
    static bool Scorciatoia(int codiceTasto, bool ctrl, bool alt);

    // The keys that put a decimal point in the decimal field: the comma and the
    // keypad's decimal and separator keys (the point key inserts its own point).
    static bool TastoDecimale(int codiceTasto);

    // What a numeric field holds once `inserito` went in between `davanti` and
    // `dietro` (typed, pasted or dropped), character by character:
    // - digits stay; in the decimal field a '.' stays unless the text already holds
    //   one, and a ',' becomes the decimal point: the points the text held before it
    //   were thousands marks and are dropped ("1.234,56" reads 1234.56). A '.' that a
    //   later ',' of the same insertion follows is such a mark as well;
    // - `conSegno`: one '-' at the very start stays (the grids' cells take a sign);
    // - anything else is dropped, and `scartato` says so.
    struct Inserimento {
        wxString testo;
        size_t cursore = 0; // just after what was kept of `inserito`
        bool scartato = false;
    };
    static Inserimento Inserisci(const wxString& davanti, const wxString& inserito,
                                 const wxString& dietro, bool conDecimali, bool conSegno = false);
};
