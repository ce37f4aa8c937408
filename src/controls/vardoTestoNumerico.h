#pragma once
#include <wx/textctrl.h>

// What the whole-number and the decimal field share. Keys are judged at key-down
// (see vardoTastiNumerici); in the decimal field the comma and the keypad's decimal
// key put in a point, whatever the keyboard layout. Text that reaches the field
// another way (pasted from the menu or the keyboard, middle-clicked, dropped) keeps
// only the characters the keys would let through, and the bell rings when any was
// dropped. Values set by the owner are taken as they are (a stored "-3" stays).
class vardoTestoNumerico : public wxTextCtrl {
public:
    vardoTestoNumerico(wxWindow* parent, wxWindowID id, const wxString& value, bool conDecimali);

protected:
    void DoSetValue(const wxString& value, int flags) override;
    bool TryBefore(wxEvent& event) override;

private:
    void GestisciTasto(wxKeyEvent& event);
    void FiltraInserito();

    const bool m_decimali;
    // The text as the owner or the last accepted change left it: what a change
    // reported afterwards is compared with, to find what was put in.
    wxString m_valore;
};
