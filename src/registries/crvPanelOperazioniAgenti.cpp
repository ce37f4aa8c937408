/*
 * Adapts the shared registry editor to one row of `agenti`, adding two columns and their fields;
 * the base builds the form.
 */
#include "registries/crvPanelOperazioniAgenti.h"
#include "app/crvFramePrincipale.h"

crvPanelOperazioniAgenti::crvPanelOperazioniAgenti(crvFramePrincipale* frame, int modo,
                                                   crvDatabase* db, long id)
    : crvPanelOperazioniAnagrafica(frame, modo, db, id) {
    Testi testi = TestiAnagrafica("agenti", "agente", "dell'agente");
    testi.colonne = ColonneAnagrafica({"percentuale", "zona_assegnata"});
    testi.riferimento = "id_agente";
    testi.scritturaConStatement = true;
    ImpostaTesti(testi);
    // The commission percentage and the assigned zone follow the category.
    std::vector<VoceModulo> voci = VociAnagrafica("Cod. agente", 12);
    // Numbering continues from the 12 given above: fields 13 and 14, then 15 and 16 for
    // CostruisciModulo. The column names must match those passed to ColonneAnagrafica.
    voci.push_back({"Percentuale", "percentuale", 13, 10, CAMPO_DECIMALE});
    voci.push_back({"Zona ass.", "zona_assegnata", 14, 10});
    CostruisciModulo("agente", "crvPanelOperazioniAgenti", voci, 15, 16);
}

void crvPanelOperazioniAgenti::Ritorna() {
    m_framePrincipale->ChiudiPanelOperazioniAgentiDaAgenti();
}
