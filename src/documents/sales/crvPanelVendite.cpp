/*
 * Shows sales in a grid with five totals, and opens, prints or deletes the one under the cursor;
 * it can also print the list and open the scadenziario panel. The constructor registers the query,
 * four sums, the filters and the totals with the base class, and ends with the first load. After a
 * reload DopoAggiorna reads the sums by index and writes the totals, working out the amount still
 * due from two of them. The handlers for a single sale start from IdSelezionato and stop when it
 * is empty.
 */
#include "documents/sales/crvPanelVendite.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvPrintoutListaVendite.h"
#include "documents/sales/crvQueryListaFatture.h"
#include "db/crvSqlImporto.h"

namespace {
// Positions of the totals, in the order of the texts given to AggiungiTotali. They are not the
// indexes of the sums: the amount still due has no sum of its own, so the ricavi total is 4 here
// but comes from sum 3.
enum { TOT_IMPONIBILE, TOT_TOTALE, TOT_SALDATO, TOT_DA_SALDARE, TOT_RICAVI };
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelVendite, crvPanelListaDocumentiSaldati)
    EVT_BUTTON(crvPanelVendite::ID_NUOVO, crvPanelVendite::NuovoDocumento)
    EVT_BUTTON(crvPanelVendite::ID_MODIFICA, crvPanelVendite::ModificaDocumento)
    EVT_BUTTON(crvPanelVendite::ID_ELIMINA, crvPanelVendite::EliminaDocumento)
    EVT_BUTTON(crvPanelVendite::ID_VISUALIZZA, crvPanelVendite::VisualizzaDocumento)
    EVT_BUTTON(crvPanelVendite::ID_STAMPA, crvPanelVendite::StampaDocumentoSelezionato)
    EVT_BUTTON(crvPanelVendite::ID_STAMPA_LISTA, crvPanelVendite::StampaLista)
    EVT_BUTTON(crvPanelVendite::ID_SCADENZIARIO, crvPanelVendite::ApriScadenziario)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelVendite::crvPanelVendite(crvFramePrincipale* frame, crvDatabase* db,
                                     const wxString& idCliente, int modo,
                                     const wxString& nomeCliente)
    : crvPanelListaDocumentiSaldati(frame, db, modo, "vendite", idCliente),
      m_nomeCliente(nomeCliente) {
    // Eight columns are shown, from 0 to 7. The sale's id follows at position 8, which ID must
    // name for IdSelezionato to work, and the two customer fields after it have no grid column.
    // The join condition between the two tables is left to ComponiFiltri.
    ImpostaQuery(
        "SELECT vendite.numero,vendite.anno,clienti.ragione_sociale," +
            DataMostrata("vendite.data") + "," + crvSqlImporto::AlCentesimo("vendite.totale_ie") +
            "," + crvSqlImporto::AlCentesimo("vendite.totale_ic") + "," +
            crvSqlImporto::AlCentesimo("vendite.importo_saldato") + "," +
            crvSqlImporto::AlCentesimo("vendite.ricavi") +
            ",vendite.id,clienti.campo_aggiuntivo_testo4,clienti.citta FROM vendite,clienti",
        crvQueryListaFatture::Ordine(), "vendite");
    // Sums 0 to 3, as DopoAggiorna reads them.
    for (const char* c : {"totale_ie", "totale_ic", "importo_saldato", "ricavi"})
        AggiungiSomma(wxString("vendite.") + c);
    AggiungiColonna("Numero", true);
    AggiungiColonna("Anno", true);
    AggiungiColonna("Cliente");
    AggiungiColonna("Data");
    AggiungiColonna("Imponibile");
    AggiungiColonna("Totale euro");
    AggiungiColonna("Imp. saldato");
    AggiungiColonna("Ricavi");
    // One customer's sales, or in any other mode every sale: no mode is refused.
    ImpostaTitolo("Prefatture\n" + m_nomeCliente);

    // The ids are taken by position, so their order here decides which field each one belongs to.
    AggiungiRicercaCliente({ID_NUMERO, ID_ANNO, ID_CLIENTE, ID_DATA_INIZIO, ID_DATA_FINE,
                            ID_CODICE_PRODOTTO, ID_DESCRIZIONE_PRODOTTO});
    AggiungiCaselleSaldato(ID_SALDATO, ID_DA_SALDARE);
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 17, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsante(ID_SCADENZIARIO, 50, false);
    AggiungiPulsanteEsci(ID_ESCI);

    // The order of these texts must match the TOT_ values, because DopoAggiorna addresses each
    // total by its position. It replaces the opening zeros.
    AggiungiTotali(ID_MOSTRA_TOTALI, ID_NASCONDI_TOTALI,
                   {"Imponibile      0.00", "Totale      0.00", "Saldato      0.00",
                    "Da Saldare      0.00", "Ricavi      0.00"});
    Completa();
    // Both ends are included, so the four amount columns get the same numeric drawing.
    for (int c = IMPONIBILE; c <= RICAVI; ++c)
        crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), c, 2, 8);
    CompletaTotali();
    // The first load comes last, when the filters, the columns and the totals have all been set
    // up.
    PrimoCaricamento();
}

