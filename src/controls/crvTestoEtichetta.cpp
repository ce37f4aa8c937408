#include "controls/crvTestoEtichetta.h"
#include <wx/control.h>

void crvTestoEtichetta::Imposta(wxControl* etichetta, const wxString& testo) {
    etichetta->SetLabelText(testo);
}

wxString crvTestoEtichetta::Leggi(const wxControl* etichetta) {
    return etichetta->GetLabelText();
}
