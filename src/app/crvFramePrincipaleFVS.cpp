// Switching operations of the FVS invoice screens.
#include "app/crvFramePrincipale.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelOperazioniFVS.h"

void crvFramePrincipale::ApriPanelFVSDaPrincipale() {
    // The mode goes third, between the strings, as for the delivery-note list.
    Apri(m_panelFVS, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelFVSDaPrincipale() {
    Chiudi(m_panelFVS);
}

void crvFramePrincipale::ApriPanelOperazioniFVSDaFVS(int modo, wxString idFVS,
                                                     bool clienteModificabile, wxString idCliente,
                                                     wxString nomeCliente, wxString idAgente,
                                                     wxString nomeAgente) {
    // Five of these arguments are wxString: the document id, then id and name of the customer,
    // then id and name of the agent. The compiler cannot catch a swapped pair, so keep this order.
    Apri(m_panelOperazioniFVS, modo, m_db, idFVS, clienteModificabile, idCliente, nomeCliente,
         idAgente, nomeAgente);
}

void crvFramePrincipale::ChiudiPanelOperazioniFVSDaFVS() {
    // The editor sits directly on the FVS list, which is reloaded to show what was saved.
    Chiudi(m_panelOperazioniFVS, &crvPanelFVS::Aggiorna);
}
