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
class vardoTestoNumerico : public wxTextCtrl {
public:
    // `conSegno`: a '-' may start the number (the grids' cell editors).
    vardoTestoNumerico(wxWindow* parent, wxWindowID id, const wxString& value, bool conDecimali,
                       long stile = 0, bool conSegno = false);

    // Keeps of what the last change put in only what the keys would let through
    // (run before any handler; the length limit runs it first, to count what stays).
    void FiltraInserito();

protected:
    void DoSetValue(const wxString& value, int flags) override;
    bool TryBefore(wxEvent& event) override;

private:
    void GestisciTasto(wxKeyEvent& event);
    // The text outside the selection holds a decimal point.
    bool HaPuntoFuoriSelezione() const;

    const bool m_decimali;
    const bool m_segno;
    // The text as the owner or the last accepted change left it: what a change
    // reported afterwards is compared with, to find what was put in.
    wxString m_valore;
};
