#pragma once
#include "documents/crvTestataDocumento.h"

// The header of a supply as the editor hands it to the save.
struct crvTestataFornitura : crvTestataDocumento {
    wxString idParte;
    wxString dataIso; // year-month-day
    double importoSaldato = 0;
    wxString colli;
    bool scaricato = true;
};
