/*
 * Adapts the shared registry editor to `collaboratori`; texts and columns are set before
 * CostruisciModulo builds the form, and Ritorna goes back to the collaborator list.
 */
#include "registries/crvPanelOperazioniCollaboratori.h"
#include "app/crvFramePrincipale.h"

crvPanelOperazioniCollaboratori::crvPanelOperazioniCollaboratori(crvFramePrincipale* frame,
                                                                 int modo, crvDatabase* db, long id)
    : crvPanelOperazioniAnagrafica(frame, modo, db, id) {
    Testi testi = TestiAnagrafica("collaboratori", "collaboratore", "del collaboratore");
    testi.colonne = ColonneAnagrafica({"campo_aggiuntivo_data1"});
    // No `riferimento` is set here, while the customer and agent editors name their id column.
    testi.scritturaConStatement = true;
    ImpostaTesti(testi);
    CostruisciModulo("collaboratore", "crvPanelOperazioniCollaboraore",
                     VociAnagrafica("Cod. collaboratore", 17), 18, 19);
}

void crvPanelOperazioniCollaboratori::Ritorna() {
    m_framePrincipale->ChiudiPanelOperazioniCollaboratoriDaCollaboratori();
}
