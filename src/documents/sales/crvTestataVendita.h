#pragma once
#include "documents/crvTestataDocumento.h"

// The header of a pro-forma sale as the editor holds it: the texts of its fields and
// labels. The save reads the numbers out of them in the C locale and binds them as
// numbers, so a pasted text can store nothing but its leading number.
struct crvTestataVendita : crvTestataDocumento {
    wxString idCliente;
    wxString dataIso; // year-month-day, or empty
    wxString importoSaldato;
    wxString ricavi;
    wxString colli;
    wxString dataPagamentoIso;
    wxString idAgente;
    // The invoice made from the sale ("Fattura 12/2026"), kept in the sale's spare
    // text column; empty while none was made.
    wxString fattura;
};
