#pragma once
#include "documents/crvTestataDocumento.h"

// The header of a pro-forma sale as the editor hands it to the save. A typed number
// (the packages) is read in the C locale and bound as a number, so a pasted text can
// store nothing but its leading number.
struct crvTestataVendita : crvTestataDocumento {
    wxString idCliente;
    wxString dataIso; // year-month-day, or empty
    double importoSaldato = 0;
    double ricavi = 0;
    wxString colli;
    wxString dataPagamentoIso;
    wxString idAgente;
    // The invoice made from the sale ("Fattura 12/2026"), kept in the sale's spare
    // text column; empty while none was made.
    wxString fattura;
};
