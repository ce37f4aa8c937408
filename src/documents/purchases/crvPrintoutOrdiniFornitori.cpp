#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"

crvStileStampaDocumentoCliente crvPrintoutOrdiniFornitori::Stile() {
    crvStileStampaDocumentoCliente s = crvPrintoutOrdiniCliente::Stile();
    s.fornitore = true;
    s.titoloParte = "Fornitore";
    return s;
}

crvPrintoutOrdiniFornitori::crvPrintoutOrdiniFornitori(const wxString& titolo,
                                                       const crvDatiStampaDocumentoCliente& dati,
                                                       crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}
