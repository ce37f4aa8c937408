#pragma once
#include "documents/crvRigaDocumento.h"

// One row of a supplier order: code, description, quantity, VAT, unit price and the
// delivery date as typed. A record made without values counts as loaded and
// unchanged; the editor gives the rows it creates RIGA_NUOVA.
struct RigaOrdineFornitore : crvRigaDocumento {
    RigaOrdineFornitore() { stato = RIGA_INVARIATA; }
};

typedef crvInsiemeRighe<RigaOrdineFornitore> arrayRigheOrdiniFornitori;
