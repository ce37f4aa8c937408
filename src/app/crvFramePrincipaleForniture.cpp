// Switching operations of the supply screens.
#include "app/crvFramePrincipale.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"

void crvFramePrincipale::ApriPanelFornitureDaPrincipale() {
    // The supply list takes neither a mode nor a supplier filter, only the database.
    Apri(m_panelForniture, m_db);
}

void crvFramePrincipale::ChiudiPanelFornitureDaPrincipale() {
    Chiudi(m_panelForniture);
}

void crvFramePrincipale::ApriPanelOperazioniFornitureDaForniture(int modo, wxString idFornitura) {
    // Supplies are identified by a wxString, unlike the registry editors, which take a long id.
    Apri(m_panelOperazioniForniture, modo, m_db, idFornitura);
}

void crvFramePrincipale::ChiudiPanelOperazioniFornitureDaForniture() {
    // Reloads the supply list that becomes visible again.
    Chiudi(m_panelOperazioniForniture, &crvPanelForniture::Aggiorna);
}
