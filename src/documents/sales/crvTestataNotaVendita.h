#pragma once
#include <optional>
#include <wx/string.h>

// The header of a sales note as the editor hands it to the save. The date is kept as typed
// (day/month/year): sales notes store it unconverted.
struct crvTestataNotaVendita {
    wxString numero;
    wxString anno;
    wxString idCliente;
    wxString data;
    wxString testoAggiuntivo;
    // None where an older file holds no shipping and nobody typed one.
    std::optional<double> speseSpedizione = 0.0;
    double totale = 0; // rows plus shipping
    wxString modalitaPagamento;
};
