// The neutral logo printed where the company has set no logo of its own: a grey
// frame with a plain mark (three boxes of growing height on a shelf, like a small
// warehouse) and two bars where a name would stand. 457 x 170, white background.
// Writes logo_predefinito.png.
#include "crvGeneratoreImmagini.h"
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <memory>

namespace {

std::vector<crvImmagineDisegnata> Logo() {
    const int larghezza = 457, altezza = 170;
    wxImage logo(larghezza, altezza);
    logo.SetRGB(wxRect(0, 0, larghezza, altezza), 255, 255, 255);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(logo));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        const wxColour grigio(150, 150, 150), chiaro(215, 215, 215);

        gc->SetPen(wxPen(grigio, 4));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->DrawRoundedRectangle(6, 6, larghezza - 12, altezza - 12, 24);

        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(chiaro));
        gc->DrawRectangle(60, 95, 40, 40);
        gc->SetBrush(wxBrush(grigio));
        gc->DrawRectangle(110, 70, 40, 65);
        gc->SetBrush(wxBrush(chiaro));
        gc->DrawRectangle(160, 45, 40, 90);

        gc->SetPen(wxPen(grigio, 3));
        gc->StrokeLine(50, 136, 407, 136);

        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(chiaro));
        gc->DrawRoundedRectangle(230, 60, 170, 18, 6);
        gc->DrawRoundedRectangle(230, 95, 120, 18, 6);
    }
    return {{"logo_predefinito", logo}};
}

crvRegistraDisegno registra("logo predefinito", Logo);

} // namespace
