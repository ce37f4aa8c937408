/*
 * Shows quotes in a grid with the sum of their totals below, and opens, prints or deletes the one
 * under the cursor. The constructor registers the query, the sum and the search fields with the
 * base panel, and adds the total label after Completa. Each reload goes through Aggiorna, which
 * lets the base class read the list and then refreshes m_totale and the label. The handlers act on
 * the id from IdSelezionato and do nothing when it is empty.
 */
#include "documents/sales/crvPanelPreventivi.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvSqlImporto.h"
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_CLIENTE = 2,
    ID_DATA_INIZIO = 3,
    ID_DATA_FINE = 4,
    ID_CODICE_PRODOTTO = 7,
    ID_DESCRIZIONE_PRODOTTO = 8,
    ID_NUOVO = 9,
    ID_MODIFICA = 10,
    ID_ELIMINA = 11,
    ID_VISUALIZZA = 12,
    ID_AGGIORNA = 13,
    ID_STAMPA = 14,
    ID_STAMPA_LISTA = 15,
    ID_ESCI = 16,
};
// Columns of the statement: the five shown, then the quote's id.
enum { C_TOTALE = 4, C_ID = 5 };
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelPreventivi, crvPanelListaDocumenti)
    EVT_BUTTON(ID_NUOVO, crvPanelPreventivi::NuovoDocumento)
    EVT_BUTTON(ID_MODIFICA, crvPanelPreventivi::ModificaDocumento)
    EVT_BUTTON(ID_ELIMINA, crvPanelPreventivi::EliminaDocumento)
    EVT_BUTTON(ID_STAMPA, crvPanelPreventivi::StampaDocumentoSelezionato)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelPreventivi::VisualizzaDocumento)
    EVT_BUTTON(ID_STAMPA_LISTA, crvPanelPreventivi::StampaLista)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelPreventivi::crvPanelPreventivi(crvFramePrincipale* frame, crvDatabase* db,
                                           const wxString& idCliente, int modo,
                                           const wxString& nomeCliente)
    : crvPanelListaDocumenti(frame, db, modo, "Preventivi"), m_idCliente(idCliente),
      m_nomeCliente(nomeCliente) {
    ImpostaQuery("SELECT preventivi.numero,preventivi.anno,clienti.ragione_sociale," +
                     DataMostrata("preventivi.data") + "," +
                     crvSqlImporto::AlCentesimo("preventivi.totale_ic") +
                     ",preventivi.id FROM preventivi,clienti",
                 " ORDER BY anno DESC,numero DESC", "preventivi");
    // The first sum registered has index 0, the one Aggiorna asks for with SommaLista(0).
    AggiungiSomma("preventivi.totale_ic");
    AggiungiColonneDocumento();
    ImpostaTitolo("Preventivi\n" + m_nomeCliente);
    AggiungiRicercaDocumento({ID_NUMERO, ID_ANNO, ID_CLIENTE, ID_DATA_INIZIO, ID_DATA_FINE,
                              ID_CODICE_PRODOTTO, ID_DESCRIZIONE_PRODOTTO});
    // These are copies of the inherited pointers, so they are taken only after the search fields
    // have been added.
    m_testoDataInizio = m_dataInizio;
    m_testoDataFine = m_dataFine;
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 17, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), C_TOTALE, 2, 8);

    // The label is made after Completa, so a reload before this point can only store m_totale. The
    // next line then writes that stored sum into the label.
    m_testoTotale = AggiungiPiede("");
    crvTestoEtichetta::Imposta(m_testoTotale, "Totale    " + crvNumeri::Formatta2f(m_totale));
    Layout();
}

void crvPanelPreventivi::ComponiFiltri(crvComposizioneQuery& q) {
    // The query lists preventivi and clienti without a join condition, so the condition has to
    // come from this call together with the filters.
    ComponiRicercaDocumento(q, "preventivi", "righe_preventivi", "id_preventivo", m_idCliente);
}

void crvPanelPreventivi::Aggiorna() {
    // The base reload comes first because the sum must belong to the filters just applied.
    crvPanelListaDocumenti::Aggiorna();
    m_totale = SommaLista(0);
    // During construction the label may still be null; m_totale is kept all the same.
    if (m_testoTotale)
        crvTestoEtichetta::Imposta(m_testoTotale, "Totale    " + crvNumeri::Formatta2f(m_totale));
}

wxString crvPanelPreventivi::IdSelezionato() const {
    // A negative row means that no quote is under the cursor, and the handlers take the empty
    // string as nothing to do.
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, C_ID);
}

void crvPanelPreventivi::NuovoDocumento(wxCommandEvent&) {
    bool perCliente = m_modo == MODO_LISTA_CLIENTE;
    m_framePrincipale->ApriPanelOperazioniPreventiviDaPreventivi(
        MODO_NUOVO, "-1", !perCliente, perCliente ? m_idCliente : wxString(),
        perCliente ? m_nomeCliente : wxString());
}

void crvPanelPreventivi::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The customer's id and name go to the editor only from the list of one customer; from the
    // full list both are empty.
    bool perCliente = m_modo == MODO_LISTA_CLIENTE;
    m_framePrincipale->ApriPanelOperazioniPreventiviDaPreventivi(
        MODO_MODIFICA, id, !perCliente, perCliente ? m_idCliente : wxString(),
        perCliente ? m_nomeCliente : wxString());
}

void crvPanelPreventivi::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    // Viewing passes no customer, even from the list of one customer.
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniPreventiviDaPreventivi(MODO_VISUALIZZA, id, false, "",
                                                                     "");
}

void crvPanelPreventivi::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The quote and its rows are removed by separate statements, both for the one id given before
    // them. The class name selects the inherited function over this handler.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare il preventivo selezionato?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM preventivi WHERE (preventivi.id = ?);",
          {},
          "Errore durante l'eliminazione del preventivo: "},
         {"DELETE FROM righe_preventivi WHERE (righe_preventivi.id_preventivo = ?);",
          {},
          "Errore durante l'eliminazione delle righe del preventivo: "}});
}

void crvPanelPreventivi::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniPreventivi>(MODO_VISUALIZZA, m_db, id, false,
                                                               wxString(), wxString(), false);
}

void crvPanelPreventivi::Ritorna() {
    // Only the full list is closed through the main frame here; in the list of one customer the
    // call has no effect.
    if (m_modo == MODO_LISTA)
        m_framePrincipale->ChiudiPanelPreventiviDaPrincipale();
}
