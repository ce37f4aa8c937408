#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvTestataDocumento.h"
#include "documents/sales/RigaPreventivo.h"

class crvDatabase;

// The header of a quote as the editor hands it to the save: texts as typed or
// shown, the date already in its stored form.
struct crvTestataPreventivo : crvTestataDocumento {
    wxString idCliente, dataIso, colli;
};

// Writes a quote: header, rows, removed rows, in one transaction. A quote moves no
// stock. The checks that stop a save before anything is written belong to the
// editor.
class crvSalvataggioPreventivo {
public:
    // `idPreventivo` "-1" for a new quote receives its id once committed. False when a
    // statement failed: nothing is stored and its box has been shown.
    static bool Salva(crvDatabase& db, const crvTestataPreventivo& testata, wxString& idPreventivo,
                      const arrayRighePreventivi& righe);

    static crvIstruzione InserisciTestata(const crvTestataPreventivo& t);
    // The update also empties the five other-destination columns.
    static crvIstruzione AggiornaTestata(const crvTestataPreventivo& t, long long id);
    // The columns of the rows table, which the editor's load reads too.
    static const crvColonneRiga& Colonne();
    static crvIstruzione InserisciRiga(const RigaPreventivo& r, long long idPreventivo);
    static crvIstruzione AggiornaRiga(const RigaPreventivo& r, long long idPreventivo);
    static crvIstruzione EliminaRiga(const RigaPreventivo& r);
};
