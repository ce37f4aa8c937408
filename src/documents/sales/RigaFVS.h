#pragma once
#include "documents/crvRigaDocumento.h"

// One FVS invoice row: the common document row. righe_fvs has the columns of
// righe_fatture; the row's total after both discounts is kept only in memory.
struct RigaFVS : crvRigaDocumento {};

// The FVS editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaFVS> arrayRigheFVS;
