#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"

crvStileStampaDocumentoCliente crvPrintoutOrdiniFornitori::Stile() {
    crvStileStampaDocumentoCliente s = crvPrintoutOrdiniCliente::Stile();
    // No tax code label, and a failed supplier read speaks of the customer's data.
    s.Fornitore("Errore durante il caricamento dei dati del cliente", false);
    return s;
}

crvPrintoutOrdiniFornitori::crvPrintoutOrdiniFornitori(const wxString& titolo,
                                                       const crvDatiStampaDocumentoCliente& dati,
                                                       crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}
