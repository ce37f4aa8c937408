#pragma once
#include "documents/crvDatiStampaDocumentoCliente.h"

// What the invoice printout shows of the editor: the document's texts and rows, and
// whether it is a credit note.
struct crvDatiStampaFattura : crvDatiStampaDocumentoCliente {
    bool notaCredito = false;
};
