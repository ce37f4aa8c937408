#pragma once
#include <wx/string.h>

class wxCommandEvent;
class wxEvent;
class wxKeyEvent;
class wxTextCtrl;

// The length limit of a field, for what the user puts in: typing, pasting from the
// menu or the keyboard, the middle button, a drop. What does not fit is left out
// (a key is refused, a pasted text keeps what fits) and the bell rings.
//
// The toolkit's own limit on GTK also cuts the values the program puts into the
// field, so a stored value longer than the limit (an imported code, an older file)
// would be shown cut and written back cut. Here the program's values are shown
// whole and stay as they are until the user edits them; the user can shorten such
// a value but not lengthen it.
class crvLimiteDigitazione {
public:
    // Applied after the field's own change handlers are bound, so that they see the
    // limited text. The field's current text counts as the program's.
    static void Applica(wxTextCtrl* campo, long lunghezza);

private:
    crvLimiteDigitazione(wxTextCtrl* campo, long lunghezza);

    void Carattere(wxKeyEvent& event);
    void Istantanea(wxEvent& event);
    void Testo(wxCommandEvent& event);

    wxTextCtrl* m_campo;
    size_t m_lunghezza;
    // The text before the user's change: the last one reported, or taken again
    // whenever the user is about to act (the program may have changed the text
    // without an event).
    wxString m_valore;
};
