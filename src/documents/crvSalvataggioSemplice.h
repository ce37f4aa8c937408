#pragma once
#include "controls/crvNumeri.h"
#include "documents/crvSalvataggioDocumento.h"
#include <functional>

// Saves a document that moves no stock and has no instalments (quotes, customer
// orders): the header inserted or updated, then its rows by state and the removed
// rows, all in one transaction. `idDocumento` is "-1" (or empty) for a new document
// and receives its new id once committed. False when a statement failed: nothing
// is stored and its box has been shown.
template <class R>
bool crvSalvaDocumentoSemplice(
    crvDatabase& db, wxString& idDocumento, const std::function<crvIstruzione()>& inserisciTestata,
    const std::function<crvIstruzione(long long)>& aggiornaTestata, const crvInsiemeRighe<R>& righe,
    const std::function<crvIstruzione(const R&, long long)>& inserisciRiga,
    const std::function<crvIstruzione(const R&, long long)>& aggiornaRiga,
    const std::function<crvIstruzione(const R&)>& eliminaRiga) {
    const bool nuovo = idDocumento.empty() || idDocumento == "-1";
    crvSalvataggioDocumento s(db, crvPoliticaMagazzino());
    long long id = nuovo ? 0 : crvNumeri::LeggiIntero(idDocumento);
    if (nuovo) {
        s.Esegui(inserisciTestata());
        id = s.UltimoId();
    } else {
        s.Esegui(aggiornaTestata(id));
    }
    s.SalvaRighe<R>(
        righe, nuovo, [&](const R& r) { return inserisciRiga(r, id); },
        [&](const R& r) { return aggiornaRiga(r, id); }, eliminaRiga);
    if (!s.Concludi())
        return false;
    if (nuovo)
        idDocumento = wxString::Format("%lld", id);
    return true;
}
