// The chain of live panels behind every ApriPanel<X>Da<Y> / ChiudiPanel<X>Da<Y>.
#include "app/crvFramePrincipale.h"

void crvFramePrincipale::NascondiPanelMostrato() {
    if (wxWindow* attuale = PanelMostrato()) {
        m_sizer->Detach(attuale);
        attuale->Hide();
    }
}

void crvFramePrincipale::MostraPanelSopra(wxWindow* nuovo, const void* slot) {
    m_pila.push_back({nuovo, slot});
    m_sizer->Add(nuovo, 1, wxEXPAND, 0);
    nuovo->Show();
    Layout();
}

bool crvFramePrincipale::TogliPanelSopra(wxWindow* panel, const void* slot, wxWindow*& precedente) {
    // The home panel never closes, and only the shown panel may: anything else would
    // leave a member naming a destroyed panel.
    if (m_pila.size() < 2 || !panel || m_pila.back().panel != panel || m_pila.back().slot != slot) {
        wxFAIL_MSG("closing a panel that is not the shown one");
        return false;
    }
    m_pila.pop_back();
    m_sizer->Detach(panel);
    panel->Hide();
    // The handler that asked for the close is still running on this panel.
    wxPendingDelete.Append(panel);
    precedente = nullptr;
    for (auto it = m_pila.rbegin(); it != m_pila.rend(); ++it)
        if (it->slot == slot) {
            precedente = it->panel;
            break;
        }
    return true;
}

void crvFramePrincipale::MostraPanelSotto(const std::function<void(wxWindow*)>& ricarica) {
    wxWindow* sotto = m_pila.back().panel;
    sotto->Show();
    m_sizer->Add(sotto, 1, wxEXPAND, 0);
    if (ricarica)
        ricarica(sotto);
    Layout();
}
