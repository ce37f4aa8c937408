#pragma once
#include "documents/crvInsiemeRighe.h"
#include <wx/string.h>

// One payment instalment; dates are held as shown (day/month/year).
struct crvRigaPagamento {
    wxString data;
    wxString modalita;
    wxString importo;
    wxString importo_saldato;
    wxString data_saldo;
    int stato = RIGA_NUOVA;
    wxString id;
};
