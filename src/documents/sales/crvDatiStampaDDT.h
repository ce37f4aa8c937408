#pragma once
#include "documents/sales/RigaDDT.h"
#include <vector>

// What the delivery-note printout shows, as the editor holds it when printing.
struct crvDatiStampaDDT {
    wxString numero;
    wxString anno;
    wxString idCliente;
    wxString data;
    std::vector<RigaDDT> righe;
    wxString testoAggiuntivo;
    wxString colli;
    wxString trasportoMezzo;
    wxString aspettoEsteriore;
    wxString causaleTrasporto;
    wxString porto;
    wxString dataInizioTrasporto;
    wxString oraInizioTrasporto;
};
