/*
 * Builds the supply list and runs its commands. The constructor sets the query, columns, filters,
 * buttons and totals, then loads the list; ComponiFiltri turns the search fields into query
 * conditions, and DopoAggiorna copies the sums of the loaded list into the members and labels.
 * Commands on one supply start from IdSelezionato and do nothing when it gives an empty id. Other
 * panels are opened through the main frame, while deletion goes to the base class as SQL
 * statements.
 */
#include "documents/purchases/crvPanelForniture.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvPrintoutListaForniture.h"
#include "documents/purchases/crvQueryListaForniture.h"

namespace {
// Positions of the totals. The first three must follow both the order of the AggiungiSomma calls
// and that of the captions given to AggiungiTotali; TOT_DA_SALDARE has a caption only, as its
// value is a difference and not a sum of the query.
enum { TOT_IMPONIBILE, TOT_TOTALE, TOT_SALDATO, TOT_DA_SALDARE };
typedef crvPanelForniture P;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelForniture, crvPanelListaDocumentiSaldati)
    EVT_BUTTON(P::ID_NUOVA, crvPanelForniture::NuovoDocumento)
    EVT_BUTTON(P::ID_MODIFICA, crvPanelForniture::ModificaDocumento)
    EVT_BUTTON(P::ID_ELIMINA, crvPanelForniture::EliminaDocumento)
    EVT_BUTTON(P::ID_VISUALIZZA, crvPanelForniture::VisualizzaDocumento)
    EVT_BUTTON(P::ID_STAMPA, crvPanelForniture::StampaDocumentoSelezionato)
    EVT_BUTTON(P::ID_STAMPA_LISTA, crvPanelForniture::StampaLista)
    EVT_BUTTON(P::ID_SCADENZIARIO, crvPanelForniture::ApriScadenziario)
wxEND_EVENT_TABLE()
// clang-format on

crvPanelForniture::crvPanelForniture(crvFramePrincipale* frame, crvDatabase* db)
    : crvPanelListaDocumentiSaldati(frame, db, MODO_LISTA, "forniture") {
    ImpostaQuery(crvQueryListaForniture::Select(), crvQueryListaForniture::Ordine(), "forniture");
    for (const char* c : {"totale_ie", "totale_ic", "importo_saldato"})
        AggiungiSomma(wxString("forniture.") + c);
    AggiungiColonna("Fornitore");
    AggiungiColonna("Numero", true);
    AggiungiColonna("Anno", true);
    AggiungiColonna("Data");
    AggiungiColonna("Imponibile");
    AggiungiColonna("Totale euro");
    AggiungiColonna("Imp. saldato");
    ImpostaTitolo("Forniture");

    AggiungiFiltroIntero(ID_NUMERO, "Numero", "");
    AggiungiFiltroIntero(ID_ANNO, "Anno", "");
    AggiungiFiltroTesto(ID_FORNITORE, "Fornitore", "");
    // The two date controls are kept as pointers because ComponiFiltri reads them through DataIso,
    // while the text and number filters are read back by id.
    m_testoDataInizio = AggiungiFiltroData(ID_DATA_INIZIO, "Data inizio");
    m_testoDataFine = AggiungiFiltroData(ID_DATA_FINE, "Data fine");
    AggiungiFiltroTesto(ID_CODICE_PRODOTTO, "Cod. prodotto", "");
    AggiungiFiltroTesto(ID_DESCRIZIONE_PRODOTTO, "Desc. prodotto", "");
    AggiungiCaselleSaldato(ID_SALDATO, ID_DA_SALDARE);
    std::tie(m_checkScaricato, m_checkDaScaricare) =
        AggiungiCaselle(ID_SCARICATO, "Scaricato", ID_DA_SCARICARE, "Da scaricare");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    // The last argument is true for the buttons whose command works on the selected supply, and
    // false for those that need no selection.
    AggiungiPulsante(ID_NUOVA, 17, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsante(ID_SCADENZIARIO, 50, false);
    AggiungiPulsanteEsci(ID_ESCI);

    AggiungiTotali(
        ID_MOSTRA_TOTALI, ID_NASCONDI_TOTALI,
        {"Imponibile      0.00", "Totale      0.00", "Saldato      0.00", "Da Saldare      0.00"});
    Completa();
    // Counts on the amounts having consecutive column numbers from IMPONIBILE to SALDATO: a column
    // put between them would be drawn as a number too.
    for (int c = crvQueryListaForniture::IMPONIBILE; c <= crvQueryListaForniture::SALDATO; ++c)
        crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), c, 2);
    CompletaTotali();
    // Stays last, because ComponiFiltri and DopoAggiorna use the fields, check boxes and labels
    // created above. It also belongs in this constructor: virtual calls made while the base is
    // being constructed do not reach this class's overrides.
    PrimoCaricamento();
}

