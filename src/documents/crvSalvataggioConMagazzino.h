#pragma once
#include "controls/crvNumeri.h"
#include "documents/crvSalvataggioDocumento.h"
#include <functional>

// The statements of one document kind that moves stock and has instalments, as
// crvSalvaDocumentoConMagazzino runs them.
template <class R, class P> struct crvIstruzioniDocumento {
    std::function<crvIstruzione()> inserisciTestata;
    std::function<crvIstruzione(long long)> aggiornaTestata;
    // Selects id, codice, descrizione, lotto, quantita of the stored rows.
    std::function<crvIstruzione(long long)> leggiRigheSalvate;
    std::function<crvIstruzione(const R&, long long, bool nuovo)> inserisciRiga;
    std::function<crvIstruzione(const R&, long long)> aggiornaRiga;
    std::function<crvIstruzione(const R&)> eliminaRiga;
    std::function<crvIstruzione(const P&, long long)> inserisciPagamento;
    std::function<crvIstruzione(const P&, long long)> aggiornaPagamento;
    std::function<crvIstruzione(const P&)> eliminaPagamento;
};

// Saves a document with stock and instalments in one transaction: the header
// inserted or updated, the rows by state with their stock movements, the removed
// rows, the instalments. `idDocumento` "-1" (or empty) for a new document receives
// its id once committed. False when a statement failed: nothing is stored and the
// box has been shown (unless `mostraErrore` is false; the text is then in `errore`).
template <class R, class P>
bool crvSalvaDocumentoConMagazzino(crvDatabase& db, const crvPoliticaMagazzino& politica,
                                   const crvIstruzioniDocumento<R, P>& istruzioni,
                                   wxString& idDocumento, const crvInsiemeRighe<R>& righe,
                                   const crvInsiemeRighe<P>& pagamenti, bool mostraErrore = true,
                                   wxString* errore = nullptr) {
    const bool nuovo = idDocumento.empty() || idDocumento == "-1";
    crvSalvataggioDocumento s(db, politica);
    long long id = nuovo ? 0 : crvNumeri::LeggiIntero(idDocumento);
    if (nuovo) {
        s.Esegui(istruzioni.inserisciTestata());
        id = s.UltimoId();
    } else {
        s.Esegui(istruzioni.aggiornaTestata(id));
        // What the changed rows were before, read once for all of them.
        s.LeggiRigheSalvate(istruzioni.leggiRigheSalvate(id));
    }
    s.SalvaRighe<R>(
        righe, nuovo, [&](const R& r) { return istruzioni.inserisciRiga(r, id, nuovo); },
        [&](const R& r) { return istruzioni.aggiornaRiga(r, id); }, istruzioni.eliminaRiga);
    s.MuoviRighe(righe, nuovo);
    s.SalvaRighe<P>(
        pagamenti, nuovo, [&](const P& p) { return istruzioni.inserisciPagamento(p, id); },
        [&](const P& p) { return istruzioni.aggiornaPagamento(p, id); },
        istruzioni.eliminaPagamento);
    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    if (ok && nuovo)
        idDocumento = wxString::Format("%lld", id);
    return ok;
}
