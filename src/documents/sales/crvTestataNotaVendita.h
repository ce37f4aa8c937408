#pragma once
#include "db/crvValore.h"
#include <wx/string.h>

// The header of a sales note as the editor hands it to the save. The date is kept as typed
// (day/month/year): sales notes store it unconverted.
struct crvTestataNotaVendita {
    wxString numero;
    wxString anno;
    wxString idCliente;
    wxString data;
    wxString testoAggiuntivo;
    // As bound: what an older file held where it held no shipping (NULL, '') while
    // nobody typed one.
    crvValore speseSpedizione = 0.0;
    double totale = 0; // rows plus shipping
    wxString modalitaPagamento;
};
