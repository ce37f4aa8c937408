#pragma once
#include "documents/crvRigaDocumento.h"
#include <wx/string.h>
#include <vector>

// What the printout of a quote or customer order shows of its editor: the texts as
// they stand there, and the shown rows.
struct crvDatiStampaDocumentoCliente {
    wxString numero, anno, idCliente, data;
    std::vector<crvRigaDocumento> righe;
    wxString imponibile, speseSpedizione, iva, totale;
    wxString testoAggiuntivo, modalitaPagamento, riferimento;
    // The packages box (documents that print it).
    wxString colli;
};
