#pragma once
#include "documents/crvRigaDocumento.h"

// One row of a sales note: code, description, quantity, unit price and the range
// of serial numbers delivered with it; the other document fields stay empty.
// `totale` is quantita x prezzo_unitario and never
// stored. A record made from nothing is taken as unchanged until its entry sets it.
struct RigaNotaVendita : crvRigaDocumento {
    RigaNotaVendita() { stato = RIGA_INVARIATA; }
    // Sets `totale` from quantita and prezzo_unitario.
    void CalcolaTotale();
};

// The sales-note editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaNotaVendita> arrayRigheNoteVendita;
