#pragma once
#include "documents/crvDatiStampaDocumentoCliente.h"

// What the sales-note printout shows, as the editor holds it (saved or not). A note
// has no number and no VAT: numero and anno stay empty and iva 0; imponibile is the
// rows only, totale the rows plus shipping.
struct crvDatiStampaNotaVendita : crvDatiStampaDocumentoCliente {};
