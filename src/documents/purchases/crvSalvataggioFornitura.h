#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/purchases/RigaFornitura.h"
#include "documents/purchases/RigaPagamentoFornitura.h"
#include "documents/purchases/crvTestataFornitura.h"

class crvDatabase;

// Writes a supply all or nothing: the header, the rows by their state with the stock
// load of each new or changed row (crvCaricoFornitura), the removed rows, and the
// instalments. Every value is bound, numbers as numbers. On the first failing
// statement everything is rolled back and its box shown.
class crvSalvataggioFornitura {
public:
    // `id` is the stored supply's id, or receives the new one's. The rows take the
    // average cost they were saved with. False when nothing was stored.
    static bool Salva(crvDatabase& db, bool nuova, long long& id, const crvTestataFornitura& t,
                      arrayRigheForniture& righe, const arrayRighePagamentiForniture& pagamenti);

    // The supply rows table's columns, as the editor loads them and the save writes them.
    static const crvColonneRigaDi<RigaFornitura>& Colonne();

    // The errors of the two kinds of save differ in their words.
    static wxString ErroreInserimentoRiga(bool nuova);
};
