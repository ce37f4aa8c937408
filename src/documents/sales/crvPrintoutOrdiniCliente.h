#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"

// The printed customer order: "Ordine N." with the red "ORDINE", the rows without
// discounts, the totals box ("TOTALE") on the last page only, and an empty
// reference box.
class crvPrintoutOrdiniCliente : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutOrdiniCliente(const wxString& titolo, const crvDatiStampaDocumentoCliente& dati,
                             crvDatabase* db);

    static crvStileStampaDocumentoCliente Stile();
};
