/*
 * Supplies the shared document printout with what a supply needs: a style of positions, labels and
 * switches, and the editor's data. The constructor calls both static functions while initialising
 * its base, so neither may use the object. The outgoing document's printout starts from this
 * style, so a position changed here moves on that page too unless it sets its own.
 */
#include "documents/purchases/crvPrintoutFornitura.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"

crvStileStampaDocumentoCliente crvPrintoutFornitura::Stile() {
    crvStileStampaDocumentoCliente s;
    s.prefissoNumero = "Fornitura N.";
    s.xNumero = 380;
    s.titolo = "FORNITURA";
    s.barraDestra = wxRect(486, 105, 70, 6);
    s.puntiCliente = 8;
    s.yCliente[0] = 135;
    s.yCliente[1] = 148;
    s.yCliente[2] = 161;
    s.yCliente[3] = 174;
    s.yCliente[4] = 187;
    s.xValori = 90;
    s.xValoriDestra = 210;
    s.ragioneSocialeACapo = false;
    // Each line stands where one column ends and the next begins: 80 + 220 = 300 closes the
    // description and opens the quantity. Move a line and its columns together.
    s.lineeVerticali = {80, 300, 330, 360, 390, 420, 485};
    s.colonne = {{20, 60, "Codice"},        {80, 220, "Descrizione"}, {300, 30, "Q.ta"},
                 {330, 30, "IVA"},          {360, 30, "Sconto"},      {390, 30, "Sconto2"},
                 {420, 65, "Prezzo unit."}, {485, 71, "Importo"}};
    // Leaves 5 units before the column's edge, 420 + 65 = 485.
    s.destraPrezzo = 480;
    // The discount columns stay empty.
    s.destraSconto = 0;
    s.destraSconto2 = 0;
    s.passoLinea = 10;
    s.distanzaRighe = 16;
    s.etichettaTotale = "TOTALE";
    s.puntiValori = 8;
    s.totaliOgniPagina = false;
    s.piedeComeTotali = true;
    s.riferimento = false;
    s.Fornitore("Errore durante il caricamento dei dati del fornitore: ", true);
    s.larghezzaVarcoParte = 50;
    s.colli = true;
    s.firme = true;
    return s;
}

crvDatiStampaDocumentoCliente crvPrintoutFornitura::Dati(const crvPanelOperazioniForniture& e) {
    // A local copy, so replacing the taxable amount below changes the page and not the editor.
    crvDatiStampaDocumentoCliente d = e.DatiStampa();
    // The page lists the shipping apart from the rows: Imponibile, shipping and VAT
    // add up to the total.
    d.imponibile = e.GetImponibileRighe();
    d.colli = e.GetColli();
    return d;
}

crvPrintoutFornitura::crvPrintoutFornitura(const wxString& titolo,
                                           const crvPanelOperazioniForniture* editore,
                                           crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, Dati(*editore), db, Stile()) {}
