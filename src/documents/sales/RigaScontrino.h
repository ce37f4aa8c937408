#pragma once
#include "documents/crvInsiemeRighe.h"
#include <wx/string.h>

// One row of a receipt. Every value is text as typed, loaded or formatted; numbers
// are read from it only when something is computed. `totale` is never stored.
struct RigaScontrino {
    wxString codice;
    wxString codice_barre;
    wxString descrizione;
    wxString quantita;
    wxString iva_perc;
    wxString unita_misura;
    wxString prezzo_unitario;
    wxString totale;
    wxString sconto1;
    wxString sconto2;
    wxString sconto3;
    wxString id;
    int stato = RIGA_NUOVA;
    // Written by an editing action; a new receipt stores only such rows.
    bool compilata = false;
};

// The receipt editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaScontrino> arrayRigheScontrini;
