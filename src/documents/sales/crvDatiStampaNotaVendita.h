#pragma once
#include "documents/crvDatiStampaDocumentoCliente.h"

// What the sales-note printout shows, as the editor holds it (saved or not). A note
// has no number and no VAT: numero, anno and iva stay empty; imponibile is the rows
// only ("%.2f"), totale the rows plus shipping.
struct crvDatiStampaNotaVendita : crvDatiStampaDocumentoCliente {};
