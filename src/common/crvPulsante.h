#pragma once
#include <wx/defs.h>

class wxWindow;

// The side and OK/Annulla buttons of lists and registry editors, by picture kind
// (9 Aggiorna, 10 Nuovo, 14 Seleziona, 6 Esci, 7 OK, 8 Annulla ...). A click raises
// the ordinary button event of the id.
wxWindow* crvCreaPulsante(wxWindow* parent, wxWindowID id, int tipo);
