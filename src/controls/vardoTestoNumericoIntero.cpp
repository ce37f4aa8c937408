/*
 * Filters the whole-number field's keys at key-down, before they can change the text: accepted
 * ones go on to the control, the others ring the bell.
 */
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTastiNumerici.h"

wxBEGIN_EVENT_TABLE(vardoTestoNumericoIntero, wxTextCtrl)
    EVT_KEY_DOWN(vardoTestoNumericoIntero::GestisciTasto) wxEND_EVENT_TABLE()

        vardoTestoNumericoIntero::vardoTestoNumericoIntero(wxWindow* parent, wxWindowID id,
                                                           const wxString& value) {
    Create(parent, id, value, wxDefaultPosition, wxDefaultSize, 0);
}

void vardoTestoNumericoIntero::GestisciTasto(wxKeyEvent& event) {
    // Skip lets the control handle the key; without it the key ends here.
    if (vardoTastiNumerici::Accettato(event.GetKeyCode(), false))
        event.Skip();
    else
        vardoCampanello::Suona();
}
