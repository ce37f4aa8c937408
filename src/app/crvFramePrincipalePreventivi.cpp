// Switching operations of the quote and customer-order screens.
#include "app/crvFramePrincipale.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelPreventivi.h"

void crvFramePrincipale::ApriPanelPreventiviDaPrincipale() {
    // Quotes open in list mode with the same argument order as invoices: string, mode, string.
    Apri(m_panelPreventivi, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelPreventiviDaPrincipale() {
    Chiudi(m_panelPreventivi);
}

void crvFramePrincipale::ApriPanelOperazioniPreventiviDaPreventivi(int modo,
                                                                   const wxString& idPreventivo,
                                                                   bool clienteModificabile,
                                                                   const wxString& idCliente,
                                                                   const wxString& nomeCliente) {
    // The quote id, the customer's id and the customer's name are all strings, so only their
    // position tells them apart.
    Apri(m_panelOperazioniPreventivi, modo, m_db, idPreventivo, clienteModificabile, idCliente,
         nomeCliente);
}

void crvFramePrincipale::ChiudiPanelOperazioniPreventiviDaPreventivi() {
    // Calls Aggiorna on the quote list, the panel that comes back into view, and not on the editor
    // that is going away.
    Chiudi(m_panelOperazioniPreventivi, &crvPanelPreventivi::Aggiorna);
}

void crvFramePrincipale::ApriPanelOrdiniClienteDaPrincipale() {
    // Customer orders have their own member and so do not share an instance with quotes.
    Apri(m_panelOrdiniCliente, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelOrdiniClienteDaPrincipale() {
    Chiudi(m_panelOrdiniCliente);
}

void crvFramePrincipale::ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(
    int modo, const wxString& idOrdine, bool clienteModificabile, const wxString& idCliente,
    const wxString& nomeCliente) {
    // Takes the same arguments as the quote editor, with the order id in place of the quote id.
    Apri(m_panelOperazioniOrdiniCliente, modo, m_db, idOrdine, clienteModificabile, idCliente,
         nomeCliente);
}

void crvFramePrincipale::ChiudiPanelOperazioniOrdiniClienteDaOrdiniCliente() {
    // The class named here must match the list underneath. Copying the line from the quote screens
    // without changing it would name the wrong panel type.
    Chiudi(m_panelOperazioniOrdiniCliente, &crvPanelOrdiniCliente::Aggiorna);
}
