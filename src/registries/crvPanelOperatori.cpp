#include "registries/crvPanelOperatori.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"

namespace {
enum {
    ID_NOMINATIVO = 0,
    ID_MARCA = 1,
    ID_TARGA = 2,
    ID_ARMA = 3,
    ID_NUOVO = 4,
    ID_MODIFICA = 5,
    ID_ELIMINA = 6,
    ID_VISUALIZZA = 7,
    ID_AGGIORNA = 8,
    ID_ESCI = 9,
    ID_SCEGLI = 10,
    ID_STAMPA_LISTA = 11,
};
} // namespace

crvPanelOperatori::crvPanelOperatori(crvFramePrincipale* frame, crvDatabase* db, int modo)
    : crvPanelLista(frame, db, modo, "operatori") {
    ImpostaQuery("SELECT id,nominativo,auto_marca,auto_targa,arma FROM operatori",
                 " ORDER BY nominativo", "operatori");
    AggiungiColonna("Codice");
    AggiungiColonna("Nominativo");
    AggiungiColonna("Marca auto");
    AggiungiColonna("Targa auto");
    AggiungiColonna("Arma");

    const bool scelta = m_modo == MODO_SCELTA_OPERATORE_1 || m_modo == MODO_SCELTA_OPERATORE_2;
    if (scelta)
        ImpostaTitolo("Scelta operatore");
    else {
        if (m_modo != MODO_LISTA)
            MostraErroreInterno("crvPanelOperatori");
        ImpostaTitolo("Operatori");
    }

    AggiungiFiltroTesto(ID_NOMINATIVO, "Nominativo", "operatori.nominativo");
    AggiungiFiltroTesto(ID_MARCA, "Marca auto", "operatori.auto_marca");
    AggiungiFiltroTesto(ID_TARGA, "Targa auto", "operatori.auto_targa");
    AggiungiFiltroTesto(ID_ARMA, "Arma", "operatori.arma");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    // There is no operator editor: these buttons do nothing.
    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    // Not a chooser of the base's kind (IsModoScelta stays false): nobody waits, so
    // the button hands nothing over and leaves nothing.
    if (scelta)
        AggiungiPulsanteScegli(ID_SCEGLI);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
}

void crvPanelOperatori::Ritorna() {
    // In every mode: the list is only ever opened from the home panel.
    m_framePrincipale->ChiudiPanelOperatoriDaPrincipale();
}

void crvPanelOperatori::Elimina(wxCommandEvent&) {
    EliminaCorrente("Sei sicuro di voler eliminare l'operatore selezionato?",
                    "DELETE FROM operatori WHERE (operatori.id =?);",
                    "Errore durante l'eliminazione dell'operatore: ");
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOperatori, crvPanelLista)
    EVT_BUTTON(ID_ELIMINA, crvPanelOperatori::Elimina)
wxEND_EVENT_TABLE()
