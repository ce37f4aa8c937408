#pragma once
#include "db/crvDatabase.h"
#include <wx/string.h>

// One statement of a save: its text with placeholders, the bound values, and the
// words shown before SQLite's message when it fails ("Errore durante ...").
struct crvIstruzione {
    wxString sql;
    crvDatabase::Parametri parametri;
    wxString testoErrore;

    // "prefix (statement): ", the form of most error texts of a save.
    static wxString ConTesto(const wxString& prefisso, const wxString& sql);
    // DELETE of one row of `tabella` by its id, the error text in that form.
    static crvIstruzione EliminaPerId(const wxString& tabella, const wxString& id,
                                      const wxString& prefisso);
};
