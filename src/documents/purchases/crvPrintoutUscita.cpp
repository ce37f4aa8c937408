#include "documents/purchases/crvPrintoutUscita.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"

crvStileStampaDocumentoCliente crvPrintoutUscita::Stile() {
    // The supplier's box, the rows' steps and the last-page totals of the supplier
    // order; the rest as the invoice's page.
    crvStileStampaDocumentoCliente s = crvPrintoutOrdiniFornitori::Stile();
    s.prefissoNumero = "Uscita N.";
    s.xNumero = 380;
    s.titolo = "USCITA";
    s.barraDestra = wxRect(486, 105, 70, 6);
    s.lineeVerticali = {80, 300, 330, 360, 390, 420, 485};
    s.colonne = {{20, 60, "Codice"},  {80, 220, "Descrizione"}, {300, 30, "Q.ta"},
                 {330, 30, "IVA"},    {360, 30, "Sconto"},      {390, 30, "Sconto2"},
                 {420, 65, "Prezzo unit."}, {485, 71, "Importo"}};
    s.destraPrezzo = 480;
    s.destraSconto = 385;
    s.destraSconto2 = 415;
    s.xTotali = 485;
    s.larghezzaTotali = 71;
    s.destraEtichette = 480;
    s.riquadroRiferimento = false;
    s.colli = true;
    s.firme = true;
    return s;
}

crvPrintoutUscita::crvPrintoutUscita(const wxString& titolo,
                                     const crvDatiStampaDocumentoCliente& dati, crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}
