#include "app/crvFramePrincipale.h"
#include "warehouse/crvPanelStampaEtichette.h"

void crvFramePrincipale::ApriPanelStampaEtichetteDaPrincipale() {
    Apri(m_panelStampaEtichette, m_db);
}

void crvFramePrincipale::ChiudiPanelStampaEtichetteDaPrincipale() {
    Chiudi(m_panelStampaEtichette);
}
