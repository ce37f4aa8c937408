#pragma once
#include "db/crvDatabase.h"

struct crvRigaDocumento;

// The values of a full document row after its id, in the column order that the row
// tables of invoices and outgoing documents share: the document's id, code,
// description, quantity, unit price, VAT, serials, unit, weights, packages, batch,
// the two discounts and the barcode. Numbers are bound as numbers, every digit; an
// empty one is stored as 0.
crvDatabase::Parametri crvValoriRigaCompleta(const crvRigaDocumento& r, long long idDocumento);
