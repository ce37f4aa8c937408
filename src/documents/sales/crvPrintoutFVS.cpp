#include "documents/sales/crvPrintoutFVS.h"

crvPrintoutFVS::crvPrintoutFVS(const wxString& titolo, const crvDatiStampaDocumentoCliente& dati,
                               crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}

crvStileStampaDocumentoCliente crvPrintoutFVS::Stile() {
    crvStileStampaDocumentoCliente s;
    s.intestazione = false;
    s.puntiCliente = 8;
    // The caption in the labels' regular weight.
    s.titoloParteGrassetto = false;
    const int y[5] = {135, 148, 161, 174, 187};
    std::copy(y, y + 5, s.yCliente);
    s.xValori = 90;
    s.xValoriDestra = 210;
    s.ragioneSocialeACapo = false;
    s.lineeVerticali = {80, 300, 330, 360, 390, 420, 485};
    s.colonne = {{20, 60, "Codice"},        {80, 220, "Descrizione"}, {300, 30, "Q.ta"},
                 {330, 30, "IVA"},          {360, 30, "Sconto"},      {390, 30, "Sconto2"},
                 {420, 65, "Prezzo unit."}, {485, 71, "Importo"}};
    // Rows of one line every 16 units from y 240: eighteen of them a page.
    s.passoLinea = 10;
    s.distanzaRighe = 16;
    s.limiteRighe = 520;
    s.etichettaTotale = "TOTALE";
    s.puntiValori = 8;
    s.totaliOgniPagina = false;
    s.piedeComeTotali = true;
    s.numeroPaginaGrassetto = false;
    return s;
}

wxFont crvPrintoutFVS::FontIniziale() const {
    // No typeface of its own: the context's default.
    return *wxNORMAL_FONT;
}
