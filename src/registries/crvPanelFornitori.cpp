/*
 * Sets up the supplier list and serves as supplier chooser for the product editor and the supplier
 * document editors. The constructor declares everything to crvPanelLista and closes with Completa.
 * The mode kept in m_modo then decides whether a choice is possible and which screen Ritorna goes
 * back to, while ConsegnaScelta hands the supplier to the waiting destinatario.
 */
#include "registries/crvPanelFornitori.h"
#include "common/crvRiferimentiDocumenti.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "registries/crvDestinatarioFornitore.h"

namespace {
// One numbering covers the two search fields and the buttons; the values must not overlap.
enum {
    ID_CODICE = 0,
    ID_RAGIONE_SOCIALE = 1,
    ID_NUOVO = 2,
    ID_MODIFICA = 3,
    ID_ELIMINA = 4,
    ID_VISUALIZZA = 5,
    ID_AGGIORNA = 6,
    ID_ESCI = 7,
    ID_SCEGLI = 8,
};
} // namespace

// Keep this switch in step with Ritorna, where each of these modes has its closing call. A mode
// accepted only here would offer a choice but close nothing.
bool crvPanelFornitori::IsModoSceltaFornitore(int modo) {
    switch (modo) {
    case MODO_SCELTA_MAGAZZINO:
    case MODO_SCELTA_FORNITURE:
    case MODO_SCELTA_ORDINI_FORNITORI:
    case MODO_SCELTA_USCITE:
        return true;
    default:
        return false;
    }
}

crvPanelFornitori::crvPanelFornitori(crvFramePrincipale* frame, crvDatabase* db, int modo,
                                     crvDestinatarioFornitore* destinatario)
    : crvPanelLista(frame, db, modo, "fornitori"), m_destinatario(destinatario) {
    ImpostaQuery("SELECT fornitori.id,fornitori.ragione_sociale,fornitori.tel FROM fornitori",
                 " ORDER BY ragione_sociale,id", "fornitori");
    AggiungiColonna("Codice", true);
    AggiungiColonna("Rag. sociale");
    AggiungiColonna("Tel.");

    if (m_modo == MODO_LISTA)
        ImpostaTitolo("Fornitori");
    else if (IsModoScelta())
        ImpostaTitolo("Scelta fornitore");
    else {
        // An unknown mode gets the error box and then the plain title; IsModoScelta is false for
        // it, so no choose button follows.
        MostraErroreInterno("crvPanelFornitori");
        ImpostaTitolo("Fornitori");
    }

    // The column is given together with each field, so this panel needs no ComponiFiltri of its
    // own, unlike the agent list.
    AggiungiFiltroIntero(ID_CODICE, "Codice", "fornitori.id");
    AggiungiFiltroTesto(ID_RAGIONE_SOCIALE, "Rag. sociale", "fornitori.ragione_sociale");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    if (IsModoScelta())
        AggiungiPulsanteScegli(ID_SCEGLI);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
}

// A null destinatario, the default, means nobody waits for the supplier and the choice is dropped.
void crvPanelFornitori::ConsegnaScelta(const wxString& id, const wxString& nome) {
    if (m_destinatario)
        m_destinatario->ImpostaFornitore(id, nome);
}

// Each chooser mode returns to the editor it belongs to: MODO_SCELTA_USCITE, for example, goes
// back to the Uscite editor.
void crvPanelFornitori::Ritorna() {
    crvFramePrincipale* f = m_framePrincipale;
    switch (m_modo) {
    case MODO_LISTA:
        f->ChiudiPanelFornitoriDaPrincipale();
        break;
    case MODO_SCELTA_MAGAZZINO:
        f->ChiudiPanelFornitoriDaOperazioniMagazzino();
        break;
    case MODO_SCELTA_FORNITURE:
        f->ChiudiPanelFornitoriDaOperazioniForniture();
        break;
    case MODO_SCELTA_ORDINI_FORNITORI:
        f->ChiudiPanelFornitoriDaOperazioniOrdiniFornitori();
        break;
    case MODO_SCELTA_USCITE:
        f->ChiudiPanelFornitoriDaOperazioniUscite();
        break;
    default:
        break;
    }
}

void crvPanelFornitori::ApriEditore(int modo, long id) {
    m_framePrincipale->ApriPanelOperazioniFornitoriDaFornitori(modo, id);
}

// Documents can name a supplier, so the supplier references go along with the statement.
void crvPanelFornitori::Elimina(wxCommandEvent&) {
    EliminaCorrente("Sei sicuro di voler eliminare il fornitore selezionato?",
                    "DELETE FROM fornitori WHERE (fornitori.id =?);",
                    "Errore durante l'eliminazione del fornitore: ",
                    &crvRiferimentiDocumenti::Fornitori());
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelFornitori, crvPanelLista)
    EVT_BUTTON(ID_NUOVO, crvPanelFornitori::ApriNuovo)
    EVT_BUTTON(ID_MODIFICA, crvPanelFornitori::ApriModifica)
    EVT_BUTTON(ID_ELIMINA, crvPanelFornitori::Elimina)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelFornitori::ApriVisualizza)
wxEND_EVENT_TABLE()
