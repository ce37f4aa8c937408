#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvTestataDocumento.h"
#include "documents/sales/RigaOrdineCliente.h"

class crvDatabase;

// The header of a customer order as the editor hands it to the save: texts as typed
// or shown, dates already in their stored form (the fulfilment date empty when the
// field holds no valid date).
struct crvTestataOrdineCliente : crvTestataDocumento {
    wxString idCliente, dataIso, statoEvasione, dataEvasioneIso;
};

// Writes a customer order: header, rows, removed rows, in one transaction. An order
// moves no stock, and its shipping cost is not stored.
class crvSalvataggioOrdineCliente {
public:
    // `idOrdine` "-1" for a new order receives its id once committed. False when a
    // statement failed: nothing is stored and its box has been shown.
    static bool Salva(crvDatabase& db, const crvTestataOrdineCliente& testata, wxString& idOrdine,
                      const arrayRigheOrdiniCliente& righe);

    static crvIstruzione InserisciTestata(const crvTestataOrdineCliente& t);
    // Without a valid fulfilment date the stored one is left as it is.
    static crvIstruzione AggiornaTestata(const crvTestataOrdineCliente& t, long long id);
    // `nuovo`: the row belongs to an order being inserted (the words of its box differ).
    static crvIstruzione InserisciRiga(const RigaOrdineCliente& r, long long idOrdine, bool nuovo);
    static crvIstruzione AggiornaRiga(const RigaOrdineCliente& r, long long idOrdine);
    static crvIstruzione EliminaRiga(const RigaOrdineCliente& r);
    // righe_ordini_cliente: code, description, quantity, delivery date, price, VAT, barcode.
    static const crvColonneRiga& Colonne();
};
