#pragma once
#include <wx/string.h>

// An editor that lets the user choose its customer from the customer list derives
// from this. The main window hands the shown editor to the list it opens as a
// chooser; "Seleziona" passes the chosen customer's code and name here just
// before the list closes.
class crvDestinatarioCliente {
public:
    virtual ~crvDestinatarioCliente() = default;
    virtual void ImpostaCliente(const wxString& id, const wxString& nome) = 0;
};
