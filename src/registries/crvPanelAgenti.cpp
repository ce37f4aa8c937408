/*
 * Sets up the agent list on `agenti`: its query, columns, search fields and buttons are declared
 * to crvPanelLista in the constructor, which closes with Completa. ComponiFiltri turns the search
 * texts into query clauses. The mode received at construction stays in m_modo and decides the
 * title, the choose button and the way back in Ritorna. A chosen agent goes to the invoice editor
 * through ConsegnaScelta, while the editor and the commissions open through the main frame.
 */
#include "registries/crvPanelAgenti.h"
#include "common/crvRiferimentiDocumenti.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {
// Search fields and buttons share one run of numbers: the first seven are read back through
// TestoFiltro, the others name buttons. A new entry needs a number not yet used, the next being
// 15.
enum {
    ID_CODICE = 0,
    ID_RAGIONE_SOCIALE = 1,
    ID_CITTA = 2,
    ID_PI = 3,
    ID_CF = 4,
    ID_CATEGORIA = 5,
    ID_ZONA = 6,
    ID_NUOVO = 7,
    ID_MODIFICA = 8,
    ID_ELIMINA = 9,
    ID_VISUALIZZA = 10,
    ID_AGGIORNA = 11,
    ID_ESCI = 12,
    ID_SCEGLI = 13,
    ID_PROVVIGIONI = 14,
};

// Modes that pass without the internal-error box; only the invoice editor's chooser
// has a caller, the others open as a plain list that Esci leaves.
bool ModoAccettato(int modo) {
    switch (modo) {
    case MODO_LISTA:
    case MODO_SCELTA_FATTURE:
    case MODO_SCELTA_NOTE_VENDITA:
    case MODO_SCELTA_DDT:
    case MODO_SCELTA_ORDINI_CLIENTE:
    case MODO_SCELTA_PREVENTIVI:
        return true;
    default:
        return false;
    }
}
} // namespace

crvPanelAgenti::crvPanelAgenti(crvFramePrincipale* frame, crvDatabase* db, int modo,
                               crvPanelOperazioniFatture* panelOperazioniFatture)
    : crvPanelLista(frame, db, modo, "agenti"), m_panelOperazioniFatture(panelOperazioniFatture) {
    // Columns 0 and 1 must stay the id and the name, since ApriProvvigioni reads them by position.
    // Sorting on id as well gives agents of the same name a fixed order.
    ImpostaQuery("SELECT id,ragione_sociale,indirizzo,citta,cap,prov,zona_assegnata FROM agenti",
                 " ORDER BY ragione_sociale,id", "agenti");
    AggiungiColonna("Cod.", true);
    AggiungiColonna("Rag. sociale");
    AggiungiColonna("Indirizzo");
    AggiungiColonna("Citta'");
    AggiungiColonna("C.A.P.");
    AggiungiColonna("Prov.");
    AggiungiColonna("Zona assegnata");

    // ModoAccettato is wider than IsModoScelta. With MODO_SCELTA_DDT the title becomes "Scelta
    // agente", yet the IsModoScelta test further down is false and adds no choose button.
    if (m_modo == MODO_LISTA)
        ImpostaTitolo("Agenti");
    else if (ModoAccettato(m_modo))
        ImpostaTitolo("Scelta agente");
    else {
        // An unknown mode is reported but does not stop the construction: the panel goes on as the
        // plain list, and Ritorna later closes it towards the home panel.
        MostraErroreInterno("crvPanelAgenti");
        ImpostaTitolo("Agenti");
    }

    // The clauses are ComponiFiltri's, in an order of their own.
    AggiungiFiltroIntero(ID_CODICE, "Codice", "");
    AggiungiFiltroTesto(ID_RAGIONE_SOCIALE, "Rag. sociale", "");
    AggiungiFiltroTesto(ID_CITTA, "Citta'", "");
    AggiungiFiltroTesto(ID_PI, "P.IVA", "");
    AggiungiFiltroTesto(ID_CF, "C.F.", "");
    AggiungiFiltroTesto(ID_CATEGORIA, "Categoria", "");
    AggiungiFiltroTesto(ID_ZONA, "Zona ass.", "");
    // This search block sets its rows a pixel further apart than the other lists'.
    ImpostaSpazioRighe(6);
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_PROVVIGIONI, 42, false);
    // Called from the constructor, this virtual resolves to the override of this class, which is
    // true for MODO_SCELTA_FATTURE alone.
    if (IsModoScelta())
        AggiungiPulsanteScegli(ID_SCEGLI);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
}

