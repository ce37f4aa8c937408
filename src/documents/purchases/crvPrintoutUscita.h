#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"

// The printed outgoing document: "Uscita N." with the red "USCITA", the supplier's
// box, rows with both discounts, the packages box on every page, the totals on the
// last page, payment terms and the driver's and addressee's signatures.
class crvPrintoutUscita : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutUscita(const wxString& titolo, const crvDatiStampaDocumentoCliente& dati,
                      crvDatabase* db);

    static crvStileStampaDocumentoCliente Stile();
};
