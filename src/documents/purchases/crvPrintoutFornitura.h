#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"

class crvPanelOperazioniForniture;

// The printed supply: "Fornitura N." with the red "FORNITURA", the supplier's registry
// data, the rows (code, description, quantity, VAT, unit price, amount), the packages
// box on every page, the totals ("TOTALE") on the last one, and the payment terms with
// the carrier's and recipient's boxes. It prints what the editor holds.
class crvPrintoutFornitura : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutFornitura(const wxString& titolo, const crvPanelOperazioniForniture* editore,
                         crvDatabase* db);

    static crvStileStampaDocumentoCliente Stile();
    static crvDatiStampaDocumentoCliente Dati(const crvPanelOperazioniForniture& editore);
};
