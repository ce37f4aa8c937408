#pragma once
#include <wx/string.h>

// The header of an outgoing document as the editor hands it to the save: texts as
// typed or shown, the date already in its stored form (year-month-day).
struct crvTestataUscita {
    wxString numero, anno, idFornitore, dataIso, testoAggiuntivo;
    wxString speseSpedizione, imponibile, totale, modalitaPagamento, colli, riferimento;
    wxString importoSaldato;
    bool scaricato = false;
};
