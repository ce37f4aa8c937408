#pragma once
#include <wx/textctrl.h>

// What the whole-number and the decimal field share. Keys are judged at key-down
// (see vardoTastiNumerici); in the decimal field the comma and the keypad's decimal
// key put in the decimal point, whatever the keyboard layout, and the points typed
// before a comma count as thousands marks. Text that reaches the field another way
// (pasted from the menu or the keyboard, middle-clicked, dropped) is taken the same
// way, keeping only what the keys would let through, and the bell rings when any
// character was dropped. Values set by the owner are taken as they are (a stored "-3"
// stays).
//
// What goes in is filtered before the native field inserts it, and the caret is put
// after what was kept in that same step, so keys that reach the field together (a
// quick typist) go in in the order typed and the handlers of the change see the
// filtered text.
class vardoTestoNumerico : public wxTextCtrl {
public:
    // `conSegno`: a '-' may start the number (the grids' cell editors).
    vardoTestoNumerico(wxWindow* parent, wxWindowID id, const wxString& value, bool conDecimali,
                       long stile = 0, bool conSegno = false);
    ~vardoTestoNumerico() override;

protected:
    void DoSetValue(const wxString& value, int flags) override;

private:
    void GestisciTasto(wxKeyEvent& event);
    // The text outside the selection holds a decimal point.
    bool HaPuntoFuoriSelezione() const;
    // The native field's "insert-text": what is put in at `*posizione` is filtered
    // before it goes in, and `*posizione` moved after what was kept.
    static void AllInserimento(void* editabile, const char* testo, int lunghezza, int* posizione,
                               void* campo);

    const bool m_decimali;
    const bool m_segno;
    // SetValue and ChangeValue are under way: their text goes in as it is.
    bool m_valoreDelProgramma = false;
};
