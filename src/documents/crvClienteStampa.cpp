#include "documents/crvClienteStampa.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"

wxArrayString crvClienteStampa::Leggi(crvDatabase& db, const wxString& idCliente) {
    wxArrayString dati;
    bool ok = db.Esegui(
        "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,cf,pi FROM clienti WHERE (clienti.id "
        "= ?);",
        {crvNumeri::LeggiIntero(idCliente)}, [&](const crvRigaDb& r) {
            for (int i = 0; i < 8; ++i)
                dati.Add(r.Testo(i));
            return false;
        });
    if (!ok) {
        dati.clear();
        crvSegnalatoreErrori::ErroreDb("Errore durante il caricamento dei dati del cliente",
                                       db.UltimoErrore(), "Errore db");
    }
    return dati;
}
