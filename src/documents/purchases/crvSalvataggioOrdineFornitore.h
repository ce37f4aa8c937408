#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvTestataDocumento.h"
#include "documents/purchases/RigaOrdineFornitore.h"

class crvDatabase;

// The header of a supplier order as the editor hands it to the save: texts as typed
// or shown, the date already in its stored form.
struct crvTestataOrdineFornitore : crvTestataDocumento {
    wxString idFornitore, dataIso;
};

// Writes a supplier order: header, rows, removed rows, in one transaction. An order
// moves no stock; the file has no column for a shipping cost.
class crvSalvataggioOrdineFornitore {
public:
    // `idOrdine` "-1" for a new order receives its id once committed. False when a
    // statement failed: nothing is stored and its box has been shown.
    static bool Salva(crvDatabase& db, const crvTestataOrdineFornitore& testata,
                      wxString& idOrdine, const arrayRigheOrdiniFornitori& righe);

    static crvIstruzione InserisciTestata(const crvTestataOrdineFornitore& t);
    static crvIstruzione AggiornaTestata(const crvTestataOrdineFornitore& t, long long id);
    // `nuovo`: the row belongs to an order being inserted (the words of its box differ).
    static crvIstruzione InserisciRiga(const RigaOrdineFornitore& r, long long idOrdine,
                                       bool nuovo);
    static crvIstruzione AggiornaRiga(const RigaOrdineFornitore& r, long long idOrdine);
    static crvIstruzione EliminaRiga(const RigaOrdineFornitore& r);
    // righe_ordini_fornitori: code, description, quantity, delivery date, price, VAT.
    static const crvColonneRiga& Colonne();
};
