/*
 * Creates a wxWidgets text button whose caption is chosen by the picture kind number. The parent
 * window owns the button and destroys it along with its other children, so callers must not delete
 * the returned pointer. A new kind needs its own case in the switch.
 */
#include "common/crvPulsante.h"
#include <wx/button.h>

namespace {
const char* Didascalia(int tipo) {
    switch (tipo) {
    case 6:
        return "Esci";
    case 7:
        return "OK";
    case 8:
        return "Annulla";
    case 9:
        return "Aggiorna";
    case 10:
        return "Nuovo";
    case 11:
        return "Modifica";
    case 12:
        return "Elimina";
    case 13:
        return "Visualizza";
    case 14:
        return "Seleziona";
    case 15:
        return "Fatture cliente";
    case 34:
        return "Stampa lista";
    case 36:
        return "Stampa etichette";
    case 57:
        return "Estratto conto";
    default:
        return "";
    }
}
} // namespace

// Until the picture buttons are in, a text button with the picture's caption.
wxWindow* crvCreaPulsante(wxWindow* parent, wxWindowID id, int tipo) {
    return new wxButton(parent, id, Didascalia(tipo));
}