void crvPanelVendite::ComponiFiltri(crvComposizioneQuery& query) {
    // The customer's id is not passed here, since the constructor has already given it to the base
    // class.
    ComponiRicercaCliente(query, "vendite", "righe_vendite", "id_vendita");
}

void crvPanelVendite::DopoAggiorna() {
    // The indexes follow the order in which the constructor added the sums: totale_ie, totale_ic,
    // importo_saldato, ricavi. Reordering that list without changing these lines would put amounts
    // under the wrong label.
    m_imponibile = SommaLista(0);
    m_totale = SommaLista(1);
    m_saldato = SommaLista(2);
    m_ricavi = SommaLista(3);
    ImpostaTotale(TOT_IMPONIBILE, "Imponibile    " + crvNumeri::Formatta2f(m_imponibile));
    ImpostaTotale(TOT_TOTALE, "Totale    " + crvNumeri::Formatta2f(m_totale));
    ImpostaTotale(TOT_SALDATO, "Saldato    " + crvNumeri::Formatta2f(m_saldato));
    // The amount due is derived from the two sums and not read from the database: a total of
    // 1000.00 with 250.00 settled gives 750.00. It turns negative if more was settled than the
    // total.
    ImpostaTotale(TOT_DA_SALDARE, "Da saldare    " + crvNumeri::Formatta2f(m_totale - m_saldato));
    ImpostaTotale(TOT_RICAVI, "Ricavi    " + crvNumeri::Formatta2f(m_ricavi));
}

wxString crvPanelVendite::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, ID);
}

void crvPanelVendite::NuovoDocumento(wxCommandEvent&) {
    // Also in the list of one customer, the new sale starts without a customer.
    m_framePrincipale->ApriPanelOperazioniVenditeDaVendite(MODO_NUOVO, "-1", true, "", "", "", "");
}

void crvPanelVendite::ModificaDocumento(wxCommandEvent&) {
    // The editor gets the sale's id and empty strings for the rest, even from the list of one
    // customer.
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniVenditeDaVendite(MODO_MODIFICA, id, true, "", "", "",
                                                               "");
}

void crvPanelVendite::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniVenditeDaVendite(MODO_VISUALIZZA, id, false, "", "",
                                                               "", "");
}

// The id is read before anything is asked, so with no row selected there is neither a question nor
// a deletion. The inherited function gets four statements for that one id, each with its own error
// text.
void crvPanelVendite::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The instalments and the expense rows go with the sale; the stock is not given
    // back, and an invoice made from the sale stays.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare la vendita selezionata?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM vendite WHERE (vendite.id = ?);",
          {},
          "Errore durante l'eliminazione della vendita: "},
         {"DELETE FROM righe_vendite WHERE (righe_vendite.id_vendita = ?);",
          {},
          "Errore durante l'eliminazione delle righe della vendita: "},
         {"DELETE FROM pagamenti_vendite WHERE (pagamenti_vendite.id_vendita = ?);",
          {},
          "Errore durante l'eliminazione dei pagamenti della vendita: "},
         {"DELETE FROM righe_spese_vendite WHERE (righe_spese_vendite.id_vendita = ?);",
          {},
          "Errore durante l'eliminazione delle spese della vendita: "}});
}

void crvPanelVendite::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniVendite>(MODO_VISUALIZZA, m_db, id, false, "",
                                                            "", "", "", false);
}

void crvPanelVendite::StampaLista(wxCommandEvent&) {
    // The list is printed from this grid and not from a new query built here; when the pointer is
    // null nothing is printed.
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    if (!griglia)
        return;
    // The printout is a local object that lasts until this handler returns, so Stampa must be done
    // with it by then.
    crvPrintoutListaVendite printout("Printout Lista Vendite", this, griglia);
    crvStampante::Stampa(this, printout);
}

void crvPanelVendite::ApriScadenziario(wxCommandEvent&) {
    m_framePrincipale->ApriPanelScadenziarioDaVendite();
}

void crvPanelVendite::Ritorna() {
    // The list of one customer goes back to the home panel too.
    m_framePrincipale->ChiudiPanelVenditeDaPrincipale();
}
