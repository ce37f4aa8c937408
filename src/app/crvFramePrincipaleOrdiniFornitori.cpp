// Switching operations of the supplier-order screens.
#include "app/crvFramePrincipale.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOrdiniFornitori.h"

void crvFramePrincipale::ApriPanelOrdiniFornitoriDaPrincipale() {
    // The supplier-order list has no mode and no supplier filter.
    Apri(m_panelOrdiniFornitori, m_db);
}

void crvFramePrincipale::ChiudiPanelOrdiniFornitoriDaPrincipale() {
    Chiudi(m_panelOrdiniFornitori);
}

void crvFramePrincipale::ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(
    int modo, const wxString& idOrdine, bool fornitoreModificabile, const wxString& idFornitore,
    const wxString& nomeFornitore) {
    // Mirrors the customer documents with a supplier: the flag says whether the supplier may be
    // changed, and the id comes before the name. All three strings have the same type, so a swap
    // would compile.
    Apri(m_panelOperazioniOrdiniFornitori, modo, m_db, idOrdine, fornitoreModificabile,
         idFornitore, nomeFornitore);
}

void crvFramePrincipale::ChiudiPanelOperazioniOrdiniFornitoriDaOrdiniFornitori() {
    // The list underneath is reloaded, so a new or changed order appears as soon as the editor
    // closes.
    Chiudi(m_panelOperazioniOrdiniFornitori, &crvPanelOrdiniFornitori::Aggiorna);
}
