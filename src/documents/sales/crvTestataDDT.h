#pragma once
#include <wx/string.h>

// The header of a delivery note as the editor holds it: the texts of its fields and
// labels. Dates stay as typed (day/month/year); numbers are read in the C locale
// (a typed comma counts as a point) and bound as numbers.
struct crvTestataDDT {
    wxString numero;
    wxString anno;
    wxString idCliente;
    wxString data;
    wxString testoAggiuntivo;
    wxString speseSpedizione;
    wxString imponibile;
    wxString totale;
    wxString modalitaPagamento;
    wxString colli;
    wxString dataPagamento;
    wxString dataInizioTrasporto;
    wxString oraInizioTrasporto;
    wxString trasportoMezzo;
    wxString aspettoEsteriore;
    wxString causaleTrasporto;
    wxString porto;
    wxString fatturato;
};
