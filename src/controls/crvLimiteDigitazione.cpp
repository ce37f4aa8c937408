#include "controls/crvLimiteDigitazione.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTestoInserito.h"
#include <wx/app.h>
#include <wx/textctrl.h>
#include <algorithm>

// What the user puts in is told from what the program sets by the toolkit's modified
// flag: on GTK a change made in the field itself marks it before the change is
// reported, SetValue, ChangeValue and WriteText do not. The flag is cleared after
// every change, so it always speaks of the last one.

crvLimiteDigitazione& crvLimiteDigitazione::Filtro() {
    static crvLimiteDigitazione filtro;
    return filtro;
}

void crvLimiteDigitazione::Applica(wxTextCtrl* campo, long lunghezza) {
    crvLimiteDigitazione& f = Filtro();
    if (f.m_campi.empty())
        wxEvtHandler::AddFilter(&f);
    const wxObject* chiave = campo;
    Campo& c = f.m_campi[chiave];
    c.campo = campo;
    c.lunghezza = size_t(std::max(0L, lunghezza));
    Istantanea(campo, c);
    campo->DiscardEdits();
    campo->Bind(wxEVT_DESTROY, [chiave](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == chiave)
            Filtro().Rimuovi(chiave);
        e.Skip();
    });
}

void crvLimiteDigitazione::Rimuovi(const wxObject* campo) {
    // A field limited twice is told of its end twice: the second finds nothing.
    if (m_campi.erase(campo) == 0)
        return;
    // No filter is left behind once no field needs it.
    if (m_campi.empty())
        wxEvtHandler::RemoveFilter(this);
}

int crvLimiteDigitazione::FilterEvent(wxEvent& event) {
    const wxEventType tipo = event.GetEventType();
    if (tipo != wxEVT_TEXT && tipo != wxEVT_CHAR && tipo != wxEVT_KEY_DOWN &&
        tipo != wxEVT_MIDDLE_DOWN && tipo != wxEVT_RIGHT_DOWN && tipo != wxEVT_SET_FOCUS)
        return Event_Skip;
    auto it = m_campi.find(event.GetEventObject());
    if (it == m_campi.end())
        return Event_Skip;
    wxTextCtrl* campo = it->second.campo;
    if (tipo == wxEVT_TEXT)
        Testo(campo, it->second);
    else if (tipo == wxEVT_CHAR)
        return Carattere(campo, it->second, static_cast<wxKeyEvent&>(event)) ? Event_Skip
                                                                               : Event_Processed;
    else
        Istantanea(campo, it->second);
    return Event_Skip;
}

void crvLimiteDigitazione::Istantanea(wxTextCtrl* campo, Campo& c) {
    c.valore = campo->GetValue();
    c.tetto = std::max(c.lunghezza, c.valore.length());
}

bool crvLimiteDigitazione::Carattere(wxTextCtrl* campo, const Campo& c, wxKeyEvent& event) {
    wxChar k = event.GetUnicodeKey();
    bool carattere = k >= 32 && k != 127 && !event.ControlDown() && !event.AltDown();
    if (carattere && campo->IsEditable()) {
        long da = 0, a = 0;
        campo->GetSelection(&da, &a);
        if (campo->GetValue().length() - size_t(a - da) >= c.tetto) {
            vardoCampanello::Suona();
            return false;
        }
    }
    return true;
}

void crvLimiteDigitazione::Testo(wxTextCtrl* campo, Campo& c) {
    if (!campo->IsModified()) {
        // The program's own value: shown whole.
        Istantanea(campo, c);
        return;
    }
    campo->DiscardEdits();
    // A numeric field has filtered what went in already: the limit counts what it kept.
    const wxString nuovo = campo->GetValue();
    // Within the limit, or no longer than before the user acted (a stored longer value
    // shortened, or typed or pasted over in part).
    if (nuovo.length() <= c.tetto) {
        c.valore = nuovo;
        return;
    }
    vardoTestoInserito cambio(c.valore, nuovo);
    size_t ammessi =
        cambio.Resto() < c.tetto ? std::min(cambio.Lunghezza(), c.tetto - cambio.Resto()) : 0;
    cambio.Sostituisci(campo, cambio.Inserito().Left(ammessi));
    vardoCampanello::Suona();
    c.valore = campo->GetValue();
}