void crvPanelForniture::ComponiFiltri(crvComposizioneQuery& query) {
    crvFiltriForniture f;
    f.numero = TestoFiltro(ID_NUMERO);
    f.anno = TestoFiltro(ID_ANNO);
    f.fornitore = TestoFiltro(ID_FORNITORE);
    f.dataInizioIso = DataIso(m_testoDataInizio);
    f.dataFineIso = DataIso(m_testoDataFine);
    f.codiceProdotto = TestoFiltro(ID_CODICE_PRODOTTO);
    f.descrizioneProdotto = TestoFiltro(ID_DESCRIZIONE_PRODOTTO);
    // Each check box of a pair is passed on by itself, so what both ticked or both clear select is
    // decided in crvQueryListaForniture::Componi.
    f.saldato = Spuntata(m_casellaSaldato);
    f.daSaldare = Spuntata(m_casellaDaSaldare);
    f.scaricato = Spuntata(m_checkScaricato);
    f.daScaricare = Spuntata(m_checkDaScaricare);
    crvQueryListaForniture::Componi(f, query);
}

void crvPanelForniture::DopoAggiorna() {
    m_totaleImponibile = SommaLista(TOT_IMPONIBILE);
    m_totaleIvato = SommaLista(TOT_TOTALE);
    m_totaleSaldato = SommaLista(TOT_SALDATO);
    ImpostaTotale(TOT_IMPONIBILE, "Imponibile    " + crvNumeri::Formatta2f(m_totaleImponibile));
    ImpostaTotale(TOT_TOTALE, "Totale    " + crvNumeri::Formatta2f(m_totaleIvato));
    ImpostaTotale(TOT_SALDATO, "Saldato    " + crvNumeri::Formatta2f(m_totaleSaldato));
    // The VAT-inclusive total less what was paid: 1220.00 with 500.00 paid shows 720.00. It comes
    // from the kept numbers, not from the labels' text, and is negative when more was paid than
    // due.
    ImpostaTotale(TOT_DA_SALDARE,
                  "Da saldare    " + crvNumeri::Formatta2f(m_totaleIvato - m_totaleSaldato));
}

wxString crvPanelForniture::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, crvQueryListaForniture::ID);
}

void crvPanelForniture::NuovoDocumento(wxCommandEvent&) {
    // A new supply has no id yet, so "-1" stands in its place.
    m_framePrincipale->ApriPanelOperazioniFornitureDaForniture(MODO_NUOVO, "-1");
}

void crvPanelForniture::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniFornitureDaForniture(MODO_MODIFICA, id);
}

void crvPanelForniture::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniFornitureDaForniture(MODO_VISUALIZZA, id);
}

// The base method has to be called with its class name, since this handler has the same name and
// hides it. The id is given once, for the single placeholder in each statement.
void crvPanelForniture::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The instalments go with the supply, so none is ever shown under a later supply
    // that gets the same id; the stock is not given back.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare la fornitura selezionata?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM forniture WHERE (forniture.id = ?);",
          {},
          "Errore durante l'eliminazione della forniture: "},
         {"DELETE FROM righe_forniture WHERE (righe_forniture.id_fornitura = ?);",
          {},
          "Errore durante l'eliminazione delle righe della fornitura: "},
         {"DELETE FROM pagamenti_forniture WHERE (pagamenti_forniture.id_fornitura = ?);",
          {},
          "Errore durante l'eliminazione dei pagamenti della fornitura: "}});
}

// The printout goes through the editor class, opened on the id in view mode, so it does not depend
// on the columns of this list.
void crvPanelForniture::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniForniture>(MODO_VISUALIZZA, m_db, id, false);
}

void crvPanelForniture::StampaLista(wxCommandEvent&) {
    // A null grid ends the command before any printout is made.
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    if (!griglia)
        return;
    crvPrintoutListaForniture printout("Printout Lista Fornitura", this, griglia);
    crvStampante::Stampa(this, printout, crvStampante::CON_APOSTROFO);
}

void crvPanelForniture::ApriScadenziario(wxCommandEvent&) {
    m_framePrincipale->ApriPanelScadenziarioDaForniture();
}

void crvPanelForniture::Ritorna() {
    m_framePrincipale->ChiudiPanelFornitureDaPrincipale();
}
