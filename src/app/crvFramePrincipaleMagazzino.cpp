/*
 * Opens and closes the stock list and two panels reached from it, the product editor and
 * crvPanelCaricoScarico. Both of these close by calling Aggiorna on crvPanelMagazzino, so the
 * stock list has to be directly underneath them.
 */
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "warehouse/crvPanelCaricoScarico.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"

void crvFramePrincipale::ApriPanelMagazzinoDaPrincipale() {
    // The cast makes the mode travel as a plain int.
    Apri(m_panelMagazzino, m_db, static_cast<int>(MODO_LISTA));
}

void crvFramePrincipale::ChiudiPanelMagazzinoDaPrincipale() {
    Chiudi(m_panelMagazzino);
}

void crvFramePrincipale::ApriPanelOperazioniMagazzinoDaMagazzino(int modo, long id) {
    // This editor takes m_db before modo, the reverse of the registry and document editors.
    Apri(m_panelOperazioniMagazzino, m_db, modo, id);
}

void crvFramePrincipale::ChiudiPanelOperazioniMagazzinoDaMagazzino() {
    Chiudi(m_panelOperazioniMagazzino, &crvPanelMagazzino::Aggiorna);
}

void crvFramePrincipale::ApriPanelCaricoScaricoDaMagazzino(long idProdotto) {
    Apri(m_panelCaricoScarico, m_db, idProdotto);
}

void crvFramePrincipale::ChiudiPanelCaricoScaricoDaMagazzino() {
    // The stock list is reloaded so that it does not keep showing figures read before this panel
    // was opened.
    Chiudi(m_panelCaricoScarico, &crvPanelMagazzino::Aggiorna);
}
