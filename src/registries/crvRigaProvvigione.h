#pragma once
#include "controls/crvNumero.h"
#include "documents/crvInsiemeRighe.h"
#include <wx/string.h>

// One commission row as the agents' commissions grid holds it: the date as shown, the
// texts as typed, the amounts and the rate as the numbers the file holds (none for NULL).
struct crvRigaProvvigione {
    long long id = 0;
    wxString data_contratto;
    wxString cliente;
    wxString descrizione;
    crvNumero totale_imponibile;
    crvNumero spese_tecniche;
    crvNumero sconti_omaggi;
    crvNumero totale_netto;
    crvNumero percentuale;
    crvNumero provvigioni;
    int stato = RIGA_INVARIATA;
};
