// Switching operations of the FVS invoice screens.
#include "app/crvFramePrincipale.h"
#include "documents/sales/crvPanelFVS.h"

void crvFramePrincipale::ApriPanelFVSDaPrincipale() {
    Apri(m_panelFVS, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelFVSDaPrincipale() {
    Chiudi(m_panelFVS);
}
