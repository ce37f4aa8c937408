#pragma once
#include <wx/string.h>

// The header of a sales note as the editor shows it. The date is kept as typed
// (day/month/year): sales notes store it unconverted.
struct crvTestataNotaVendita {
    wxString numero;
    wxString anno;
    wxString idCliente;
    wxString data;
    wxString testoAggiuntivo;
    wxString speseSpedizione;
    wxString totale; // rows plus shipping
    wxString modalitaPagamento;
};
