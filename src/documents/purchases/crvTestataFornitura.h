#pragma once
#include <wx/string.h>

// The header of a supply as the editor's fields hold it; the save reads the numbers
// out of the texts.
struct crvTestataFornitura {
    wxString numero, anno, idFornitore;
    wxString dataIso; // year-month-day
    wxString testoAggiuntivo;
    wxString speseSpedizione;
    wxString totaleImponibile, totaleIvato, saldato;
    wxString modalitaPagamento;
    wxString colli;
    bool scaricato = true;
};
