#pragma once
#include "documents/crvRigaDocumento.h"

// One row of an outgoing document to a supplier: the common document row.
struct RigaUscita : crvRigaDocumento {};

// The editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaUscita> arrayRigheUscite;
