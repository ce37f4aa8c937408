#include "controls/crvTestoEtichetta.h"
#include <wx/control.h>
#include <wx/sizer.h>

void crvTestoEtichetta::Imposta(wxControl* etichetta, const wxString& testo) {
    if (etichetta->GetLabelText() == testo)
        return;
    etichetta->SetLabelText(testo);
    // Before the first layout there is no place to keep: that layout gives it.
    wxSizer* sizer = etichetta->GetContainingSizer();
    if (!sizer || sizer->GetSize().x <= 0)
        return;
    const wxSize serve = etichetta->GetBestSize();
    sizer->Layout();
    // A text that needs more room than its row had makes the whole window make room.
    const wxSize data = etichetta->GetSize();
    if ((data.x < serve.x || data.y < serve.y) && etichetta->GetParent())
        etichetta->GetParent()->Layout();
}

wxString crvTestoEtichetta::Leggi(const wxControl* etichetta) {
    return etichetta->GetLabelText();
}
