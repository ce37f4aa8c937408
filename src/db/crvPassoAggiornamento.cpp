#include "db/crvPassoAggiornamento.h"

bool crvEseguiIstruzione(crvDatabase& db, const crvIstruzioneAggiornamento& istruzione,
                         wxString& testoErrore) {
    testoErrore = istruzione.testoErrore;
    if (istruzione.riscrittura)
        return istruzione.riscrittura(db, testoErrore);
    if (istruzione.azione)
        return istruzione.azione(db);
    return db.EseguiScript(istruzione.sql);
}
