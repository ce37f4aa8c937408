#include "controls/vardoTestoNumerico.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTastiNumerici.h"
#include "controls/vardoTestoInserito.h"
#include <algorithm>

vardoTestoNumerico::vardoTestoNumerico(wxWindow* parent, wxWindowID id, const wxString& value,
                                       bool conDecimali)
    : m_decimali(conDecimali) {
    Create(parent, id, value, wxDefaultPosition, wxDefaultSize, 0);
    m_valore = GetValue();
    Bind(wxEVT_KEY_DOWN, &vardoTestoNumerico::GestisciTasto, this);
}

void vardoTestoNumerico::DoSetValue(const wxString& value, int flags) {
    // Taken before the change event goes out, so the event finds nothing to filter.
    m_valore = value;
    wxTextCtrl::DoSetValue(value, flags);
    m_valore = GetValue();
}

void vardoTestoNumerico::GestisciTasto(wxKeyEvent& event) {
    int codice = event.GetKeyCode();
    if (m_decimali && vardoTastiNumerici::TastoDecimale(codice)) {
        // The layout's own character (',' on an Italian keypad) would not read as
        // a decimal point: the field puts in the point itself.
        if (IsEditable()) {
            // The user's own change, as a typed character would be (WriteText alone
            // counts as the program's).
            MarkDirty();
            WriteText(".");
        }
        return;
    }
    if (vardoTastiNumerici::Accettato(codice, m_decimali))
        event.Skip();
    else
        vardoCampanello::Suona();
}

bool vardoTestoNumerico::TryBefore(wxEvent& event) {
    // Before any handler of the owner, so they all see the filtered text.
    if (event.GetEventType() == wxEVT_TEXT && event.GetEventObject() == this)
        FiltraInserito();
    return wxTextCtrl::TryBefore(event);
}

void vardoTestoNumerico::FiltraInserito() {
    const wxString nuovo = GetValue();
    if (nuovo == m_valore)
        return;
    vardoTestoInserito cambio(m_valore, nuovo);
    wxString inserito = cambio.Inserito();
    bool scartato = false;
    wxString tenuto = vardoTastiNumerici::Filtra(inserito, m_decimali, scartato);
    if (tenuto != inserito)
        cambio.Sostituisci(this, tenuto);
    if (scartato)
        vardoCampanello::Suona();
    m_valore = GetValue();
}
