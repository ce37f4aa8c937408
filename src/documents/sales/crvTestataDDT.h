#pragma once
#include "documents/crvTestataDocumento.h"

// The header of a delivery note as the editor holds it. Dates stay as typed
// (day/month/year); typed numbers are read in the C locale (a typed comma counts as a
// point) and bound as numbers.
struct crvTestataDDT : crvTestataDocumento {
    wxString idCliente;
    wxString data;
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
