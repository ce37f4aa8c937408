/*
 * Supplies the customer order's layout, heading included, as a style passed to the base class,
 * which does the printing; no method is overridden here.
 */
#include "documents/sales/crvPrintoutOrdiniCliente.h"

crvStileStampaDocumentoCliente crvPrintoutOrdiniCliente::Stile() {
    crvStileStampaDocumentoCliente s;
    s.prefissoNumero = "Ordine N.";
    s.xNumero = 420;
    s.titolo = "ORDINE";
    s.barraDestra = wxRect(466, 105, 90, 6);
    // The customer box in 8 points, a line for each label.
    s.ParteSuUnaRiga();
    // Neither this list nor the columns below run left to right: the price at 390 comes before the
    // discount at 360. Each column carries its own x and width, as in 390 + 80 = 470, where the
    // amount starts.
    s.lineeVerticali = {80, 300, 330, 390, 360, 470};
    s.colonne = {{20, 60, "Codice"},  {80, 220, "Descrizione"},  {300, 30, "Q.ta"},
                 {330, 30, "IVA"},    {390, 80, "Prezzo unit."}, {360, 30, "Sconto"},
                 {470, 86, "Importo"}};
    // Five units short of the line at 470, so the figures do not touch it.
    s.destraPrezzo = 465;
    s.destraSconto = 0;
    s.destraSconto2 = 0;
    s.passoLinea = 10;
    s.distanzaRighe = 16;
    s.xTotali = 470;
    s.larghezzaTotali = 86;
    s.destraEtichette = 465;
    s.etichettaTotale = "TOTALE";
    s.puntiValori = 8;
    s.totaliOgniPagina = false;
    s.riferimento = false;
    s.piedeComeTotali = true;
    return s;
}

crvPrintoutOrdiniCliente::crvPrintoutOrdiniCliente(const wxString& titolo,
                                                   const crvDatiStampaDocumentoCliente& dati,
                                                   crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}
