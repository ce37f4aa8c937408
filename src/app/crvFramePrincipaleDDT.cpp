// Switching operations of the delivery-note screens.
#include "app/crvFramePrincipale.h"
#include "common/crvPanelLista.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelOperazioniDDT.h"

void crvFramePrincipale::ApriPanelDDTDaPrincipale() {
    // The mode sits between the two strings. The same panel member also serves the choices made
    // for FVS and for invoices, which differ only in this mode.
    Apri(m_panelDDT, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelDDTDaPrincipale() {
    Chiudi(m_panelDDT);
}

void crvFramePrincipale::ChiudiPanelDDTDaFatture() {
    // The invoice list shows the invoice just made.
    Chiudi(m_panelDDT, &crvPanelLista::Aggiorna);
}

void crvFramePrincipale::ApriPanelDDTDaFVS() {
    // Choice mode for FVS; pair it with ChiudiPanelDDTDaFVS, because ChiudiPanelDDTDaPrincipale
    // would return to the list without reloading it.
    Apri(m_panelDDT, m_db, wxString(), MODO_SCELTA_FVS, wxString());
}

void crvFramePrincipale::ChiudiPanelDDTDaFVS() {
    // The FVS list shows the FVS invoice just made.
    Chiudi(m_panelDDT, &crvPanelLista::Aggiorna);
}

void crvFramePrincipale::ApriPanelOperazioniDDTDaDDT(int modo, wxString idDDT,
                                                     bool clienteModificabile, wxString idCliente,
                                                     wxString nomeCliente) {
    // The customer's id and name are passed along with the flag that says whether the customer may
    // be changed.
    Apri(m_panelOperazioniDDT, modo, m_db, idDDT, clienteModificabile, idCliente, nomeCliente);
}

void crvFramePrincipale::ChiudiPanelOperazioniDDTDaDDT() {
    Chiudi(m_panelOperazioniDDT, &crvPanelDDT::Aggiorna);
}
