#pragma once
#include "documents/crvInsiemeRighe.h"
#include "documents/crvRigaDocumento.h"

// One row of a customer order: barcode, code, description, quantity, VAT, price and
// the delivery date as typed.
struct RigaOrdineCliente : crvRigaDocumento {};

using arrayRigheOrdiniCliente = crvInsiemeRighe<RigaOrdineCliente>;
