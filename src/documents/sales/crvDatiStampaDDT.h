#pragma once
#include "documents/crvDatiStampaDocumentoCliente.h"
#include "documents/sales/crvTrasportoDDT.h"

// What the delivery-note printout shows, as the editor holds it when printing: the
// document's texts, rows and packages, and the transport boxes. No amounts.
struct crvDatiStampaDDT : crvDatiStampaDocumentoCliente, crvTrasportoDDT {};
