#pragma once
#include "documents/crvInsiemeRighe.h"
#include "documents/crvRigaDocumento.h"

// One row of a quote: code, description, quantity, VAT, unit, weights, packages,
// price, the two cascaded discounts, batch and serial numbers.
struct RigaPreventivo : crvRigaDocumento {};

using arrayRighePreventivi = crvInsiemeRighe<RigaPreventivo>;
