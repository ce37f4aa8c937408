/*
 * Lists the outgoing documents with their amounts, filters them and shows the totals of the list.
 * ComponiFiltri builds the conditions from the shared filters, the dates, the two pairs of boxes
 * and the product fields; after a refresh DopoAggiorna reads the sums and rewrites the total
 * labels. Columns, sums and labels are matched by position, so their order in the constructor must
 * agree with the enums. The handlers take the document from IdSelezionato and open it through the
 * main frame or print it with a hidden editor.
 */
#include "documents/purchases/crvPanelUscite.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvPrintoutListaUscite.h"
#include "db/crvSqlImporto.h"

namespace {
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_FORNITORE = 2,
    ID_DATA_INIZIO = 3,
    ID_DATA_FINE = 4,
    ID_CODICE_PRODOTTO = 7,
    ID_DESCRIZIONE_PRODOTTO = 8,
    ID_SALDATO = 10,
    ID_DA_SALDARE = 11,
    ID_SCARICATO = 12,
    ID_DA_SCARICARE = 13,
    ID_NUOVO = 14,
    ID_MODIFICA = 15,
    ID_ELIMINA = 16,
    ID_VISUALIZZA = 17,
    ID_AGGIORNA = 18,
    ID_STAMPA = 19,
    ID_STAMPA_LISTA = 20,
    ID_SCADENZIARIO = 21,
    ID_MOSTRA_TOTALI = 22,
    ID_NASCONDI_TOTALI = 23,
    ID_ESCI = 24,
};
// Columns of the statement: the seven shown, then the document's id.
enum { C_IMPONIBILE = 4, C_TOTALE = 5, C_SALDATO = 6, C_ID = 7 };
// The first three values are also the order in which the sums are registered, and all four are the
// order of the total labels. TOT_DA_SALDARE has no sum of its own, since it is worked out as a
// difference.
enum { TOT_IMPONIBILE, TOT_TOTALE, TOT_SALDATO, TOT_DA_SALDARE };
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelUscite, crvPanelListaDocumentiSaldati)
    EVT_BUTTON(ID_NUOVO, crvPanelUscite::NuovoDocumento)
    EVT_BUTTON(ID_MODIFICA, crvPanelUscite::ModificaDocumento)
    EVT_BUTTON(ID_ELIMINA, crvPanelUscite::EliminaDocumento)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelUscite::VisualizzaDocumento)
    EVT_BUTTON(ID_STAMPA, crvPanelUscite::StampaDocumentoSelezionato)
    EVT_BUTTON(ID_STAMPA_LISTA, crvPanelUscite::StampaLista)
    EVT_BUTTON(ID_SCADENZIARIO, crvPanelUscite::ApriScadenziario)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelUscite::crvPanelUscite(crvFramePrincipale* frame, crvDatabase* db, const wxString&,
                                   int modo, const wxString& ragioneSociale)
    : crvPanelListaDocumentiSaldati(frame, db, modo, "uscite") {
    // The columns must keep this order: the C_ constants count them from 0, with the amounts at 4
    // to 6 and the id at 7. The highest year and number come first.
    ImpostaQuery("SELECT uscite.numero,uscite.anno,fornitori.ragione_sociale," +
                     DataMostrata("uscite.data") + "," +
                     crvSqlImporto::AlCentesimo("uscite.totale_ie") + "," +
                     crvSqlImporto::AlCentesimo("uscite.totale_ic") + "," +
                     crvSqlImporto::AlCentesimo("uscite.importo_saldato") +
                     ",uscite.id FROM uscite,fornitori",
                 " ORDER BY anno DESC,numero DESC", "uscite");
    // Registered in the order of TOT_IMPONIBILE, TOT_TOTALE and TOT_SALDATO, the indices
    // DopoAggiorna passes to SommaLista.
    for (const char* c : {"totale_ie", "totale_ic", "importo_saldato"})
        AggiungiSomma(wxString("uscite.") + c);
    AggiungiColonna("Numero", true);
    AggiungiColonna("Anno", true);
    AggiungiColonna("Fornitore");
    AggiungiColonna("Data");
    AggiungiColonna("Imponibile");
    AggiungiColonna("Totale euro");
    AggiungiColonna("Imp. saldato");
    // Every mode lists every document: no mode is refused.
    ImpostaTitolo("Uscite\n" + ragioneSociale);

    AggiungiFiltroIntero(ID_NUMERO, "Numero", "uscite.numero");
    AggiungiFiltroIntero(ID_ANNO, "Anno", "uscite.anno");
    AggiungiFiltroTesto(ID_FORNITORE, "Fornitore", "fornitori.ragione_sociale");
    m_testoDataInizio = AggiungiFiltroData(ID_DATA_INIZIO, "Data inizio");
    m_testoDataFine = AggiungiFiltroData(ID_DATA_FINE, "Data fine");
    // The product fields name no column of the document, because products are in its rows.
    // ComponiFiltri reads their text by id and applies it to righe_uscite.
    AggiungiFiltroTesto(ID_CODICE_PRODOTTO, "Cod. prodotto", "");
    AggiungiFiltroTesto(ID_DESCRIZIONE_PRODOTTO, "Desc. prodotto", "");
    AggiungiCaselleSaldato(ID_SALDATO, ID_DA_SALDARE);
    // The pair is returned in the order of the captions, so the first box is "Scaricato" and the
    // second "Da scaricare".
    std::tie(m_casellaScaricato, m_casellaDaScaricare) =
        AggiungiCaselle(ID_SCARICATO, "Scaricato", ID_DA_SCARICARE, "Da scaricare");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 17, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    // The printed list and the schedule concern no single document, so they take false like the
    // new command.
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsante(ID_SCADENZIARIO, 50, false);
    AggiungiPulsanteEsci(ID_ESCI);

    // The starting texts stand in the order of the TOT_ values, and DopoAggiorna later replaces
    // each one by that index.
    AggiungiTotali(ID_MOSTRA_TOTALI, ID_NASCONDI_TOTALI,
                   {"Imponibile    0.00", "Totale    0.00", "Saldato    0.00", "Da saldare    0.00"});
    Completa();
    // Covers columns 4, 5 and 6, the three amounts.
    for (int c = C_IMPONIBILE; c <= C_SALDATO; ++c)
        crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), c, 2, 8);
    CompletaTotali();
    // The first load stands last, after the filters and boxes that ComponiFiltri reads and the
    // totals that DopoAggiorna writes.
    PrimoCaricamento();
}

