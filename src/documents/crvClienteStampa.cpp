#include "documents/crvClienteStampa.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"

wxArrayString crvClienteStampa::Leggi(crvDatabase& db, const wxString& idCliente) {
    wxArrayString valori;
    bool ok = db.Esegui("SELECT id,ragione_sociale,indirizzo,citta,cap,prov,cf,pi FROM clienti "
                        "WHERE (clienti.id = ?);",
                        {crvNumeri::LeggiIntero(idCliente)}, [&valori](const crvRigaDb& r) {
                            for (int i = 0; i < NUMERO_VALORI; ++i)
                                valori.Add(r.Testo(i));
                            return false;
                        });
    if (!ok) {
        valori.clear();
        crvSegnalatoreErrori::ErroreDb("Errore durante il caricamento dei dati del cliente",
                                       db.UltimoErrore(), "Errore db");
    }
    return valori;
}
