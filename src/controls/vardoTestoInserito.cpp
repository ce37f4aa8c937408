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
    campo->ChangeValue(m_dopo.Left(m_davanti) + tenuto + m_dopo.Right(m_dietro));
    long cursore = long(m_davanti + tenuto.length());
    campo->SetInsertionPoint(cursore);
    // The toolkit puts the caret after the text it inserted once the change is
    // reported: put it back after what was kept.
    campo->CallAfter(
        [campo, cursore] { campo->SetInsertionPoint(std::min(cursore, campo->GetLastPosition())); });
}
