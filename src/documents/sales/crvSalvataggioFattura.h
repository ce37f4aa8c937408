#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvRigaDocumento.h"
#include "documents/crvPoliticaMagazzino.h"
#include "documents/sales/RigaFattura.h"
#include "documents/sales/RigaPagamentoFattura.h"
#include "documents/sales/crvTestataFattura.h"

class crvDatabase;

// Writes an invoice: header, rows with their stock movements, removed rows and
// instalments, in one transaction (crvSalvataggioDocumento). The checks that stop a
// save before anything is written (customer, date, number) belong to the editor.
class crvSalvataggioFattura {
public:
    // Sales take goods out of stock; kits move their components; batch counts.
    static crvPoliticaMagazzino Politica();

    // `idFattura` is "-1" (or empty) for a new invoice and receives its new id once
    // committed. False when a statement failed: nothing is stored and the box has
    // been shown (unless `mostraErrore` is false; the text is then in `errore`).
    static bool Salva(crvDatabase& db, const crvTestataFattura& testata, wxString& idFattura,
                      const arrayRigheFatture& righe, const arrayRighePagamentiFatture& pagamenti,
                      bool mostraErrore = true, wxString* errore = nullptr);

    // The statements, one by one.
    static crvIstruzione InserisciTestata(const crvTestataFattura& t);
    static crvIstruzione AggiornaTestata(const crvTestataFattura& t, long long id);
    // Any document row: the invoice made from delivery notes writes theirs.
    // The columns of the rows table, which the editor's load reads too.
    static const crvColonneRiga& Colonne();
    static crvIstruzione InserisciRiga(const crvRigaDocumento& r, long long idFattura);
    static crvIstruzione AggiornaRiga(const RigaFattura& r, long long idFattura);
    static crvIstruzione EliminaRiga(const RigaFattura& r);
    static crvIstruzione InserisciPagamento(const RigaPagamentoFattura& p, long long idFattura);
    static crvIstruzione AggiornaPagamento(const RigaPagamentoFattura& p, long long idFattura);
    static crvIstruzione EliminaPagamento(const RigaPagamentoFattura& p);
};
