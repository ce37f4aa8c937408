#pragma once
#include "documents/crvRigaDocumento.h"

// One row of a pro-forma sale, or one of its expense and revenue rows (same record,
// same columns in their two tables).
struct RigaVendita : crvRigaDocumento {
    // In memory only: a sale row and the cost row made for its product carry the same
    // key, so a new lookup replaces that cost row and removing the row removes it.
    // 0: no cost row belongs to it.
    long costo = 0;
};

// The sale editor's rows (or expense rows) and those removed since it opened.
typedef crvInsiemeRighe<RigaVendita> arrayRigheVendite;
