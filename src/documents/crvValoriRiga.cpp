#include "documents/crvValoriRiga.h"
#include "controls/crvNumeri.h"
#include "documents/crvRigaDocumento.h"

namespace {
double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}
double RealeOZero(const wxString& t) {
    return t.empty() ? 0.0 : Reale(t);
}
} // namespace

crvDatabase::Parametri crvValoriRigaCompleta(const crvRigaDocumento& r, long long idDocumento) {
    return {idDocumento,
            r.codice,
            r.descrizione,
            Reale(r.quantita),
            Reale(r.prezzo_unitario),
            Reale(r.iva_perc),
            r.seriale_inizio,
            r.seriale_fine,
            r.unita_misura,
            Reale(r.peso_lordo),
            Reale(r.tara),
            Reale(r.peso_netto),
            RealeOZero(r.colli),
            r.lotto,
            RealeOZero(r.sconto),
            RealeOZero(r.sconto2),
            r.codice_barre};
}
