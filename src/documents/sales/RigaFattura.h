#pragma once
#include "documents/crvRigaDocumento.h"

// One invoice row: the common document row, with nothing of its own.
struct RigaFattura : crvRigaDocumento {};

// The invoice editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaFattura> arrayRigheFatture;
