#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "db/crvDatabase.h"

crvFramePrincipale::crvFramePrincipale()
    : wxFrame(nullptr, wxID_ANY, "wxCorvane - 1.0", wxDefaultPosition, wxSize(700, 550)) {
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    m_panelPrincipale = new crvPanelPrincipale(this);
    m_sizer->Add(m_panelPrincipale, 1, wxEXPAND, 0);
    m_pila.push_back({m_panelPrincipale, &m_panelPrincipale});
    SetSizer(m_sizer);
    SetAutoLayout(true);
}

crvFramePrincipale::~crvFramePrincipale() {
    delete m_db;
    m_db = nullptr;
}
