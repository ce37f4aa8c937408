#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"

// The printed supplier order: the customer order's page ("Ordine N.", the red
// "ORDINE", rows without discounts, totals on the last page) with the supplier's box.
class crvPrintoutOrdiniFornitori : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutOrdiniFornitori(const wxString& titolo, const crvDatiStampaDocumentoCliente& dati,
                               crvDatabase* db);

    static crvStileStampaDocumentoCliente Stile();
};
