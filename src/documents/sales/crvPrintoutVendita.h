#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"
#include "documents/sales/crvDatiStampaFattura.h"

// The printed pro-forma sale: the invoice's page, headed "DDT N." with the sale's
// number and the red title "DDT", with a customer box of its own: regular labels on
// their own lines, the values in bold on theirs. It prints what the sale editor holds
// (crvPanelOperazioniVendite::DatiStampa) and reads the customer once per job.
class crvPrintoutVendita : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutVendita(const wxString& titolo, const crvDatiStampaFattura& dati, crvDatabase* db);

    static crvStileStampaDocumentoCliente Stile();

protected:
    Titolo TitoloStampa() const override;
};
