/*
 * Supplies the quote's layout, heading included, as a style passed to the base class, which does
 * the printing; no method is overridden here.
 */
#include "documents/sales/crvPrintoutPreventivi.h"

crvStileStampaDocumentoCliente crvPrintoutPreventivi::Stile() {
    crvStileStampaDocumentoCliente s;
    s.prefissoNumero = "Preventivo N.";
    s.xNumero = 390;
    s.titolo = "PREVENTIVO";
    s.barraDestra = wxRect(496, 105, 60, 6);
    s.lineeVerticali = {80, 300, 330, 420, 360, 390, 485};
    // Each line stands where a column below starts, so the two must change together: 330 + 30 =
    // 360, 420 + 65 = 485. The last column ends at 485 + 71 = 556, as the title's bar does.
    s.colonne = {{20, 60, "Codice"},        {80, 220, "Descrizione"}, {300, 30, "Q.ta"},
                 {330, 30, "IVA"},          {360, 30, "Sconto"},      {390, 30, "Sconto2"},
                 {420, 65, "Prezzo unit."}, {485, 71, "Importo"}};
    // The right edges stay five units inside their columns: 480 before the line at 485, 385 before
    // 390, 415 before 420.
    s.destraPrezzo = 480;
    s.destraSconto = 385;
    s.destraSconto2 = 415;
    s.passoLinea = 12;
    s.distanzaRighe = 20;
    s.xTotali = 485;
    s.larghezzaTotali = 71;
    s.destraEtichette = 480;
    s.etichettaTotale = "TOTALE NETTO";
    s.puntiValori = 7;
    s.totaliOgniPagina = true;
    s.riferimento = true;
    return s;
}

crvPrintoutPreventivi::crvPrintoutPreventivi(const wxString& titolo,
                                             const crvDatiStampaDocumentoCliente& dati,
                                             crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}
