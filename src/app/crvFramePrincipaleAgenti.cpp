// Switching operations of the agent, collaborator and operator screens.
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "registries/crvPanelAgenti.h"
#include "registries/crvPanelCollaboratori.h"
#include "registries/crvPanelOperatori.h"
#include "registries/crvPanelOperazioniAgenti.h"
#include "registries/crvPanelOperazioniCollaboratori.h"
#include "registries/crvPanelProvvigioniAgenti.h"

void crvFramePrincipale::ApriPanelAgentiDaPrincipale() {
    // The null last argument sits where ApriPanelAgentiDaOperazioniFatture passes the invoice
    // editor: a list opened from the main screen has no editor waiting for a chosen agent.
    Apri(m_panelAgenti, m_db, MODO_LISTA, nullptr);
}

void crvFramePrincipale::ChiudiPanelAgentiDaPrincipale() {
    Chiudi(m_panelAgenti);
}

// Closes the agent list that ApriPanelAgentiDaOperazioniFatture opened for a choice. Both openers
// use the same member, so the closers have the same body and differ only in the caller they serve.
void crvFramePrincipale::ChiudiPanelAgentiDaOperazioniFatture() {
    Chiudi(m_panelAgenti);
}

void crvFramePrincipale::ApriPanelOperazioniAgentiDaAgenti(int modo, long id) {
    // The editor takes modo before m_db, while the list above takes m_db first. Keep the order of
    // each panel when adding arguments.
    Apri(m_panelOperazioniAgenti, modo, m_db, id);
}

void crvFramePrincipale::ChiudiPanelOperazioniAgentiDaAgenti() {
    // Aggiorna belongs to the agent list underneath, not to the editor being closed, so that list
    // must be the next panel down.
    Chiudi(m_panelOperazioniAgenti, &crvPanelAgenti::Aggiorna);
}

void crvFramePrincipale::ApriPanelProvvigioniAgentiDaAgenti(wxString idAgente,
                                                            wxString ragioneSociale) {
    // Both values are wxString, so swapping the id and the name would still compile.
    Apri(m_panelProvvigioniAgenti, m_db, idAgente, ragioneSociale);
}

void crvFramePrincipale::ChiudiPanelProvvigioniAgentiDaAgenti() {
    Chiudi(m_panelProvvigioniAgenti);
}

void crvFramePrincipale::ApriPanelCollaboratoriDaPrincipale() {
    Apri(m_panelCollaboratori, m_db, MODO_LISTA);
}

void crvFramePrincipale::ChiudiPanelCollaboratoriDaPrincipale() {
    Chiudi(m_panelCollaboratori);
}

void crvFramePrincipale::ApriPanelOperazioniCollaboratoriDaCollaboratori(int modo, long id) {
    Apri(m_panelOperazioniCollaboratori, modo, m_db, id);
}

void crvFramePrincipale::ChiudiPanelOperazioniCollaboratoriDaCollaboratori() {
    // The reload runs on the collaborator list once it is visible again, so an edit made in the
    // closed panel shows up there.
    Chiudi(m_panelOperazioniCollaboratori, &crvPanelCollaboratori::Aggiorna);
}

void crvFramePrincipale::ApriPanelOperatoriDaPrincipale() {
    Apri(m_panelOperatori, m_db, MODO_LISTA);
}

void crvFramePrincipale::ChiudiPanelOperatoriDaPrincipale() {
    Chiudi(m_panelOperatori);
}
