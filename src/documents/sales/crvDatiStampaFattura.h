#pragma once
#include "documents/sales/RigaFattura.h"
#include <wx/string.h>
#include <vector>

// What the invoice printout shows of the editor: its texts as they stand, and the
// shown rows.
struct crvDatiStampaFattura {
    wxString numero, anno, idCliente, data;
    std::vector<RigaFattura> righe;
    wxString imponibile, speseSpedizione, testoAggiuntivo, iva, totale;
    wxString modalitaPagamento, colli, riferimento;
    bool notaCredito = false;
};
