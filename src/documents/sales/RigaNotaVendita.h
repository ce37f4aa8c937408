#pragma once
#include "documents/crvInsiemeRighe.h"
#include <wx/string.h>

// One row of a sales note. Every value is text as loaded or typed; `totale` is
// quantita x prezzo_unitario and never stored.
struct RigaNotaVendita {
    wxString codice;
    wxString descrizione;
    wxString quantita;
    wxString prezzo_unitario;
    wxString totale;
    wxString id;
    int stato = RIGA_INVARIATA;
    wxString seriale_inizio;
    wxString seriale_fine;
};

// The sales-note editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaNotaVendita> arrayRigheNoteVendita;
