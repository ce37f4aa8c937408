#include "controls/vardoTestoNumerico.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTastiNumerici.h"
#include "controls/vardoTestoInserito.h"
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
    if (vardoTastiNumerici::Scorciatoia(codice, event.ControlDown(), event.AltDown())) {
        event.Skip();
        return;
    }
    if (m_decimali && vardoTastiNumerici::TastoDecimale(codice)) {
        // The layout's own character may be a point or a comma: the field puts in a
        // comma itself, which the change filter turns into the decimal point.
        if (IsEditable()) {
            // The user's own change, as a typed character would be (WriteText alone
            // counts as the program's).
            MarkDirty();
            WriteText(",");
        }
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
    const vardoTestoInserito cambio(m_valore, nuovo);
    const vardoTastiNumerici::Inserimento r = vardoTastiNumerici::Inserisci(
        nuovo.Left(cambio.Davanti()), cambio.Inserito(), nuovo.Right(cambio.Dietro()), m_decimali,
        m_segno);
    if (r.testo != nuovo) {
        // ChangeValue clears the modified flag: keep the change the user's, so the
        // length limit that runs after this filter still judges it.
        const bool utente = IsModified();
        ChangeValue(r.testo);
        if (utente)
            MarkDirty();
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
