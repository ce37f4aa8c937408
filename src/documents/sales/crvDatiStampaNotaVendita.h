#pragma once
#include "documents/sales/RigaNotaVendita.h"
#include <wx/string.h>
#include <vector>

// What the sales-note printout shows, as the editor holds it (saved or not).
struct crvDatiStampaNotaVendita {
    wxString idCliente; // "-1" while no customer is chosen
    wxString data;      // as typed
    std::vector<RigaNotaVendita> righe;
    wxString testoAggiuntivo;
    wxString imponibile; // rows only, "%.2f"
    wxString speseSpedizione;
    wxString totale; // rows plus shipping
    wxString modalitaPagamento;
};
