#include "controls/crvLimiteDigitazione.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTestoInserito.h"
#include <wx/textctrl.h>
#include <algorithm>
#include <memory>

// What the user puts in is told from what the program sets by the toolkit's modified
// flag: on GTK a change made in the field itself marks it before the change is
// reported, SetValue, ChangeValue and WriteText do not. The flag is cleared after
// every change, so it always speaks of the last one.

crvLimiteDigitazione::crvLimiteDigitazione(wxTextCtrl* campo, long lunghezza)
    : m_campo(campo), m_lunghezza(size_t(std::max(0L, lunghezza))), m_valore(campo->GetValue()) {}

void crvLimiteDigitazione::Applica(wxTextCtrl* campo, long lunghezza) {
    // Owned by the field's handlers, released with the field.
    std::shared_ptr<crvLimiteDigitazione> limite(new crvLimiteDigitazione(campo, lunghezza));
    campo->DiscardEdits();
    campo->Bind(wxEVT_CHAR, [limite](wxKeyEvent& e) { limite->Carattere(e); });
    campo->Bind(wxEVT_KEY_DOWN, [limite](wxKeyEvent& e) { limite->Istantanea(e); });
    campo->Bind(wxEVT_MIDDLE_DOWN, [limite](wxMouseEvent& e) { limite->Istantanea(e); });
    campo->Bind(wxEVT_RIGHT_DOWN, [limite](wxMouseEvent& e) { limite->Istantanea(e); });
    campo->Bind(wxEVT_SET_FOCUS, [limite](wxFocusEvent& e) { limite->Istantanea(e); });
    campo->Bind(wxEVT_TEXT, [limite](wxCommandEvent& e) { limite->Testo(e); });
}

void crvLimiteDigitazione::Carattere(wxKeyEvent& event) {
    wxChar c = event.GetUnicodeKey();
    bool carattere = c >= 32 && c != 127 && !event.ControlDown() && !event.AltDown();
    if (carattere && m_campo->IsEditable()) {
        long da = 0, a = 0;
        m_campo->GetSelection(&da, &a);
        if (m_campo->GetValue().length() - size_t(a - da) >= m_lunghezza) {
            vardoCampanello::Suona();
            return;
        }
    }
    event.Skip();
}

void crvLimiteDigitazione::Istantanea(wxEvent& event) {
    m_valore = m_campo->GetValue();
    event.Skip();
}

void crvLimiteDigitazione::Testo(wxCommandEvent& event) {
    event.Skip();
    if (event.GetEventObject() != m_campo)
        return;
    const wxString nuovo = m_campo->GetValue();
    if (!m_campo->IsModified()) {
        // The program's own value: shown whole.
        m_valore = nuovo;
        return;
    }
    m_campo->DiscardEdits();
    // Within the limit, or no longer than before (a stored longer value shortened).
    if (nuovo.length() <= m_lunghezza || nuovo.length() <= m_valore.length()) {
        m_valore = nuovo;
        return;
    }
    vardoTestoInserito cambio(m_valore, nuovo);
    size_t ammessi = cambio.Resto() < m_lunghezza
                         ? std::min(cambio.Lunghezza(), m_lunghezza - cambio.Resto())
                         : 0;
    cambio.Sostituisci(m_campo, cambio.Inserito().Left(ammessi));
    vardoCampanello::Suona();
    m_valore = m_campo->GetValue();
}
