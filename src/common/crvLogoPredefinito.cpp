#include "common/crvLogoPredefinito.h"
#include "controls/crvRisorse.h"

wxImage crvLogoPredefinito::Immagine() {
    wxImage logo = crvRisorse::Png("logo_predefinito");
    if (!logo.IsOk()) {
        // Never without a picture: a blank one of the same size.
        logo.Create(LARGHEZZA, ALTEZZA);
        logo.SetRGB(wxRect(0, 0, LARGHEZZA, ALTEZZA), 255, 255, 255);
    }
    return logo;
}
