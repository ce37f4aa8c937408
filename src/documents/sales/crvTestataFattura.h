#pragma once
#include <wx/string.h>

// The header of an invoice as the editor holds it: the texts of its fields and
// labels. The save reads numbers from them in the C locale (a typed comma counts as
// a point; text without a number reads as 0) and binds them as numbers.
struct crvTestataFattura {
    wxString numero;
    wxString anno;
    wxString idCliente;
    wxString dataIso; // year-month-day, or empty
    wxString testoAggiuntivo;
    wxString speseSpedizione;
    wxString imponibile;
    wxString totale;
    wxString importoSaldato;
    wxString modalitaPagamento;
    wxString colli;
    wxString dataPagamentoIso;
    wxString riferimento;
    wxString idAgente;
    bool notaCredito = false;
    bool ritenuta = false;
};
