#include "documents/purchases/crvPrintoutUscita.h"
#include "documents/purchases/crvPrintoutFornitura.h"

crvStileStampaDocumentoCliente crvPrintoutUscita::Stile() {
    // The supply's page, with its own title and both discounts printed.
    crvStileStampaDocumentoCliente s = crvPrintoutFornitura::Stile();
    s.prefissoNumero = "Uscita N.";
    s.titolo = "USCITA";
    s.destraSconto = 385;
    s.destraSconto2 = 415;
    // No tax code label, and a failed supplier read speaks of the customer's data.
    s.Fornitore("Errore durante il caricamento dei dati del cliente", false);
    return s;
}

crvPrintoutUscita::crvPrintoutUscita(const wxString& titolo,
                                     const crvDatiStampaDocumentoCliente& dati, crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}