// The placeholder clause goes in first and does not depend on the search fields, so row 0 stays
// out of the list whatever is typed.
void crvPanelAgenti::ComponiFiltri(crvComposizioneQuery& query) {
    // Row 0 is the placeholder meaning "no agent".
    query.AggiungiClausola(" (agenti.id > 0)");
    // "Categoria" before "C.F.", unlike on screen.
    const struct {
        // The id finds the search field and the column is where its text is looked for. A search
        // field added in the constructor needs a row here too.
        int id;
        const char* colonna;
    } clausole[] = {{ID_CODICE, "agenti.id"},
                    {ID_RAGIONE_SOCIALE, "agenti.ragione_sociale"},
                    {ID_CITTA, "agenti.citta"},
                    {ID_PI, "agenti.pi"},
                    {ID_CATEGORIA, "agenti.categoria"},
                    {ID_CF, "agenti.cf"},
                    {ID_ZONA, "agenti.zona_assegnata"}};
    for (const auto& c : clausole)
        query.AggiungiContiene(c.colonna, TestoFiltro(c.id));
}

// The pointer may be null when no invoice editor is waiting; the choice is then dropped.
void crvPanelAgenti::ConsegnaScelta(const wxString& id, const wxString& nome) {
    if (m_panelOperazioniFatture)
        m_panelOperazioniFatture->ImpostaAgente(id, nome);
}

// The test names the same mode as IsModoScelta in the header. A further chooser mode would have to
// be added in both places, or the choice would lead back to the home panel.
void crvPanelAgenti::Ritorna() {
    if (m_modo == MODO_SCELTA_FATTURE)
        m_framePrincipale->ChiudiPanelAgentiDaOperazioniFatture();
    else
        m_framePrincipale->ChiudiPanelAgentiDaPrincipale();
}

void crvPanelAgenti::ApriEditore(int modo, long id) {
    m_framePrincipale->ApriPanelOperazioniAgentiDaAgenti(modo, id);
}

void crvPanelAgenti::ApriProvvigioni(wxCommandEvent&) {
    // On an empty list there is no agent to open.
    if (RigaCorrente() < 0)
        return;
    m_framePrincipale->ApriPanelProvvigioniAgentiDaAgenti(TestoCorrente(0), TestoCorrente(1));
}

// Agents can be named by documents, so the references of crvRiferimentiDocumenti go along with the
// delete statement, whose one parameter is the agent's id.
void crvPanelAgenti::Elimina(wxCommandEvent&) {
    EliminaCorrente("Sei sicuro di voler eliminare l'agente selezionato?",
                    "DELETE FROM agenti WHERE (agenti.id =?);",
                    "Errore durante l'eliminazione dell'agente: ",
                    &crvRiferimentiDocumenti::Agenti());
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelAgenti, crvPanelLista)
    EVT_BUTTON(ID_NUOVO, crvPanelAgenti::ApriNuovo)
    EVT_BUTTON(ID_MODIFICA, crvPanelAgenti::ApriModifica)
    EVT_BUTTON(ID_ELIMINA, crvPanelAgenti::Elimina)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelAgenti::ApriVisualizza)
    EVT_BUTTON(ID_PROVVIGIONI, crvPanelAgenti::ApriProvvigioni)
wxEND_EVENT_TABLE()
