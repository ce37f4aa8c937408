#pragma once
#include "documents/sales/crvPrintoutFattura.h"

// The printed pro-forma sale: the invoice's page, headed "DDT N." with the sale's
// number and the red title "DDT". It prints what the sale editor holds
// (crvPanelOperazioniVendite::DatiStampa) and reads the customer once per job.
class crvPrintoutVendita : public crvPrintoutFattura {
public:
    crvPrintoutVendita(const wxString& titolo, const crvDatiStampaFattura& dati, crvDatabase* db)
        : crvPrintoutFattura(titolo, dati, db) {}

protected:
    Titolo TitoloStampa() const override {
        return {"DDT N.", 420, "DDT", wxRect(426, 105, 110, 6)};
    }
};
