/*
 * Adapts the shared registry editor to `clienti`: the constructor hands over texts and columns
 * before the form is built, and Ritorna goes back to the customer list.
 */
#include "registries/crvPanelOperazioniClienti.h"
#include "app/crvFramePrincipale.h"

crvPanelOperazioniClienti::crvPanelOperazioniClienti(crvFramePrincipale* frame, int modo,
                                                     crvDatabase* db, long idCliente)
    : crvPanelOperazioniAnagrafica(frame, modo, db, idCliente) {
    Testi testi = TestiAnagrafica("clienti", "cliente", "del cliente");
    testi.colonne = ColonneAnagrafica({"campo_aggiuntivo_data1"});
    testi.riferimento = "id_cliente";
    testi.scritturaConStatement = true;
    ImpostaTesti(testi);
    // The numbers run on, 17 and then 18 and 19, so an added field shifts them.
    CostruisciModulo("cliente", "crvPanelOperazioniClienti", VociAnagrafica("Cod. cliente", 17), 18,
                     19);
}

void crvPanelOperazioniClienti::Ritorna() {
    m_framePrincipale->ChiudiPanelOperazioniClientiDaClienti();
}
