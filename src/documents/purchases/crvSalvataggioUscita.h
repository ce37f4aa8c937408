#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvPoliticaMagazzino.h"
#include "documents/purchases/RigaPagamentoUscita.h"
#include "documents/purchases/RigaUscita.h"
#include "documents/purchases/crvTestataUscita.h"

class crvDatabase;

// Writes an outgoing document: header, rows with their stock movements, removed rows
// and instalments, in one transaction. The goods leave the stock of their product,
// or of its components for a kit. The checks that stop a save before anything is
// written (supplier, date, number) belong to the editor.
class crvSalvataggioUscita {
public:
    static crvPoliticaMagazzino Politica();

    // `idUscita` "-1" (or empty) for a new document receives its id once committed.
    // False when a statement failed: nothing is stored and its box has been shown.
    static bool Salva(crvDatabase& db, const crvTestataUscita& testata, wxString& idUscita,
                      const arrayRigheUscite& righe, const arrayRighePagamentiUscite& pagamenti);

    // The statements, one by one (the supplies write a document through them too).
    static crvIstruzione InserisciTestata(const crvTestataUscita& t);
    static crvIstruzione AggiornaTestata(const crvTestataUscita& t, long long id);
    // `nuovo`: the row belongs to a document being inserted (the words of its box differ).
    // The columns of the rows table, which the editor's load reads too.
    static const crvColonneRiga& Colonne();
    static crvIstruzione InserisciRiga(const RigaUscita& r, long long idUscita, bool nuovo);
    static crvIstruzione AggiornaRiga(const RigaUscita& r, long long idUscita);
    static crvIstruzione EliminaRiga(const RigaUscita& r);
    static crvIstruzione InserisciPagamento(const RigaPagamentoUscita& p, long long idUscita);
    static crvIstruzione AggiornaPagamento(const RigaPagamentoUscita& p, long long idUscita);
    static crvIstruzione EliminaPagamento(const RigaPagamentoUscita& p);
};
