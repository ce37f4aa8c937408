/*
 * Lists the invoices with four totals and opens the editor, the delivery-note screen or the
 * payment schedule through the main frame. The constructor registers the query and three sums,
 * builds the search fields, buttons and totals, and ends with the first load. ComponiFiltri
 * narrows the query, and DopoAggiorna turns the registered sums into the texts of the totals.
 * Opening the list for one customer changes what new and modify hand to the editor and which frame
 * method closes the panel. The customer id is kept by the base class, the customer name here.
 */
#include "documents/sales/crvPanelFatture.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "documents/sales/crvPrintoutListaFatture.h"
#include "documents/sales/crvQueryListaFatture.h"
#include <wx/textctrl.h>

namespace {
// The numbers need not be consecutive (5, 6 and 9 are free), but two controls of the panel must
// not share one, since the event table picks the handler by number.
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_CLIENTE = 2,
    ID_DATA_INIZIO = 3,
    ID_DATA_FINE = 4,
    ID_CODICE_PRODOTTO = 7,
    ID_DESCRIZIONE_PRODOTTO = 8,
    ID_SALDATO = 10,
    ID_DA_SALDARE = 11,
    ID_NUOVO = 12,
    ID_MODIFICA = 13,
    ID_ELIMINA = 14,
    ID_VISUALIZZA = 15,
    ID_AGGIORNA = 16,
    ID_CREA_DA_DDT = 17,
    ID_STAMPA = 18,
    ID_STAMPA_LISTA = 19,
    ID_SCADENZIARIO = 20,
    ID_MOSTRA_TOTALI = 21,
    ID_NASCONDI_TOTALI = 22,
    ID_ESCI = 23,
};
// The first three serve twice: as index of the sums, in the order of the AggiungiSomma calls, and
// as index of the texts given to AggiungiTotali. TOT_DA_SALDARE has a text but no sum, as
// DopoAggiorna works it out.
enum { TOT_IMPONIBILE, TOT_TOTALE, TOT_SALDATO, TOT_DA_SALDARE };
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelFatture, crvPanelListaDocumentiSaldati)
    EVT_BUTTON(ID_NUOVO, crvPanelFatture::NuovoDocumento)
    EVT_BUTTON(ID_MODIFICA, crvPanelFatture::ModificaDocumento)
    EVT_BUTTON(ID_ELIMINA, crvPanelFatture::EliminaDocumento)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelFatture::VisualizzaDocumento)
    EVT_BUTTON(ID_CREA_DA_DDT, crvPanelFatture::CreaDaDDT)
    EVT_BUTTON(ID_STAMPA, crvPanelFatture::StampaDocumentoSelezionato)
    EVT_BUTTON(ID_STAMPA_LISTA, crvPanelFatture::StampaLista)
    EVT_BUTTON(ID_SCADENZIARIO, crvPanelFatture::ApriScadenziario)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelFatture::crvPanelFatture(crvFramePrincipale* frame, crvDatabase* db,
                                     const wxString& idCliente, int modo,
                                     const wxString& nomeCliente)
    : crvPanelListaDocumentiSaldati(frame, db, modo, "fatture", idCliente),
      m_nomeCliente(nomeCliente) {
    // Columns and order live in crvQueryListaFatture, and its constants are used below to reach
    // the cells. The headings added here by hand have to keep to the order of that select list.
    ImpostaQuery(crvQueryListaFatture::Select(), crvQueryListaFatture::Ordine(), "fatture");
    // The totals add the cells as shown, a credit note's negative ones with the rest.
    for (const char* c : {"fatture.totale_ie", "fatture.totale_ic", "fatture.importo_saldato"})
        AggiungiSomma(c, crvQueryListaFatture::NotaCredito());
    AggiungiColonna("Numero", true);
    AggiungiColonna("Anno", true);
    AggiungiColonna("Cliente");
    AggiungiColonna("Data");
    AggiungiColonna("Imponibile");
    AggiungiColonna("Totale euro");
    AggiungiColonna("Imp. saldato");
    // One customer's invoices, or in any other mode every invoice: no mode is refused.
    ImpostaTitolo("Fatture\n" + m_nomeCliente);

    AggiungiRicercaCliente({ID_NUMERO, ID_ANNO, ID_CLIENTE, ID_DATA_INIZIO, ID_DATA_FINE,
                            ID_CODICE_PRODOTTO, ID_DESCRIZIONE_PRODOTTO});
    AggiungiCaselleSaldato(ID_SALDATO, ID_DA_SALDARE);
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    // True marks the buttons that act on the current row; the others work on an empty list too.
    AggiungiPulsante(ID_NUOVO, 17, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_CREA_DA_DDT, 33, false);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsante(ID_SCADENZIARIO, 50, false);
    AggiungiPulsanteEsci(ID_ESCI);

    // These starting texts stand in the order of the TOT_ constants. Swapping two of them would
    // show a wrong caption until DopoAggiorna writes the real ones.
    AggiungiTotali(
        ID_MOSTRA_TOTALI, ID_NASCONDI_TOTALI,
        {"Imponibile      0.00", "Totale      0.00", "Saldato      0.00", "Da Saldare      0.00"});
    Completa();
    // The loop relies on the amount columns being numbered one after the other from IMPONIBILE to
    // SALDATO. A column put between them would get the numeric drawing as well.
    for (int c = crvQueryListaFatture::IMPONIBILE; c <= crvQueryListaFatture::SALDATO; ++c)
        crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), c, 2, 8);
    CompletaTotali();
    // Comes last, when the grid and the texts of the totals that a load has to fill are in place.
    PrimoCaricamento();
}

