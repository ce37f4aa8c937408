// Switching operations of the invoice screens.
#include "accounts/crvPanelScadenziario.h"
#include "app/crvFramePrincipale.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "registries/crvPanelAgenti.h"

void crvFramePrincipale::ApriPanelFattureDaPrincipale() {
    // The two strings fill the places where ApriPanelFattureDaClienti passes a customer's id and
    // name, so this list is not tied to one customer.
    Apri(m_panelFatture, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelFattureDaPrincipale() {
    Chiudi(m_panelFatture);
}

void crvFramePrincipale::ApriPanelFattureDaClienti(wxString idCliente, wxString ragioneSociale) {
    // MODO_LISTA_CLIENTE goes with the customer's id and name; the id comes before the mode and
    // the name after it.
    Apri(m_panelFatture, m_db, idCliente, MODO_LISTA_CLIENTE, ragioneSociale);
}

void crvFramePrincipale::ChiudiPanelFattureDaClienti() {
    Chiudi(m_panelFatture);
}

void crvFramePrincipale::ApriPanelOperazioniFattureDaFatture(
    int modo, wxString idFattura, bool clienteModificabile, wxString idCliente,
    wxString nomeCliente, wxString idAgente, wxString nomeAgente) {
    Apri(m_panelOperazioniFatture, modo, m_db, idFattura, clienteModificabile, idCliente,
         nomeCliente, idAgente, nomeAgente);
}

void crvFramePrincipale::ChiudiPanelOperazioniFattureDaFatture() {
    // Reloads the invoice list underneath, whether it was opened from the main screen or from a
    // customer.
    Chiudi(m_panelOperazioniFatture, &crvPanelFatture::Aggiorna);
}

void crvFramePrincipale::ApriPanelAgentiDaOperazioniFatture() {
    // The recipient is the editor member itself, not a cast of the shown panel as in the customer
    // chooser, so the invoice editor must be open when this is called.
    Apri(m_panelAgenti, m_db, MODO_SCELTA_FATTURE, m_panelOperazioniFatture);
}

void crvFramePrincipale::ApriPanelScadenziarioDaFatture() {
    // The payment schedule is shared by several callers, and the mode tells it which one opened
    // it. ChiudiPanelScadenziarioDaFatture closes it without reloading the invoices.
    Apri(m_panelScadenziario, m_db, static_cast<int>(MODO_SCELTA_FATTURE));
}

void crvFramePrincipale::ApriPanelDDTDaFatture() {
    // Closing it (ChiudiPanelDDTDaFatture) reloads the invoice list.
    Apri(m_panelDDT, m_db, wxString(), MODO_SCELTA_FATTURE, wxString());
}