void crvPanelUscite::ComponiFiltri(crvComposizioneQuery& q) {
    // Joins the two tables of the query; without it each document would appear once for every
    // supplier.
    q.AggiungiClausola(" (fornitori.id = uscite.id_fornitore)");
    crvPanelListaDocumenti::ComponiFiltri(q);
    ComponiDateESaldato(q, "uscite");
    // The comparison with -1 gives the list a first term, so each ticked box can simply append its
    // OR. With only "Scaricato" ticked the clause accepts -1 or 1; with both ticked it accepts 0
    // and 1 as well as -1. With neither ticked only -1 is left, and documents marked 0 or 1 are
    // not listed.
    wxString scaricato = " ((uscite.scaricato = -1)";
    if (Spuntata(m_casellaDaScaricare))
        scaricato += " OR (uscite.scaricato = 0)";
    if (Spuntata(m_casellaScaricato))
        scaricato += " OR (uscite.scaricato = 1)";
    q.AggiungiClausola(scaricato + ")");
    // Links righe_uscite to the document through id_uscita, so that the code and description are
    // looked for in its rows.
    q.AggiungiRigaCorrispondente("righe_uscite", "id_uscita", "uscite.id",
                                 TestoFiltro(ID_CODICE_PRODOTTO),
                                 TestoFiltro(ID_DESCRIZIONE_PRODOTTO));
}

void crvPanelUscite::DopoAggiorna() {
    m_imponibile = SommaLista(TOT_IMPONIBILE);
    m_totale = SommaLista(TOT_TOTALE);
    m_saldato = SommaLista(TOT_SALDATO);
    ImpostaTotale(TOT_IMPONIBILE, "Imponibile    " + crvNumeri::Formatta2f(m_imponibile));
    ImpostaTotale(TOT_TOTALE, "Totale    " + crvNumeri::Formatta2f(m_totale));
    ImpostaTotale(TOT_SALDATO, "Saldato    " + crvNumeri::Formatta2f(m_saldato));
    // Worked out from the two sums: a total of 120.00 with 50.00 settled shows 70.00. The figure
    // turns negative when more is settled than the total.
    ImpostaTotale(TOT_DA_SALDARE, "Da saldare    " + crvNumeri::Formatta2f(m_totale - m_saldato));
}

wxString crvPanelUscite::IdSelezionato() const {
    int r = RigaCorrente();
    // Column 7 is read from the query's table and has no heading in the grid.
    return r < 0 ? wxString() : Tabella()->Testo(r, C_ID);
}

void crvPanelUscite::NuovoDocumento(wxCommandEvent&) {
    // "-1" stands for a document not yet stored, and the supplier is left open to choose.
    m_framePrincipale->ApriPanelOperazioniUsciteDaUscite(MODO_NUOVO, "-1", true, "", "");
}

void crvPanelUscite::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniUsciteDaUscite(MODO_MODIFICA, id, true, "", "");
}

void crvPanelUscite::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    // Viewing passes false, so the supplier cannot be modified, while the change command passes
    // true.
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniUsciteDaUscite(MODO_VISUALIZZA, id, false, "", "");
}

// The three statements remove the document, its rows and its instalments, all by the same document
// id. A further table that refers to uscite would need its own statement here. The base method is
// called by its full name because this handler hides it.
void crvPanelUscite::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The instalments go with the document; the stock is not given back.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare l'uscita selezionata?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM uscite WHERE (uscite.id = ?);",
          {},
          "Errore durante l'eliminazione dell'uscita: "},
         {"DELETE FROM righe_uscite WHERE (righe_uscite.id_uscita = ?);",
          {},
          "Errore durante l'eliminazione delle righe dell'uscita: "},
         {"DELETE FROM pagamenti_uscite WHERE (pagamenti_uscite.id_uscita = ?);",
          {},
          "Errore durante l'eliminazione dei pagamenti dell'uscita: "}});
}

void crvPanelUscite::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    // Builds the editor with `visibile` false, in view mode, only to print the selected document.
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniUscite>(MODO_VISUALIZZA, m_db, id, false, "",
                                                           "", false);
}

void crvPanelUscite::StampaLista(wxCommandEvent&) {
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    // Without a grid there is nothing to print, and the command ends silently.
    if (!griglia)
        return;
    // The printout is a local object working on that grid, so both have to last until Stampa
    // returns.
    crvPrintoutListaUscite printout("Printout Lista Uscite", griglia);
    crvStampante::Stampa(this, printout);
}

void crvPanelUscite::ApriScadenziario(wxCommandEvent&) {
    m_framePrincipale->ApriPanelScadenziarioDaUscite();
}

void crvPanelUscite::Ritorna() {
    m_framePrincipale->ChiudiPanelUsciteDaPrincipale();
}
