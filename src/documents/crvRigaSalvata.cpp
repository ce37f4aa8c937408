/*
 * Fills a document row from a `SELECT *` row by column position, so a change in a table's column
 * order shifts every later field; the row ends as RIGA_INVARIATA with its total computed.
 */
#include "documents/crvRigaSalvata.h"
#include "db/crvRigaDb.h"

void crvRigaSalvata::LeggiFinoALotto(const crvRigaDb& v, crvRigaDocumento& r) {
    v.Prendi(0, r.id);
    v.Prendi(2, r.codice);
    v.Prendi(3, r.descrizione);
    r.quantita = v.Importo(4);
    r.prezzo_unitario = v.Importo(5);
    r.iva_perc = v.Importo(6);
    v.Prendi(7, r.seriale_inizio);
    v.Prendi(8, r.seriale_fine);
    v.Prendi(9, r.unita_misura);
    r.peso_lordo = v.Importo(10);
    r.tara = v.Importo(11);
    r.peso_netto = v.Importo(12);
    r.colli = v.Importo(13);
    v.Prendi(14, r.lotto);
    r.stato = RIGA_INVARIATA;
}

void crvRigaSalvata::LeggiDDT(const crvRigaDb& v, crvRigaDocumento& r) {
    LeggiFinoALotto(v, r);
    v.Prendi(16, r.codice_barre);
    r.totale = r.quantita.Valore() * r.prezzo_unitario.Valore();
}

// Here data_consegna takes position 5, which moves price and VAT to 6 and 7, so LeggiFinoALotto
// cannot serve.
void crvRigaSalvata::LeggiOrdine(const crvRigaDb& v, crvRigaDocumento& r) {
    v.Prendi(0, r.id);
    v.Prendi(2, r.codice);
    v.Prendi(3, r.descrizione);
    r.quantita = v.Importo(4);
    v.Prendi(5, r.data_consegna);
    r.prezzo_unitario = v.Importo(6);
    r.iva_perc = v.Importo(7);
    r.stato = RIGA_INVARIATA;
    // Needs quantity and price already read: 3 at 2.50 gives 7.50.
    r.totale = r.quantita.Valore() * r.prezzo_unitario.Valore();
}
