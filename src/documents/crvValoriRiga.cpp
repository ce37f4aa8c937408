/*
 * Flattens a row into the ordered list of values a statement binds. Position alone ties a value to
 * its column, so a value added, dropped or moved here needs the same change in the statements.
 */
#include "documents/crvValoriRiga.h"
#include "documents/crvRigaDocumento.h"

crvDatabase::Parametri crvValoriRigaCompleta(const crvRigaDocumento& r, long long idDocumento) {
    return {idDocumento,
            r.codice,
            r.descrizione,
            r.quantita.Valore(),
            r.prezzo_unitario.Valore(),
            r.iva_perc.Valore(),
            r.seriale_inizio,
            r.seriale_fine,
            r.unita_misura,
            r.peso_lordo.Valore(),
            r.tara.Valore(),
            r.peso_netto.Valore(),
            r.colli.Valore(),
            r.lotto,
            r.sconto.Valore(),
            r.sconto2.Valore(),
            r.codice_barre};
}
