/*
 * Reads one customer or supplier as eight texts in fixed places, so that a printout can treat both
 * alike. Both queries go through LeggiParte, which reads columns 0 to 7, so each must select eight
 * in the same order.
 */
#include "documents/crvClienteStampa.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"

namespace {
wxArrayString LeggiParte(crvDatabase& db, const wxString& sql, const wxString& id,
                         const wxString& errore) {
    wxArrayString dati;
    bool ok = db.Esegui(sql, {crvNumeri::LeggiIntero(id)}, [&](const crvRigaDb& r) {
        for (int i = 0; i < 8; ++i)
            dati.Add(r.TestoEsatto(i));
        return false;
    });
    // Texts added before the failure are dropped, so the caller gets an empty list and not part of
    // a record.
    if (!ok) {
        dati.clear();
        crvSegnalatoreErrori::ErroreDb(errore, db.UltimoErrore(), "Errore db");
    }
    return dati;
}
} // namespace

wxArrayString crvClienteStampa::Leggi(crvDatabase& db, const wxString& idCliente) {
    return LeggiParte(db,
                      "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,cf,pi FROM clienti "
                      "WHERE (clienti.id = ?);",
                      idCliente, "Errore durante il caricamento dei dati del cliente");
}

wxArrayString crvClienteStampa::LeggiFornitore(crvDatabase& db, const wxString& idFornitore,
                                               const wxString& errore) {
    // The empty literal stands where customers have `cf`; without it `pi` would move from place 7
    // to 6.
    return LeggiParte(db,
                      "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,'',pi FROM fornitori "
                      "WHERE (fornitori.id = ?);",
                      idFornitore, errore);
}
