/*
 * Lists the FVS invoices in a searchable grid with a total below it, and answers its buttons by
 * asking the main frame to open the editor or another screen. The constructor lays down the query,
 * the search fields and the buttons, and only at its very end lets Aggiorna work. From then on
 * ComponiFiltri supplies the conditions of a reload and Aggiorna refreshes the total. Modify,
 * view, print and delete start from IdSelezionato and do nothing when there is no current row.
 */
#include "documents/sales/crvPanelFVS.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPrintoutListaFVS.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvSqlImporto.h"
#include <wx/datetime.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// The event table tells the buttons apart by these numbers, so each has to stay distinct within
// the panel.
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_CLIENTE = 2,
    ID_DATA_INIZIO = 3,
    ID_DATA_FINE = 4,
    ID_CODICE_PRODOTTO = 5,
    ID_DESCRIZIONE_PRODOTTO = 6,
    ID_NUOVO = 7,
    ID_MODIFICA = 8,
    ID_ELIMINA = 9,
    ID_VISUALIZZA = 10,
    ID_AGGIORNA = 11,
    ID_CREA_DA_DDT = 12,
    ID_STAMPA = 13,
    ID_STAMPA_LISTA = 14,
    ID_ESCI = 15,
};
// The grid's columns, then the FVS id.
enum { C_NUMERO, C_ANNO, C_CLIENTE, C_DATA, C_TOTALE, C_ID };
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelFVS, crvPanelListaDocumenti)
    EVT_BUTTON(ID_NUOVO, crvPanelFVS::NuovoDocumento)
    EVT_BUTTON(ID_MODIFICA, crvPanelFVS::ModificaDocumento)
    EVT_BUTTON(ID_ELIMINA, crvPanelFVS::EliminaDocumento)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelFVS::VisualizzaDocumento)
    EVT_BUTTON(ID_CREA_DA_DDT, crvPanelFVS::CreaDaDDT)
    EVT_BUTTON(ID_STAMPA, crvPanelFVS::StampaDocumentoSelezionato)
    EVT_BUTTON(ID_STAMPA_LISTA, crvPanelFVS::StampaLista)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelFVS::crvPanelFVS(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente,
                             int modo, const wxString& nomeCliente)
    : crvPanelListaDocumenti(frame, db, modo, "fvs"), m_idCliente(idCliente),
      m_nomeCliente(nomeCliente) {
    // The select list follows the C_ constants: number 0, year 1, customer 2, date 3, total 4, id
    // 5. A column added or moved here needs the same change there, or IdSelezionato would pass
    // another column's text to the editor and to the delete.
    ImpostaQuery("SELECT fvs.numero,fvs.anno,clienti.ragione_sociale," + DataMostrata("fvs.data") +
                     "," + crvSqlImporto::AlCentesimo("fvs.totale_ic") + ",fvs.id FROM fvs,clienti",
                 " ORDER BY anno DESC,numero DESC", "fvs");
    // The one sum registered, hence index 0 in Aggiorna.
    AggiungiSomma("fvs.totale_ic");
    AggiungiColonneDocumento();
    ImpostaTitolo("FVS\n" + m_nomeCliente);
    AggiungiRicercaDocumento({ID_NUMERO, ID_ANNO, ID_CLIENTE, ID_DATA_INIZIO, ID_DATA_FINE,
                              ID_CODICE_PRODOTTO, ID_DESCRIZIONE_PRODOTTO});
    m_testoDataInizio = m_dataInizio;
    m_testoDataFine = m_dataFine;
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    // The flag is true for the buttons whose handlers work on the current row, false for those
    // that need none.
    AggiungiPulsante(ID_NUOVO, 17, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_CREA_DA_DDT, 33, false);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsanteEsci(ID_ESCI);

    Completa();
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), C_TOTALE, 2, 8);
    m_piede = AggiungiPiede("Totale      0.00");
    Layout();
    // The list first seen starts at 1 January of this year; the reload of the layout
    // above was held back so the whole archive is not read only to be replaced.
    m_completo = true;
    // SetValue, unlike ChangeValue, sends a text event, and the first load hangs on it: m_completo
    // must already be true here. In 2024 the field would read 01/01/2024.
    m_testoDataInizio->SetValue(wxString::Format("01/01/%d", wxDateTime::Now().GetYear()));
}

void crvPanelFVS::ComponiFiltri(crvComposizioneQuery& q) {
    ComponiRicercaDocumento(q, "fvs", "righe_fvs", "id_fattura", m_idCliente);
}

// Calls that arrive while the constructor is still at work return at once, as m_piede may still be
// null. The base reload comes before the sum, so the footer speaks of the rows just read.
void crvPanelFVS::Aggiorna() {
    if (!m_completo)
        return;
    crvPanelListaDocumenti::Aggiorna();
    m_totale = SommaLista(0);
    crvTestoEtichetta::Imposta(m_piede, "Totale    " + crvNumeri::Formatta2f(m_totale));
}

// A negative row means no current row. The empty text returned for it is what the button handlers
// test before they act.
wxString crvPanelFVS::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, C_ID);
}

void crvPanelFVS::NuovoDocumento(wxCommandEvent&) {
    // Also in the list of one customer, the new FVS starts without a customer.
    m_framePrincipale->ApriPanelOperazioniFVSDaFVS(MODO_NUOVO, "-1", true, "", "", "", "");
}

void crvPanelFVS::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniFVSDaFVS(MODO_MODIFICA, id, true, "", "", "", "");
}

void crvPanelFVS::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniFVSDaFVS(MODO_VISUALIZZA, id, false, "", "", "", "");
}

// Prints through the editor class in view mode, so the page comes from crvPanelOperazioniFVS and
// not from the columns of this list.
void crvPanelFVS::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniFVS>(MODO_VISUALIZZA, m_db, id, false, "", "",
                                                        "", "", false);
}

// The base method has to be called by its qualified name, because this handler hides it. The
// invoice and its rows go in two statements, both for the same id.
void crvPanelFVS::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The stock is not given back.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare la fattura selezionata?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM fvs WHERE (fvs.id = ?);", {}, "Errore durante l'eliminazione della fattura: "},
         {"DELETE FROM righe_fvs WHERE (righe_fvs.id_fattura = ?);",
          {},
          "Errore durante l'eliminazione delle righe della fattura: "}});
}

// Without a grid nothing is printed. The printout is a local object, so Stampa must have finished
// with it when it returns.
void crvPanelFVS::StampaLista(wxCommandEvent&) {
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    if (!griglia)
        return;
    crvPrintoutListaFVS printout("Printout Lista FVS", griglia);
    crvStampante::Stampa(this, printout);
}

void crvPanelFVS::CreaDaDDT(wxCommandEvent&) {
    m_framePrincipale->ApriPanelDDTDaFVS();
}

void crvPanelFVS::Ritorna() {
    // The list of one customer has no screen to go back to.
    if (m_modo == MODO_LISTA)
        m_framePrincipale->ChiudiPanelFVSDaPrincipale();
}
