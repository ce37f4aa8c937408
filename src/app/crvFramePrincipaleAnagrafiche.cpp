/*
 * Opens and closes the customer and supplier lists, their editors, and the same lists used as
 * choosers by document and warehouse editors. A plain list gets MODO_LISTA and no recipient; a
 * chooser gets a MODO_SCELTA value and the panel that asked, seen through a recipient interface.
 * The openers named after a caller only pick the mode and go through ApriSceltaClienti or
 * ApriSceltaFornitori, and their closers meet in the matching ChiudiScelta method. List and
 * chooser share one member per registry, so the panel chain has to keep track of which instance is
 * on top.
 */
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "registries/crvDestinatarioCliente.h"
#include "registries/crvDestinatarioFornitore.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPanelFornitori.h"
#include "registries/crvPanelOperazioniClienti.h"
#include "registries/crvPanelOperazioniFornitori.h"

void crvFramePrincipale::ApriPanelClientiDaPrincipale() {
    // The null argument is the recipient that ApriSceltaClienti fills with an editor; browsing the
    // list needs none.
    Apri(m_panelClienti, m_db, MODO_LISTA, nullptr);
}

void crvFramePrincipale::ChiudiPanelClientiDaPrincipale() {
    Chiudi(m_panelClienti);
}

void crvFramePrincipale::ApriPanelFornitoriDaPrincipale() {
    Apri(m_panelFornitori, m_db, MODO_LISTA, nullptr);
}

void crvFramePrincipale::ChiudiPanelFornitoriDaPrincipale() {
    Chiudi(m_panelFornitori);
}

void crvFramePrincipale::ApriPanelOperazioniClientiDaClienti(int modo, long id) {
    Apri(m_panelOperazioniClienti, modo, m_db, id);
}

void crvFramePrincipale::ChiudiPanelOperazioniClientiDaClienti() {
    // Reloads the customer list that the editor was opened from; the pointer must name the class
    // of the panel underneath.
    Chiudi(m_panelOperazioniClienti, &crvPanelClienti::Aggiorna);
}

void crvFramePrincipale::ApriPanelOperazioniFornitoriDaFornitori(int modo, long id) {
    Apri(m_panelOperazioniFornitori, modo, m_db, id);
}

void crvFramePrincipale::ChiudiPanelOperazioniFornitoriDaFornitori() {
    Chiudi(m_panelOperazioniFornitori, &crvPanelFornitori::Aggiorna);
}

// The editor asking for the choice is the panel shown now.
void crvFramePrincipale::ApriSceltaClienti(int modo) {
    // The recipient is worked out before Apri runs, while the asking editor is still the shown
    // panel; looked up after the switch, it would be the chooser itself. The cast gives null if
    // that panel does not implement crvDestinatarioCliente.
    Apri(m_panelClienti, m_db, modo, dynamic_cast<crvDestinatarioCliente*>(PanelMostrato()));
}

// With the customer list, a customer's invoices, the invoice editor and this chooser stacked in
// that order, two panels use the m_panelClienti slot. Closing the chooser makes TogliPanelSopra
// search downwards and find the list as the earlier holder of that slot.
void crvFramePrincipale::ChiudiSceltaClienti() {
    Chiudi(m_panelClienti);
}

void crvFramePrincipale::ApriSceltaFornitori(int modo) {
    // Works like the customer chooser, but the asking editor has to implement
    // crvDestinatarioFornitore to receive the supplier; otherwise the cast passes null.
    Apri(m_panelFornitori, m_db, modo, dynamic_cast<crvDestinatarioFornitore*>(PanelMostrato()));
}

void crvFramePrincipale::ChiudiSceltaFornitori() {
    Chiudi(m_panelFornitori);
}

void crvFramePrincipale::ApriPanelClientiDaOperazioniFatture() {
    // The mode tells the list which kind of document asked, while the recipient is found from the
    // shown panel. A new kind of caller therefore needs its own mode and the recipient interface
    // on its editor.
    ApriSceltaClienti(MODO_SCELTA_FATTURE);
}
void crvFramePrincipale::ApriPanelClientiDaOperazioniNoteVendita() {
    ApriSceltaClienti(MODO_SCELTA_NOTE_VENDITA);
}
void crvFramePrincipale::ApriPanelClientiDaOperazioniDDT() {
    ApriSceltaClienti(MODO_SCELTA_DDT);
}
void crvFramePrincipale::ApriPanelClientiDaOperazioniOrdiniCliente() {
    ApriSceltaClienti(MODO_SCELTA_ORDINI_CLIENTE);
}
void crvFramePrincipale::ApriPanelClientiDaOperazioniPreventivi() {
    ApriSceltaClienti(MODO_SCELTA_PREVENTIVI);
}
void crvFramePrincipale::ApriPanelClientiDaOperazioniFVS() {
    ApriSceltaClienti(MODO_SCELTA_FVS);
}
void crvFramePrincipale::ApriPanelClientiDaOperazioniVendite() {
    ApriSceltaClienti(MODO_SCELTA_VENDITE);
}
void crvFramePrincipale::ChiudiPanelClientiDaOperazioniFatture() {
    // The closers per document type carry no mode: they all close whichever customer chooser is on
    // top.
    ChiudiSceltaClienti();
}
void crvFramePrincipale::ChiudiPanelClientiDaOperazioniNoteVendita() {
    ChiudiSceltaClienti();
}
void crvFramePrincipale::ChiudiPanelClientiDaOperazioniDDT() {
    ChiudiSceltaClienti();
}
void crvFramePrincipale::ChiudiPanelClientiDaOperazioniOrdiniCliente() {
    ChiudiSceltaClienti();
}
void crvFramePrincipale::ChiudiPanelClientiDaOperazioniPreventivi() {
    ChiudiSceltaClienti();
}
void crvFramePrincipale::ChiudiPanelClientiDaOperazioniFVS() {
    ChiudiSceltaClienti();
}
void crvFramePrincipale::ChiudiPanelClientiDaOperazioniVendite() {
    ChiudiSceltaClienti();
}

void crvFramePrincipale::ApriPanelFornitoriDaOperazioniMagazzino() {
    // Here the caller is the warehouse product editor rather than a document, but the supplier
    // comes back through the same interface.
    ApriSceltaFornitori(MODO_SCELTA_MAGAZZINO);
}
void crvFramePrincipale::ApriPanelFornitoriDaOperazioniForniture() {
    ApriSceltaFornitori(MODO_SCELTA_FORNITURE);
}
void crvFramePrincipale::ApriPanelFornitoriDaOperazioniOrdiniFornitori() {
    ApriSceltaFornitori(MODO_SCELTA_ORDINI_FORNITORI);
}
void crvFramePrincipale::ApriPanelFornitoriDaOperazioniUscite() {
    ApriSceltaFornitori(MODO_SCELTA_USCITE);
}
void crvFramePrincipale::ChiudiPanelFornitoriDaOperazioniMagazzino() {
    ChiudiSceltaFornitori();
}
void crvFramePrincipale::ChiudiPanelFornitoriDaOperazioniForniture() {
    ChiudiSceltaFornitori();
}
void crvFramePrincipale::ChiudiPanelFornitoriDaOperazioniOrdiniFornitori() {
    ChiudiSceltaFornitori();
}
void crvFramePrincipale::ChiudiPanelFornitoriDaOperazioniUscite() {
    ChiudiSceltaFornitori();
}
