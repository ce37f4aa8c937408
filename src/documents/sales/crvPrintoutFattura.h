#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"
#include "documents/sales/crvDatiStampaFattura.h"

// The printed invoice or credit note: letterhead and title, customer, date, the rows
// table with amounts in euro, packages, totals on the last page, payment terms,
// reference, signatures and page box on every page. It prints what the editor holds
// (crvPanelOperazioniFatture::DatiStampa) and reads the customer once per job. A
// document printed in the invoice's layout names itself in TitoloStampa.
class crvPrintoutFattura : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutFattura(const wxString& titolo, const crvDatiStampaFattura& dati, crvDatabase* db);

    // The rows' wrap widths and font size.
    static constexpr int LARGHEZZA_CODICE = 50;
    static constexpr int LARGHEZZA_DESCRIZIONE = 210;
    static constexpr double PUNTI_RIGHE = 7;

    static crvStileStampaDocumentoCliente Stile();

protected:
    Titolo TitoloStampa() const override;

private:
    bool m_notaCredito;
};
