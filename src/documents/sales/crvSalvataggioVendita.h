#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvPoliticaMagazzino.h"
#include "documents/sales/RigaPagamentoVendita.h"
#include "documents/sales/RigaVendita.h"
#include "documents/sales/crvTestataVendita.h"

class crvDatabase;

// Writes a pro-forma sale: header, rows with their stock movements, instalments and
// expense and revenue rows (which move no stock), the removed ones deleted, all in
// one transaction (crvSalvataggioDocumento). The checks that stop a save before
// anything is written (customer, date, number) belong to the editor.
class crvSalvataggioVendita {
public:
    // Sales take goods out of stock; kits move their components; batch counts.
    static crvPoliticaMagazzino Politica();

    // `idVendita` is "-1" (or empty) for a new sale and receives its new id once
    // committed. False when a statement failed: nothing is stored and the box has
    // been shown (unless `mostraErrore` is false; the text is then in `errore`).
    static bool Salva(crvDatabase& db, const crvTestataVendita& testata, wxString& idVendita,
                      const arrayRigheVendite& righe, const arrayRigheVendite& spese,
                      const arrayRighePagamentiVendite& pagamenti, bool mostraErrore = true,
                      wxString* errore = nullptr);

    // The statements, one by one. `spese` picks righe_spese_vendite; `nuovaVendita`
    // the words of a failing expense-row insert.
    static crvIstruzione InserisciTestata(const crvTestataVendita& t);
    static crvIstruzione AggiornaTestata(const crvTestataVendita& t, long long id);
    // The columns of the rows table, or of the costs' (`spese`), which the editor's load
    // reads too.
    static const crvColonneRiga& Colonne(bool spese);
    static crvIstruzione InserisciRiga(const RigaVendita& r, long long idVendita, bool spese,
                                       bool nuovaVendita);
    static crvIstruzione AggiornaRiga(const RigaVendita& r, long long idVendita, bool spese);
    static crvIstruzione EliminaRiga(const RigaVendita& r, bool spese);
    static crvIstruzione InserisciPagamento(const RigaPagamentoVendita& p, long long idVendita);
    static crvIstruzione AggiornaPagamento(const RigaPagamentoVendita& p, long long idVendita);
    static crvIstruzione EliminaPagamento(const RigaPagamentoVendita& p);
};
