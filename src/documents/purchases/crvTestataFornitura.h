#pragma once
#include "documents/crvTestataDocumento.h"

// The header of a supply as the editor's fields hold it; the save reads the numbers
// out of the texts.
struct crvTestataFornitura : crvTestataDocumento {
    wxString idParte;
    wxString dataIso; // year-month-day
    wxString importoSaldato;
    wxString colli;
    bool scaricato = true;
};
