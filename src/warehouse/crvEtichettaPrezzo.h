#pragma once
#include <wx/string.h>

// One price label of the queue, as its row holds it.
struct crvEtichettaPrezzo {
    wxString codiceBarre;
    wxString codice;
    wxString descrizione;
    wxString prezzo;
};
