#pragma once
#include "documents/crvTestataDocumento.h"

// The header of an invoice as the editor holds it: the texts of its fields and
// labels. The save reads numbers from them in the C locale (a typed comma counts as
// a point; text without a number reads as 0) and binds them as numbers.
struct crvTestataFattura : crvTestataDocumento {
    wxString idCliente;
    wxString dataIso; // year-month-day, or empty
    wxString importoSaldato;
    wxString colli;
    wxString dataPagamentoIso;
    wxString idAgente;
    bool notaCredito = false;
    bool ritenuta = false;
};
