#include "controls/vardoTestoInserito.h"
#include <wx/textctrl.h>
#include <algorithm>

vardoTestoInserito::vardoTestoInserito(const wxString& prima, const wxString& dopo) : m_dopo(dopo) {
    size_t corto = std::min(dopo.length(), prima.length());
    while (m_davanti < corto && dopo[m_davanti] == prima[m_davanti])
        ++m_davanti;
    while (m_dietro < corto - m_davanti &&
           dopo[dopo.length() - 1 - m_dietro] == prima[prima.length() - 1 - m_dietro])
        ++m_dietro;
}

void vardoTestoInserito::Sostituisci(wxTextCtrl* campo, const wxString& tenuto) const {
    const wxString testo = m_dopo.Left(m_davanti) + tenuto + m_dopo.Right(m_dietro);
    campo->ChangeValue(testo);
    const long cursore = long(m_davanti + tenuto.length());
    campo->SetInsertionPoint(cursore);
    // The toolkit puts the caret after the whole text it inserted once the change is
    // reported. It is put back after what was kept only while nothing has happened
    // since: a key that came meanwhile (a quick typist) has already acted where the
    // toolkit left the caret, and moving it now would put the next keys elsewhere.
    const long lasciato = std::min(long(m_davanti + Lunghezza()), long(testo.length()));
    campo->CallAfter([campo, testo, cursore, lasciato] {
        if (campo->GetValue() == testo && campo->GetInsertionPoint() == lasciato)
            campo->SetInsertionPoint(cursore);
    });
}
