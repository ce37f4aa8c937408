#pragma once
#include "documents/crvTestataDocumento.h"

// The header of an outgoing document as the editor hands it to the save, the date
// already in its stored form (year-month-day).
struct crvTestataUscita : crvTestataDocumento {
    wxString idFornitore, dataIso, colli;
    double importoSaldato = 0;
    bool scaricato = false;
};
