#include "controls/vardoTestoNumerico.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTastiNumerici.h"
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
        if (IsEditable())
            WriteText(".");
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
    // What lies between the text kept at the front and the text kept at the end.
    size_t corto = std::min(nuovo.length(), m_valore.length());
    size_t davanti = 0;
    while (davanti < corto && nuovo[davanti] == m_valore[davanti])
        ++davanti;
    size_t dietro = 0;
    while (dietro < corto - davanti &&
           nuovo[nuovo.length() - 1 - dietro] == m_valore[m_valore.length() - 1 - dietro])
        ++dietro;
    wxString inserito = nuovo.Mid(davanti, nuovo.length() - davanti - dietro);
    bool scartato = false;
    wxString tenuto = vardoTastiNumerici::Filtra(inserito, m_decimali, scartato);
    if (tenuto != inserito) {
        ChangeValue(nuovo.Left(davanti) + tenuto + nuovo.Right(dietro));
        long cursore = long(davanti + tenuto.length());
        SetInsertionPoint(cursore);
        // The toolkit puts the caret after the text it inserted once the change
        // is reported: put it back after what was kept.
        CallAfter([this, cursore] { SetInsertionPoint(std::min(cursore, GetLastPosition())); });
    }
    if (scartato)
        vardoCampanello::Suona();
    m_valore = GetValue();
}
