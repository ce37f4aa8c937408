// Switching operations of the outgoing-document screens.
#include "app/crvFramePrincipale.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvPanelUscite.h"

// Opens in list mode with both text arguments empty. The click handler
// crvPanelPrincipale::ApriUscite leads here.
void crvFramePrincipale::ApriPanelUsciteDaPrincipale() {
    Apri(m_panelUscite, m_db, wxString(), MODO_LISTA, wxString());
}

void crvFramePrincipale::ChiudiPanelUsciteDaPrincipale() {
    Chiudi(m_panelUscite);
}

// The mode goes before m_db here, the reverse of the list call above. The supplier arguments are
// forwarded as received.
void crvFramePrincipale::ApriPanelOperazioniUsciteDaUscite(int modo, const wxString& id,
                                                           bool fornitoreModificabile,
                                                           const wxString& codiceFornitore,
                                                           const wxString& ragioneSociale) {
    Apri(m_panelOperazioniUscite, modo, m_db, id, fornitoreModificabile, codiceFornitore,
         ragioneSociale);
}

// The refresh is passed as a pointer to member, which needs the complete crvPanelUscite class;
// closing the list itself passes none.
void crvFramePrincipale::ChiudiPanelOperazioniUsciteDaUscite() {
    Chiudi(m_panelOperazioniUscite, &crvPanelUscite::Aggiorna);
}