// The paid amount goes before the invoice total. Both are wrapped by crvQueryListaFatture::Importo
// instead of being passed as bare columns.
void crvPanelFatture::ComponiFiltri(crvComposizioneQuery& query) {
    ComponiRicercaCliente(query, "fatture", "righe_fatture", "id_fattura",
                          crvQueryListaFatture::Importo("fatture.importo_saldato"),
                          crvQueryListaFatture::Importo("fatture.totale_ic"));
}

// Reads the sums of the list just loaded and keeps them in the members, so that the public getters
// agree with the texts on screen.
void crvPanelFatture::DopoAggiorna() {
    m_sommaImponibile = SommaLista(TOT_IMPONIBILE);
    m_sommaTotale = SommaLista(TOT_TOTALE);
    m_sommaSaldato = SommaLista(TOT_SALDATO);
    ImpostaTotale(TOT_IMPONIBILE, "Imponibile    " + crvNumeri::Formatta2f(m_sommaImponibile));
    ImpostaTotale(TOT_TOTALE, "Totale    " + crvNumeri::Formatta2f(m_sommaTotale));
    ImpostaTotale(TOT_SALDATO, "Saldato    " + crvNumeri::Formatta2f(m_sommaSaldato));
    // The open amount is a difference, not a sum of its own. Invoices of 1200.00 and a credit note
    // of -200.00 give a total of 1000.00; with 450.00 paid, 550.00 is left.
    ImpostaTotale(TOT_DA_SALDARE,
                  "Da saldare    " + crvNumeri::Formatta2f(m_sommaTotale - m_sommaSaldato));
}

// Takes the id from the table behind the grid, at the position given by crvQueryListaFatture.
// Callers have to check for the empty text that stands for no current row.
wxString crvPanelFatture::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, crvQueryListaFatture::ID);
}

// The id "-1" stands for an invoice that does not exist yet. From the list of one customer the
// editor gets that customer's id and name with the flag false; from the full list it gets empty
// texts and the flag true.
void crvPanelFatture::NuovoDocumento(wxCommandEvent&) {
    if (m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", false, m_idCliente,
                                                               m_nomeCliente, "", "");
    else
        m_framePrincipale->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", true, "", "", "",
                                                               "");
}

// Makes the same distinction as NuovoDocumento, so an invoice modified from one customer's list is
// opened with that customer already given.
void crvPanelFatture::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    if (m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ApriPanelOperazioniFattureDaFatture(MODO_MODIFICA, id, false,
                                                               m_idCliente, m_nomeCliente, "", "");
    else
        m_framePrincipale->ApriPanelOperazioniFattureDaFatture(MODO_MODIFICA, id, true, "", "", "",
                                                               "");
}

// Viewing takes no account of the mode: the flag is false and no customer is handed over, even
// from the list of one customer.
void crvPanelFatture::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniFattureDaFatture(MODO_VISUALIZZA, id, false, "", "",
                                                               "", "");
}

// The three statements share the one id: first the invoice, then what refers to it through
// id_fattura. A new table that refers to an invoice needs its own statement here, or its rows
// would be left behind.
void crvPanelFatture::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The instalments go with the invoice; the stock is not given back.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare la fattura selezionata?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM fatture WHERE (fatture.id = ?);",
          {},
          "Errore durante l'eliminazione della fattura: "},
         {"DELETE FROM righe_fatture WHERE (righe_fatture.id_fattura = ?);",
          {},
          "Errore durante l'eliminazione delle righe della fattura: "},
         {"DELETE FROM pagamenti_fatture WHERE (pagamenti_fatture.id_fattura = ?);",
          {},
          "Errore durante l'eliminazione dei pagamenti della fattura: "}});
}

// The page is made by the invoice editor in view mode, from the id alone, and owes nothing to the
// columns or filters of the list.
void crvPanelFatture::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniFatture>(MODO_VISUALIZZA, m_db, id, false, "",
                                                            "", "", "", false);
}

// The printout reads from the grid it is given, and a null one ends the command. Being a local
// object, it must not be kept by Stampa after the call.
void crvPanelFatture::StampaLista(wxCommandEvent&) {
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    if (!griglia)
        return;
    crvPrintoutListaFatture printout("Printout Lista Fattura", griglia);
    crvStampante::Stampa(this, printout);
}

void crvPanelFatture::CreaDaDDT(wxCommandEvent&) {
    m_framePrincipale->ApriPanelDDTDaFatture();
}

void crvPanelFatture::ApriScadenziario(wxCommandEvent&) {
    m_framePrincipale->ApriPanelScadenziarioDaFatture();
}

// The panel can be opened from the customers or from the main screen, and each has its own closing
// method. A mode other than MODO_LISTA_CLIENTE closes towards the main screen.
void crvPanelFatture::Ritorna() {
    if (m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ChiudiPanelFattureDaClienti();
    else
        m_framePrincipale->ChiudiPanelFattureDaPrincipale();
}
