/*
 * Filters the decimal field's keys at key-down, asking for the decimal rules where the
 * whole-number field passes false; a refused key rings the bell.
 */
#include "controls/vardoTestoNumericoVirgola.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTastiNumerici.h"

wxBEGIN_EVENT_TABLE(vardoTestoNumericoVirgola, wxTextCtrl)
    EVT_KEY_DOWN(vardoTestoNumericoVirgola::GestisciTasto) wxEND_EVENT_TABLE()

        vardoTestoNumericoVirgola::vardoTestoNumericoVirgola(wxWindow* parent, wxWindowID id,
                                                             const wxString& value) {
    Create(parent, id, value, wxDefaultPosition, wxDefaultSize, 0);
}

void vardoTestoNumericoVirgola::GestisciTasto(wxKeyEvent& event) {
    // An accepted key goes on as typed: this handler puts in no text itself.
    if (vardoTastiNumerici::Accettato(event.GetKeyCode(), true))
        event.Skip();
    else
        vardoCampanello::Suona();
}
