/*
 * Builds the page of an invoice or credit note: the constructor gives the base class the layout
 * from Stile and keeps the credit-note mark, which later picks the heading in TitoloStampa.
 */
#include "documents/sales/crvPrintoutFattura.h"

// crvPrintoutVendita::Stile starts from this style and replaces only the customer box, so a change
// here also moves the pro-forma sale's page.
crvStileStampaDocumentoCliente crvPrintoutFattura::Stile() {
    crvStileStampaDocumentoCliente s;
    s.etichetteGrassetto = true;
    s.passoLinea = 10;
    s.distanzaRighe = 16;
    s.limiteRighe = 550;
    s.puntiRighe = PUNTI_RIGHE;
    s.larghezzaCodice = LARGHEZZA_CODICE;
    s.larghezzaDescrizione = LARGHEZZA_DESCRIZIONE;
    s.valuta = wxString::FromUTF8("€ ");
    s.etichettaTotale = "TOTALE";
    s.puntiValori = 8;
    s.totaliOgniPagina = false;
    s.piedeComeTotali = true;
    s.colli = true;
    s.firme = true;
    s.riferimentoConFirme = true;
    return s;
}

crvPrintoutFattura::crvPrintoutFattura(const wxString& titolo, const crvDatiStampaFattura& dati,
                                       crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()), m_notaCredito(dati.notaCredito) {}

crvPrintoutFattura::Titolo crvPrintoutFattura::TitoloStampa() const {
    // Both bars end at x 556: 536 + 20 here, 466 + 90 for the invoice.
    if (m_notaCredito)
        return {"Nota di credito N.", 360, "NOTA DI CREDITO", wxRect(536, 105, 20, 6)};
    return {"Fattura N.", 420, "FATTURA", wxRect(466, 105, 90, 6)};
}
