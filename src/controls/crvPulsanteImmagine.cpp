/*
 * Builds a picture button from a kind number: the number becomes two resource names, their bitmaps
 * are looked up, and a blank stands in for a missing resting picture.
 */
#include "controls/crvPulsanteImmagine.h"
#include "controls/crvRisorse.h"
#include <wx/log.h>

bool NomiImmaginiPulsante(int tipo, wxString& normale, wxString& premuto) {
    if (tipo < 0 || tipo > 74 || tipo == 2)
        return false;
    if (tipo == 33) // the same key as kind 29
        tipo = 29;
    // Two digits at least: kind 5 gives "pulsante_05" and "pulsante_05_premuto", while kind 33
    // gets the names of 29.
    normale = wxString::Format("pulsante_%02d", tipo);
    premuto = normale + "_premuto";
    return true;
}

wxBitmapButton* CreaPulsanteImmagine(wxWindow* parent, wxWindowID id, int tipo) {
    crvRisorse::RegistraPng();
    wxString normale, premuto;
    bool conImmagini = NomiImmaginiPulsante(tipo, normale, premuto);
    wxASSERT_MSG(conImmagini, wxString::Format("no picture for button kind %d", tipo));

    wxBitmapButton* pulsante = new wxBitmapButton();
    {
        // Log messages stay silent until this block ends, both lookups included.
        wxLogNull senzaMessaggi;
        // A kind without pictures still gives a usable (blank) button of the usual size.
        wxBitmap bmpNormale = conImmagini ? crvRisorse::Bitmap(normale) : wxBitmap();
        if (!bmpNormale.IsOk()) {
            wxImage vuota(176, 35);
            // Without an alpha channel set to 0 the new image would show as solid black.
            vuota.InitAlpha();
            std::fill_n(vuota.GetAlpha(), 176 * 35, 0);
            bmpNormale = wxBitmap(vuota);
        }
        pulsante->Create(parent, id, bmpNormale, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        wxBitmap bmpPremuto = conImmagini ? crvRisorse::Bitmap(premuto) : wxBitmap();
        if (bmpPremuto.IsOk())
            pulsante->SetBitmapPressed(bmpPremuto);
    }
    pulsante->SetBackgroundColour(parent->GetBackgroundColour());
    return pulsante;
}
