#pragma once
#include "documents/crvTestataDocumento.h"

// The header of an invoice as the editor hands it to the save. A typed number (the
// packages) is read in the C locale (a typed comma counts as a point; text without a
// number reads as 0) and bound as a number.
struct crvTestataFattura : crvTestataDocumento {
    wxString idCliente;
    wxString dataIso; // year-month-day, or empty
    double importoSaldato = 0;
    wxString colli;
    wxString dataPagamentoIso;
    wxString idAgente;
    bool notaCredito = false;
    bool ritenuta = false;
};
