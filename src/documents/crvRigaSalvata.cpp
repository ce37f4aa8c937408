#include "documents/crvRigaSalvata.h"
#include "db/crvRigaDb.h"

void crvRigaSalvata::Leggi(const crvRigaDb& v, crvRigaDocumento& r) {
    r.id = v.Testo(0);
    r.codice = v.Testo(2);
    r.descrizione = v.Testo(3);
    r.quantita = v.Testo(4);
    r.prezzo_unitario = v.Testo(5);
    r.iva_perc = v.Testo(6);
    r.seriale_inizio = v.Testo(7);
    r.seriale_fine = v.Testo(8);
    r.unita_misura = v.Testo(9);
    r.peso_lordo = v.Testo(10);
    r.tara = v.Testo(11);
    r.peso_netto = v.Testo(12);
    r.colli = v.Testo(13);
    r.lotto = v.Testo(14);
    r.sconto = v.Testo(15);
    r.sconto2 = v.Testo(16);
    r.stato = RIGA_INVARIATA;
}
