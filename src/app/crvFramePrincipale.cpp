#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "db/crvDatabase.h"

crvFramePrincipale::crvFramePrincipale()
    : wxFrame(nullptr, wxID_ANY, "wxCorvane - 1.0", wxDefaultPosition, wxSize(700, 550)) {
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    m_panelPrincipale = new crvPanelPrincipale(this);
    m_sizer->Add(m_panelPrincipale, 1, wxEXPAND, 0);
    m_pila.push_back(m_panelPrincipale);
    SetSizer(m_sizer);
    SetAutoLayout(true);
}

crvFramePrincipale::~crvFramePrincipale() {
    delete m_db;
    m_db = nullptr;
}

void crvFramePrincipale::MostraPanelSopra(wxWindow* nuovo) {
    if (wxWindow* attuale = PanelMostrato()) {
        m_sizer->Detach(attuale);
        attuale->Hide();
    }
    m_pila.push_back(nuovo);
    m_sizer->Add(nuovo, 1, wxEXPAND, 0);
    nuovo->Show();
    Layout();
}

wxWindow* crvFramePrincipale::ChiudiPanelSopra() {
    if (m_pila.size() <= 1)
        return PanelMostrato();
    wxWindow* vecchio = m_pila.back();
    m_pila.pop_back();
    m_sizer->Detach(vecchio);
    vecchio->Hide();
    // The handler that asked for the close may still be running on the old panel.
    wxPendingDelete.Append(vecchio);
    wxWindow* sotto = m_pila.back();
    m_sizer->Add(sotto, 1, wxEXPAND, 0);
    sotto->Show();
    Layout();
    return sotto;
}
