#pragma once
#include "controls/crvNumero.h"
#include "documents/crvInsiemeRighe.h"
#include <wx/string.h>

// One payment instalment; dates are held as shown (day/month/year), the amounts as
// numbers read from the file or typed, every digit.
struct crvRigaPagamento {
    wxString data;
    wxString modalita;
    crvNumero importo;
    crvNumero importo_saldato;
    wxString data_saldo;
    int stato = RIGA_NUOVA;
    wxString id;
};
