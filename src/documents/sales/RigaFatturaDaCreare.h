#pragma once
#include "documents/crvRigaDocumento.h"

// A delivery-note row on its way into the invoice built from the delivery notes.
struct RigaFatturaDaCreare : crvRigaDocumento {};

typedef crvInsiemeRighe<RigaFatturaDaCreare> arrayRigheFattureDaCreare;
