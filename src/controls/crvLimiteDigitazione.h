#pragma once
#include <wx/eventfilter.h>
#include <wx/string.h>
#include <map>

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
//
// The limit sees a field's events before any handler of the field or of its owner
// (an event filter of the application, there while some field has a limit), so an
// owner's handler that does not pass the event on cannot let a long text through.
class crvLimiteDigitazione : public wxEventFilter {
public:
    // The field's current text counts as the program's.
    static void Applica(wxTextCtrl* campo, long lunghezza);

    int FilterEvent(wxEvent& event) override;

private:
    struct Campo {
        wxTextCtrl* campo;
        size_t lunghezza;
        // The text before the user's change: the last one reported, or taken again
        // whenever the user is about to act (the program may have changed the text
        // without an event).
        wxString valore;
        // The longest the text may grow to: the limit, or the length of a longer text
        // as it was when the user began to act (replacing a selection removes, then
        // puts in: two changes of one action).
        size_t tetto = 0;
    };

    static crvLimiteDigitazione& Filtro();
    static void Istantanea(wxTextCtrl* campo, Campo& c);
    bool Carattere(wxTextCtrl* campo, const Campo& c, wxKeyEvent& event);
    void Testo(wxTextCtrl* campo, Campo& c);
    void Rimuovi(const wxObject* campo);

    // By the field as the events name it (their object), so that finding it casts
    // nothing: an event may come from a window being built or destroyed.
    std::map<const wxObject*, Campo> m_campi;
};
