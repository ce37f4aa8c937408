#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"

// The printed quote: "Preventivo N." with the red "PREVENTIVO", the rows with both
// discounts, and the totals box ("TOTALE NETTO") on every page.
class crvPrintoutPreventivi : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutPreventivi(const wxString& titolo, const crvDatiStampaDocumentoCliente& dati,
                          crvDatabase* db);

    static crvStileStampaDocumentoCliente Stile();
};
