#pragma once
#include <wx/arrstr.h>

class crvDatabase;

// The customer's registry data as the document printouts show it.
class crvClienteStampa {
public:
    // id, ragione_sociale, indirizzo, citta, cap, prov, cf, pi of the customer, as
    // texts; empty when there is no such customer. A failing query shows its
    // "Errore db" box and gives nothing.
    static wxArrayString Leggi(crvDatabase& db, const wxString& idCliente);
    // The supplier in the same places: id, ragione_sociale, indirizzo, citta, cap, prov,
    // an empty tax code (suppliers keep none), pi. `errore`: the words of the box
    // before SQLite's message, which each printout names.
    static wxArrayString LeggiFornitore(crvDatabase& db, const wxString& idFornitore,
                                        const wxString& errore);
};
