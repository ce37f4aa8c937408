/*
 * Sets up the collaborator list on `collaboratori` and connects it to its editor. The constructor
 * declares query, columns, search fields and buttons to crvPanelLista and closes with Completa;
 * ComponiFiltri supplies the search clauses. There is no chooser here, so Ritorna has a single
 * destination. New, modify and view are bound to handlers inherited from the base, and ApriEditore
 * passes mode and id to the main frame.
 */
#include "registries/crvPanelCollaboratori.h"
#include "app/crvFramePrincipale.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvModi.h"

namespace {
// Search fields and buttons share these numbers, so each must stay unique; 6 to 10 and 17 are
// free.
enum {
    ID_CODICE = 0,
    ID_RAGIONE_SOCIALE = 1,
    ID_CITTA = 2,
    ID_PI = 3,
    ID_CF = 4,
    ID_CATEGORIA = 5,
    ID_NUOVO = 11,
    ID_MODIFICA = 12,
    ID_ELIMINA = 13,
    ID_VISUALIZZA = 14,
    ID_AGGIORNA = 15,
    ID_ESCI = 16,
    ID_ETICHETTE = 18,
    ID_STAMPA_LISTA = 19,
};
} // namespace

crvPanelCollaboratori::crvPanelCollaboratori(crvFramePrincipale* frame, crvDatabase* db, int modo)
    : crvPanelLista(frame, db, modo, "collaboratori") {
    // Twelve columns are selected but only the first six get a heading below. Headings follow the
    // order of the SELECT, so new columns without one belong after `prov`.
    ImpostaQuery("SELECT id,ragione_sociale,indirizzo,citta,cap,prov,campo_aggiuntivo_testo4,"
                 "campo_aggiuntivo_testo2,campo_aggiuntivo_testo3,campo_aggiuntivo_testo1,"
                 "campo_aggiuntivo_data1,email FROM collaboratori",
                 " ORDER BY ragione_sociale,id", "collaboratori");
    AggiungiColonna("Cod.", true);
    AggiungiColonna("Rag. sociale");
    AggiungiColonna("Indirizzo");
    AggiungiColonna("Citta'");
    AggiungiColonna("C.A.P.");
    AggiungiColonna("Prov.");

    // Any mode but MODO_LISTA is reported, and the same plain list is then built all the same.
    if (m_modo != MODO_LISTA)
        MostraErroreInterno("crvPanelCollaboratori");
    ImpostaTitolo("Collaboratori");

    // The clauses are ComponiFiltri's, in an order of their own.
    AggiungiFiltroIntero(ID_CODICE, "Codice", "");
    AggiungiFiltroTesto(ID_RAGIONE_SOCIALE, "Rag. sociale", "");
    AggiungiFiltroTesto(ID_CITTA, "Citta'", "");
    AggiungiFiltroTesto(ID_PI, "P.IVA", "");
    AggiungiFiltroTesto(ID_CF, "C.F.", "");
    AggiungiFiltroTesto(ID_CATEGORIA, "Categoria", "");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    // Nothing prints from this list yet; the two buttons stand for what will.
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsante(ID_ETICHETTE, 36, true);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
}

void crvPanelCollaboratori::ComponiFiltri(crvComposizioneQuery& query) {
    // "Categoria" before "C.F.", unlike on screen.
    const struct {
        // The id leads to the text typed in the search field, the column to where it is searched.
        // A field added in the constructor needs its row here, or its text never reaches the
        // query.
        int id;
        const char* colonna;
    } clausole[] = {{ID_CODICE, "collaboratori.id"},
                    {ID_RAGIONE_SOCIALE, "collaboratori.ragione_sociale"},
                    {ID_CITTA, "collaboratori.citta"},
                    {ID_PI, "collaboratori.pi"},
                    {ID_CATEGORIA, "collaboratori.categoria"},
                    {ID_CF, "collaboratori.cf"}};
    for (const auto& c : clausole)
        query.AggiungiContiene(c.colonna, TestoFiltro(c.id));
}

// No test on the mode is needed: the home panel is the only way back, even after an unknown mode
// was reported.
void crvPanelCollaboratori::Ritorna() {
    m_framePrincipale->ChiudiPanelCollaboratoriDaPrincipale();
}

void crvPanelCollaboratori::ApriEditore(int modo, long id) {
    m_framePrincipale->ApriPanelOperazioniCollaboratoriDaCollaboratori(modo, id);
}

// Unlike the agent, customer and supplier lists, this one hands EliminaCorrente no document
// references.
void crvPanelCollaboratori::Elimina(wxCommandEvent&) {
    EliminaCorrente("Sei sicuro di voler eliminare il collaboratore selezionato?",
                    "DELETE FROM collaboratori WHERE (collaboratori.id =?);",
                    "Errore durante l'eliminazione del collaboratore: ");
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelCollaboratori, crvPanelLista)
    EVT_BUTTON(ID_NUOVO, crvPanelCollaboratori::ApriNuovo)
    EVT_BUTTON(ID_MODIFICA, crvPanelCollaboratori::ApriModifica)
    EVT_BUTTON(ID_ELIMINA, crvPanelCollaboratori::Elimina)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelCollaboratori::ApriVisualizza)
wxEND_EVENT_TABLE()
