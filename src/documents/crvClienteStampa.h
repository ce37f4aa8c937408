#pragma once
#include <wx/arrstr.h>

class crvDatabase;

// The customer's registry values a document printout shows, by position: id,
// ragione_sociale, indirizzo, citta, cap, prov, cf, pi. Empty when the customer is
// missing; a failed read shows its box ("Errore db") and gives them empty too.
class crvClienteStampa {
public:
    enum { ID, RAGIONE_SOCIALE, INDIRIZZO, CITTA, CAP, PROV, CF, PI, NUMERO_VALORI };
    static wxArrayString Leggi(crvDatabase& db, const wxString& idCliente);
};
