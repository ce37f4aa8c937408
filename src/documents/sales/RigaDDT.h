#pragma once
#include "documents/crvRigaDocumento.h"

// One delivery-note row: the common document row plus the row's free reference.
// The row's total (quantity × unit price) is kept only in memory.
struct RigaDDT : crvRigaDocumento {
    wxString riferimento;
};

// The delivery-note editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaDDT> arrayRigheDDT;
