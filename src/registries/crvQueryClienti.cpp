/*
 * Builds the customer list's statement from a fixed column list, one condition call per search
 * field and a closing order, so Componi is the only step a caller needs.
 */
#include "registries/crvQueryClienti.h"

// Column positions matter: counted from 0, campo_aggiuntivo_testo2 is 7 and
// campo_aggiuntivo_testo3 is 8, as COLONNA_TESTO2 and COLONNA_TESTO3 state.
const char* const crvQueryClienti::SELECT =
    "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,campo_aggiuntivo_testo4,"
    "campo_aggiuntivo_testo2,campo_aggiuntivo_testo3,campo_aggiuntivo_testo1,"
    "campo_aggiuntivo_data1,email FROM clienti";
// The id settles the order of customers with equal names.
const char* const crvQueryClienti::ORDINE = " ORDER BY ragione_sociale,id";

crvComposizioneQuery crvQueryClienti::Componi(const wxString (&filtri)[FILTRI]) {
    crvComposizioneQuery query(SELECT);
    // Categoria comes before C.F. in the statement, unlike on screen.
    query.AggiungiContiene("clienti.id", filtri[CODICE]);
    query.AggiungiContiene("clienti.ragione_sociale", filtri[RAGIONE_SOCIALE]);
    query.AggiungiContiene("clienti.citta", filtri[CITTA]);
    query.AggiungiContiene("clienti.pi", filtri[PI]);
    query.AggiungiContiene("clienti.categoria", filtri[CATEGORIA]);
    query.AggiungiContiene("clienti.cf", filtri[CF]);
    query.Ordina(ORDINE);
    return query;
}
