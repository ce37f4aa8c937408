/*
 * Hands queued texts, oldest first, to text-entry dialogs; wxID_NONE lets each dialog carry on as
 * usual.
 */
#include "warehouse/crvTestNomeCategoria.h"
#include <wx/textdlg.h>

int crvTestNomeCategoria::Enter(wxDialog* dialog) {
    if (auto* testo = dynamic_cast<wxTextEntryDialog*>(dialog))
        if (!m_testi.empty()) {
            testo->SetValue(m_testi.front());
            m_testi.pop_front();
        }
    return wxID_NONE;
}
