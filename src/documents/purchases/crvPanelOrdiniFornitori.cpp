/*
 * Lists the supplier orders with their supplier's name and starts the work on the selected one.
 * The constructor sets the query, columns, filters and buttons and then calls Completa;
 * ComponiFiltri adds the link between the two tables to the shared filters. The handlers for
 * changing, viewing, deleting and printing get the order from IdSelezionato and do nothing when it
 * is empty. Editing goes through the main frame, while printing uses a hidden editor.
 */
#include "documents/purchases/crvPanelOrdiniFornitori.h"
#include "app/crvFramePrincipale.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvNumeri.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"

namespace {
// The event table binds five of these ids. ID_AGGIORNA and ID_ESCI have no entry there and are
// handed to the base class with their buttons.
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_FORNITORE = 2,
    ID_DATA = 3,
    ID_NUOVO = 4,
    ID_MODIFICA = 5,
    ID_ELIMINA = 6,
    ID_VISUALIZZA = 7,
    ID_AGGIORNA = 8,
    ID_STAMPA = 9,
    ID_ESCI = 10,
};
// Columns of the statement: the four shown, then the order's id.
enum { C_ID = 4 };
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOrdiniFornitori, crvPanelListaDocumenti)
    EVT_BUTTON(ID_NUOVO, crvPanelOrdiniFornitori::NuovoDocumento)
    EVT_BUTTON(ID_MODIFICA, crvPanelOrdiniFornitori::ModificaDocumento)
    EVT_BUTTON(ID_ELIMINA, crvPanelOrdiniFornitori::EliminaDocumento)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelOrdiniFornitori::VisualizzaDocumento)
    EVT_BUTTON(ID_STAMPA, crvPanelOrdiniFornitori::StampaDocumento)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelOrdiniFornitori::crvPanelOrdiniFornitori(crvFramePrincipale* frame, crvDatabase* db)
    : crvPanelListaDocumenti(frame, db, MODO_LISTA, "ordini_fornitori") {
    // The date as stored (year-month-day); an undated order comes last.
    ImpostaQuery("SELECT fornitori.ragione_sociale,ordini_fornitori.numero,ordini_fornitori.anno,"
                 "ordini_fornitori.data,ordini_fornitori.id FROM ordini_fornitori,fornitori",
                 " ORDER BY data DESC,ragione_sociale", "ordini_fornitori");
    // The headings follow the order of the SELECT: name, number, year, date. The id in column 4
    // gets no heading, and IdSelezionato reads it there.
    AggiungiColonna("Fornitore");
    AggiungiColonna("Numero", true);
    AggiungiColonna("Anno", true);
    AggiungiColonna("Data");
    ImpostaTitolo("Ordini fornitori");

    AggiungiFiltroIntero(ID_NUMERO, "Numero", "ordini_fornitori.numero");
    AggiungiFiltroIntero(ID_ANNO, "Anno", "ordini_fornitori.anno");
    AggiungiFiltroTesto(ID_FORNITORE, "Fornitore", "fornitori.ragione_sociale");
    // This filter works on the stored text, so the date has to be typed as year-month-day.
    AggiungiFiltroTesto(ID_DATA, "Data", "ordini_fornitori.data");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    // The last argument is false only for the new order, which needs no selection; the handlers of
    // the other four act on the selected row.
    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
}

void crvPanelOrdiniFornitori::ComponiFiltri(crvComposizioneQuery& q) {
    // The query names two tables and joins them only here. Without this clause each order would be
    // paired with every supplier: 3 orders and 4 suppliers would give 12 rows. An order whose
    // supplier is missing from fornitori is not listed.
    q.AggiungiClausola(" (fornitori.id = ordini_fornitori.id_fornitore)");
    crvPanelListaDocumenti::ComponiFiltri(q);
}

wxString crvPanelOrdiniFornitori::IdSelezionato() const {
    int r = RigaCorrente();
    // A negative row means there is no current one; the empty string is what the handlers test
    // for.
    return r < 0 ? wxString() : Tabella()->Testo(r, C_ID);
}

void crvPanelOrdiniFornitori::NuovoDocumento(wxCommandEvent&) {
    // A new order has no id yet, so "-1" is passed in its place. The supplier can be chosen, and
    // none is given in advance.
    m_framePrincipale->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_NUOVO, "-1", true,
                                                                           "", "");
}

void crvPanelOrdiniFornitori::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_MODIFICA, id,
                                                                               true, "", "");
}

void crvPanelOrdiniFornitori::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    // Unlike the change command, this passes false for the supplier, which then cannot be
    // modified.
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_VISUALIZZA, id,
                                                                               false, "", "");
}

void crvPanelOrdiniFornitori::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The base class must be named, because the handler of the same name in this class hides its
    // method. The header and the rows are removed by separate statements, both on the id of the
    // same order, each with its own error text.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare l'ordine selezionato?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM ordini_fornitori WHERE (ordini_fornitori.id = ?);",
          {},
          "Errore durante l'eliminazione dell'ordine: "},
         {"DELETE FROM righe_ordini_fornitori WHERE (righe_ordini_fornitori.id_ordine = ?);",
          {},
          "Errore durante l'eliminazione delle righe dell'ordine: "}});
}

void crvPanelOrdiniFornitori::StampaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    // The last false builds the editor hidden; the view mode and the fixed supplier go with an
    // order that is only read for printing.
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniOrdiniFornitori>(
            MODO_VISUALIZZA, m_db, id, false, wxString(), wxString(), false);
}

void crvPanelOrdiniFornitori::Ritorna() {
    m_framePrincipale->ChiudiPanelOrdiniFornitoriDaPrincipale();
}
