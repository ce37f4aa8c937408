// Switching operations of the pro-forma sale screens.
#include "app/crvFramePrincipale.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvPanelVendite.h"

// Reached from crvPanelPrincipale::ApriVendite; MODO_LISTA stands between two empty strings.
void crvFramePrincipale::ApriPanelVenditeDaPrincipale() {
    Apri(m_panelVendite, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelVenditeDaPrincipale() {
    Chiudi(m_panelVendite);
}

// The sale, customer and agent arguments are nearly all wxString, so two of them swapped would
// still compile. Their order must be kept from the caller through to Apri.
void crvFramePrincipale::ApriPanelOperazioniVenditeDaVendite(int modo, wxString idVendita,
                                                             bool clienteModificabile,
                                                             wxString idCliente,
                                                             wxString nomeCliente,
                                                             wxString idAgente,
                                                             wxString nomeAgente) {
    Apri(m_panelOperazioniVendite, modo, m_db, idVendita, clienteModificabile, idCliente,
         nomeCliente, idAgente, nomeAgente);
}

// Names crvPanelVendite::Aggiorna as the follow-up to closing, so the list header is needed here
// as well as the operations one.
void crvFramePrincipale::ChiudiPanelOperazioniVenditeDaVendite() {
    Chiudi(m_panelOperazioniVendite, &crvPanelVendite::Aggiorna);
}
