#include "controls/vardoTestoNumerico.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTastiNumerici.h"
#include <algorithm>

vardoTestoNumerico::vardoTestoNumerico(wxWindow* parent, wxWindowID id, const wxString& value,
                                       bool conDecimali, long stile, bool conSegno)
    : m_decimali(conDecimali), m_segno(conSegno) {
    Create(parent, id, value, wxDefaultPosition, wxDefaultSize, stile);
    m_valore = GetValue();
    Bind(wxEVT_KEY_DOWN, &vardoTestoNumerico::GestisciTasto, this);
}

void vardoTestoNumerico::DoSetValue(const wxString& value, int flags) {
    // Taken before the change event goes out, so the event finds nothing to filter.
    m_valore = value;
    wxTextCtrl::DoSetValue(value, flags);
    m_valore = GetValue();
}

bool vardoTestoNumerico::HaPuntoFuoriSelezione() const {
    long da = 0, a = 0;
    GetSelection(&da, &a);
    const wxString testo = GetValue();
    return testo.Left(size_t(da)).Contains(".") || testo.Mid(size_t(a)).Contains(".");
}

void vardoTestoNumerico::GestisciTasto(wxKeyEvent& event) {
    int codice = event.GetKeyCode();
    if (m_decimali && vardoTastiNumerici::TastoDecimale(codice)) {
        // The layout's own character may be a point or a comma: the field puts in a
        // comma itself, which the change filter turns into the decimal point.
        if (IsEditable())
            WriteText(",");
        return;
    }
    if (m_decimali && codice == '.' && HaPuntoFuoriSelezione()) {
        // A number never holds two decimal points.
        vardoCampanello::Suona();
        return;
    }
    if (m_segno && (codice == '-' || codice == WXK_SUBTRACT || codice == WXK_NUMPAD_SUBTRACT)) {
        // Its place is judged by the change filter.
        event.Skip();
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
    const wxString inserito = nuovo.Mid(davanti, nuovo.length() - davanti - dietro);
    const vardoTastiNumerici::Inserimento r = vardoTastiNumerici::Inserisci(
        nuovo.Left(davanti), inserito, nuovo.Right(dietro), m_decimali, m_segno);
    if (r.testo != nuovo) {
        ChangeValue(r.testo);
        long cursore = long(r.cursore);
        SetInsertionPoint(cursore);
        // The toolkit puts the caret after the text it inserted once the change
        // is reported: put it back after what was kept.
        CallAfter([this, cursore] { SetInsertionPoint(std::min(cursore, GetLastPosition())); });
    }
    if (r.scartato)
        vardoCampanello::Suona();
    m_valore = GetValue();
}
