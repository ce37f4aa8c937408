// Switching operations of the sales-note and receipt screens.
#include "app/crvFramePrincipale.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "documents/sales/crvPanelOperazioniScontrini.h"
#include "documents/sales/crvPanelScontrini.h"

void crvFramePrincipale::ApriPanelNoteVenditaDaPrincipale() {
    // The strings stand where ApriPanelNoteVenditaDaClienti passes a customer's id and name; here
    // the list covers no particular customer.
    Apri(m_panelNoteVendita, m_db, wxString(), static_cast<int>(MODO_LISTA), wxString());
}

void crvFramePrincipale::ChiudiPanelNoteVenditaDaPrincipale() {
    Chiudi(m_panelNoteVendita);
}

void crvFramePrincipale::ApriPanelNoteVenditaDaClienti(wxString idCliente,
                                                       wxString ragioneSociale) {
    // Restricts the list to one customer through the mode and the id, with the name as last
    // argument. It uses the same member as the general list.
    Apri(m_panelNoteVendita, m_db, idCliente, static_cast<int>(MODO_LISTA_CLIENTE), ragioneSociale);
}

void crvFramePrincipale::ChiudiPanelNoteVenditaDaClienti() {
    Chiudi(m_panelNoteVendita);
}

void crvFramePrincipale::ApriPanelOperazioniNoteVenditaDaNoteVendita(int modo, wxString idNota,
                                                                     bool clienteModificabile,
                                                                     wxString idCliente,
                                                                     wxString nomeCliente) {
    // The flag, the customer's id and the name follow the note id, in the same order as for
    // delivery notes.
    Apri(m_panelOperazioniNoteVendita, modo, m_db, idNota, clienteModificabile, idCliente,
         nomeCliente);
}

void crvFramePrincipale::ChiudiPanelOperazioniNoteVenditaDaNoteVendita() {
    // Reloads the note list underneath; this works for the general list and for a customer's list,
    // since both are crvPanelNoteVendita.
    Chiudi(m_panelOperazioniNoteVendita, &crvPanelNoteVendita::Aggiorna);
}

void crvFramePrincipale::ApriPanelScontriniDaPrincipale() {
    // Receipts have no variant per customer, so the list needs only the database.
    Apri(m_panelScontrini, m_db);
}

void crvFramePrincipale::ChiudiPanelScontriniDaPrincipale() {
    Chiudi(m_panelScontrini);
}

void crvFramePrincipale::ApriPanelOperazioniScontriniDaScontrini(int modo, wxString idScontrino) {
    // Unlike a sales note, a receipt is opened without any customer data.
    Apri(m_panelOperazioniScontrini, modo, m_db, idScontrino);
}

// The int argument is unnamed and ignored; whatever the caller passes, the editor closes and the
// receipt list is reloaded.
void crvFramePrincipale::ChiudiPanelOperazioniScontriniDaScontrini(int) {
    Chiudi(m_panelOperazioniScontrini, &crvPanelScontrini::Aggiorna);
}
