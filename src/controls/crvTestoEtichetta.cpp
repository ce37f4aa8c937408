#include "controls/crvTestoEtichetta.h"
#include <wx/control.h>
#include <wx/sizer.h>

void crvTestoEtichetta::Imposta(wxControl* etichetta, const wxString& testo) {
    if (etichetta->GetLabelText() == testo)
        return;
    const wxSize prima = etichetta->GetBestSize();
    etichetta->SetLabelText(testo);
    // Before the first layout there is no place to keep: that layout gives it.
    wxSizer* sizer = etichetta->GetContainingSizer();
    if (!sizer || sizer->GetSize().x <= 0)
        return;
    const wxSize serve = etichetta->GetBestSize();
    sizer->Layout();
    // A text that needs more room than its row had makes the whole window make room,
    // and one that needs less gives it back: a row of totals wrapped in two for a long
    // total goes back to one, and the room to the grid, once the totals are short again.
    const wxSize data = etichetta->GetSize();
    const bool cresce = data.x < serve.x || data.y < serve.y;
    const bool cala = serve.x < prima.x || serve.y < prima.y;
    if ((cresce || cala) && etichetta->GetParent())
        etichetta->GetParent()->Layout();
}

wxString crvTestoEtichetta::Leggi(const wxControl* etichetta) {
    return etichetta->GetLabelText();
}
