#pragma once
#include <wx/string.h>

// An editor that lets the user choose its supplier from the supplier list derives
// from this. The main window hands the shown editor to the list it opens as a
// chooser; "Seleziona" passes the chosen supplier's code and name here just
// before the list closes.
class crvDestinatarioFornitore {
public:
    virtual ~crvDestinatarioFornitore() = default;
    virtual void ImpostaFornitore(const wxString& codice, const wxString& ragioneSociale) = 0;
};
