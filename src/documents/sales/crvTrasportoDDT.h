#pragma once
#include <wx/string.h>

// The transport boxes of a delivery note, as typed in its editor.
struct crvTrasportoDDT {
    wxString trasportoMezzo;
    wxString aspettoEsteriore;
    wxString causaleTrasporto;
    wxString porto;
    wxString dataInizioTrasporto;
    wxString oraInizioTrasporto;
};
