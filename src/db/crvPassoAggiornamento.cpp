#include "db/crvPassoAggiornamento.h"
#include "db/crvIstruzioneGiaFatta.h"

bool crvEseguiIstruzione(crvDatabase& db, const crvIstruzioneAggiornamento& istruzione,
                         wxString& testoErrore) {
    testoErrore = istruzione.testoErrore;
    if (istruzione.riscrittura)
        return istruzione.riscrittura(db, testoErrore);
    if (istruzione.azione)
        return istruzione.azione(db);
    // A statement an earlier version ran before it stopped mid-step counts as done.
    if (istruzione.giaFatta ? istruzione.giaFatta(db) : crvIstruzioneGiaFatta(db, istruzione.sql))
        return true;
    return db.EseguiScript(istruzione.sql);
}
