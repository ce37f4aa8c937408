// Switching operations of the warehouse tools and of the account screens (customer
// statement, payment schedule, appointments).
#include "accounts/crvPanelAppuntamenti.h"
#include "accounts/crvPanelEstrattoConto.h"
#include "accounts/crvPanelScadenziario.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvPanelProdottiDaOrdinare.h"
#include "warehouse/crvPanelSceltaDipendenzaMagazzino.h"
#include "warehouse/crvPanelSerialiMagazzino.h"
#include "warehouse/crvPanelStampaEtichette.h"
#include "warehouse/crvPanelVisualizzaListaMagazzino.h"

void crvFramePrincipale::ApriPanelStampaEtichetteDaPrincipale() {
    // The label panel needs no product or mode, just the database.
    Apri(m_panelStampaEtichette, m_db);
}

void crvFramePrincipale::ChiudiPanelStampaEtichetteDaPrincipale() {
    Chiudi(m_panelStampaEtichette);
}

void crvFramePrincipale::ApriPanelProdottiDaOrdinareDaMagazzino() {
    Apri(m_panelProdottiDaOrdinare, m_db);
}

void crvFramePrincipale::ChiudiPanelProdottiDaOrdinareDaMagazzino() {
    // Returns to the stock list without asking it to reload, unlike the closers of the product
    // editor and of crvPanelCaricoScarico.
    Chiudi(m_panelProdottiDaOrdinare);
}

void crvFramePrincipale::ApriPanelVisualizzaListaMagazzinoDaMagazzino() {
    Apri(m_panelVisualizzaListaMagazzino, m_db);
}

void crvFramePrincipale::ChiudiPanelVisualizzaListaMagazzinoDaMagazzino() {
    Chiudi(m_panelVisualizzaListaMagazzino);
}

void crvFramePrincipale::ApriPanelSerialiMagazzinoDaMagazzino(wxString idProdotto) {
    // The product id is a wxString here, while ApriPanelCaricoScaricoDaMagazzino takes it as a
    // long.
    Apri(m_panelSerialiMagazzino, m_db, idProdotto);
}

void crvFramePrincipale::ChiudiPanelSerialiMagazzinoDaMagazzino() {
    Chiudi(m_panelSerialiMagazzino);
}

void crvFramePrincipale::ApriPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino(
    wxString idProdotto) {
    // This chooser opens on top of the product editor, not on the stock list, and receives the id
    // of the product whose dependencies are being chosen.
    Apri(m_panelSceltaDipendenzaMagazzino, m_db, idProdotto);
}

void crvFramePrincipale::ChiudiPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino() {
    // Calls AggiornaDipendenze on the product editor underneath instead of Aggiorna, the method
    // used when returning to a list.
    Chiudi(m_panelSceltaDipendenzaMagazzino, &crvPanelOperazioniMagazzino::AggiornaDipendenze);
}

void crvFramePrincipale::ApriPanelEstrattoContoDaClienti(wxString idCliente, wxString nomeCliente) {
    // The mode comes before the customer's id here, whereas the invoice and sales-note lists take
    // the id first.
    Apri(m_panelEstrattoConto, m_db, static_cast<int>(MODO_LISTA_CLIENTE), idCliente, nomeCliente);
}

void crvFramePrincipale::ChiudiPanelEstrattoContoDaClienti() {
    Chiudi(m_panelEstrattoConto);
}

void crvFramePrincipale::ChiudiPanelScadenziarioDaFatture() {
    // The matching opener is with the invoice screens. The payment schedule has one member for
    // every caller, so each of its closers does the same thing and none reloads the panel
    // underneath.
    Chiudi(m_panelScadenziario);
}

void crvFramePrincipale::ApriPanelScadenziarioDaVendite() {
    // Only the mode separates this from the other ways into the payment schedule:
    // MODO_SCELTA_VENDITE here, and the values for invoices, supplies and outgoings elsewhere.
    Apri(m_panelScadenziario, m_db, static_cast<int>(MODO_SCELTA_VENDITE));
}

void crvFramePrincipale::ChiudiPanelScadenziarioDaVendite() {
    Chiudi(m_panelScadenziario);
}

void crvFramePrincipale::ApriPanelScadenziarioDaForniture() {
    // MODO_SCELTA_FORNITURE is also the mode the supply editor uses to choose a supplier; the
    // panel that receives it decides what it means.
    Apri(m_panelScadenziario, m_db, static_cast<int>(MODO_SCELTA_FORNITURE));
}

void crvFramePrincipale::ChiudiPanelScadenziarioDaForniture() {
    Chiudi(m_panelScadenziario);
}

void crvFramePrincipale::ApriPanelScadenziarioDaUscite() {
    // Pair this with ChiudiPanelScadenziarioDaUscite, so that opener and closer stay matched by
    // caller even though the closers now share one body.
    Apri(m_panelScadenziario, m_db, static_cast<int>(MODO_SCELTA_USCITE));
}

void crvFramePrincipale::ChiudiPanelScadenziarioDaUscite() {
    Chiudi(m_panelScadenziario);
}

void crvFramePrincipale::ApriPanelAppuntamentiDaPrincipale() {
    // Appointments do not depend on a customer or a mode, so the database is enough.
    Apri(m_panelAppuntamenti, m_db);
}

void crvFramePrincipale::ChiudiPanelAppuntamentiDaPrincipale() {
    Chiudi(m_panelAppuntamenti);
}
