/*
 * Shows receipts in a grid with their sum below, and opens, deletes or sends again the one under
 * the cursor. The constructor builds the whole panel while m_completo is false, which makes
 * Aggiorna return at once; it then raises the flag and writes today's date as the start of the
 * period. From there on Aggiorna reloads the list, refreshes the sum and puts the cursor on the
 * first row. The handlers find their receipt through IdSelezionato, which reads the hidden id
 * column.
 */
#include "documents/sales/crvPanelScontrini.h"
#include "app/crvFramePrincipale.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelOperazioniScontrini.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvSqlImporto.h"
#include <wx/datetime.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// Positions in the SELECT, counted from 0. C_ID is 3, one past the three columns shown, so the id
// can be read from the table without appearing in the grid. A column added to the query shifts
// these values.
enum { C_NUMERO, C_DATA, C_TOTALE, C_ID };
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelScontrini, crvPanelListaDocumenti)
    EVT_BUTTON(crvPanelScontrini::ID_NUOVO, crvPanelScontrini::NuovoDocumento)
    EVT_BUTTON(crvPanelScontrini::ID_MODIFICA, crvPanelScontrini::ModificaDocumento)
    EVT_BUTTON(crvPanelScontrini::ID_ELIMINA, crvPanelScontrini::EliminaDocumento)
    EVT_BUTTON(crvPanelScontrini::ID_VISUALIZZA, crvPanelScontrini::VisualizzaDocumento)
    EVT_BUTTON(crvPanelScontrini::ID_STAMPA, crvPanelScontrini::RistampaScontrino)
    EVT_BUTTON(crvPanelScontrini::ID_STAMPA_LISTA, crvPanelScontrini::StampaLista)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelScontrini::crvPanelScontrini(crvFramePrincipale* frame, crvDatabase* db)
    : crvPanelListaDocumenti(frame, db, MODO_LISTA, "scontrini") {
    // The sort uses the stored date and not the formatted one shown in the second column. Receipts
    // of the same day are then sorted by number, so 8 comes before 7.
    ImpostaQuery("SELECT scontrini.numero," + DataMostrata("scontrini.data") + "," +
                     crvSqlImporto::AlCentesimo("scontrini.totale") +
                     ",scontrini.id FROM scontrini",
                 " ORDER BY scontrini.data DESC,scontrini.numero DESC", "scontrini");
    AggiungiSomma("scontrini.totale");
    AggiungiColonna("Numero", true);
    AggiungiColonna("Data");
    AggiungiColonna("Totale euro");
    ImpostaTitolo("Scontrini\n");

    AggiungiFiltroIntero(ID_NUMERO, "Numero", "");
    m_testoDataInizio = AggiungiFiltroData(ID_DATA_INIZIO, "Data inizio");
    m_testoDataFine = AggiungiFiltroData(ID_DATA_FINE, "Data fine");
    AggiungiFiltroTesto(ID_CODICE, "Cod. prodotto", "");
    AggiungiFiltroTesto(ID_DESCRIZIONE, "Desc. prodotto", "");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsanteEsci(ID_ESCI);

    // The label must exist before m_completo is raised, because Aggiorna writes to it without
    // testing for null.
    m_etichettaTotale = new wxStaticText(this, wxID_ANY, "Totale      0.00", wxDefaultPosition,
                                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    // GetFont returns a copy, so the bold weight takes effect only when SetFont hands it back.
    wxFont f = m_etichettaTotale->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    m_etichettaTotale->SetFont(f);
    Completa();
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), C_TOTALE, 2, 8);
    // The footer goes into the sizer that holds the grid, which Completa has to have set up; with
    // no such sizer the label is left out of the layout.
    if (wxSizer* colonna = Griglia()->GetContainingSizer()) {
        wxBoxSizer* piede = new wxBoxSizer(wxHORIZONTAL);
        piede->Add(m_etichettaTotale, 1, wxEXPAND | wxALL, 10);
        colonna->Add(piede, 0, wxEXPAND | wxALL, 2);
    }
    // The list first seen starts today; the reload of the layout above was held back
    // so the whole archive is not read only to be replaced.
    m_completo = true;
    // The flag is raised before the date is written, since otherwise Aggiorna would return early
    // and the reload for today's date would be lost.
    m_testoDataInizio->SetValue(wxDateTime::Now().Format("%d/%m/%Y"));
    Layout();
}

void crvPanelScontrini::ComponiFiltri(crvComposizioneQuery& q) {
    wxString numero = TestoFiltro(ID_NUMERO);
    if (!numero.empty())
        q.AggiungiClausola(" (scontrini.numero LIKE '%' || ? || '%')", {numero});
    // Only a complete date bounds the list.
    if (m_testoDataInizio && m_testoDataInizio->VerificaData())
        q.AggiungiClausola(" (scontrini.data >= ?)", {m_testoDataInizio->LeggiDataIso()});
    // The two dates are tested separately, so an incomplete one leaves its side open. Both
    // comparisons include the bound: the same day in both fields lists that day.
    if (m_testoDataFine && m_testoDataFine->VerificaData())
        q.AggiungiClausola(" (scontrini.data <= ?)", {m_testoDataFine->LeggiDataIso()});
    q.AggiungiRigaCorrispondente("righe_scontrini", "id_scontrino", "scontrini.id",
                                 TestoFiltro(ID_CODICE), TestoFiltro(ID_DESCRIZIONE));
}

void crvPanelScontrini::Aggiorna() {
    // Past this test, each reload that finds receipts moves the cursor back to the first row,
    // whatever was selected before. An empty list has no cell to move to, so the cursor is left
    // alone.
    if (!m_completo)
        return;
    crvPanelListaDocumenti::Aggiorna();
    m_totale = SommaLista(0);
    const crvTabellaQuery* t = Tabella();
    crvTestoEtichetta::Imposta(m_etichettaTotale, "Totale    " + crvNumeri::Formatta2f(m_totale));
    // The newest listed receipt is the selected one.
    if (t->Righe() > 0)
        Griglia()->SetGridCursor(0, 0);
}

wxString crvPanelScontrini::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, C_ID);
}

void crvPanelScontrini::NuovoDocumento(wxCommandEvent&) {
    // The "-1" takes the place of a stored receipt id.
    m_framePrincipale->ApriPanelOperazioniScontriniDaScontrini(MODO_NUOVO, "-1");
}

void crvPanelScontrini::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniScontriniDaScontrini(MODO_MODIFICA, id);
}

void crvPanelScontrini::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniScontriniDaScontrini(MODO_VISUALIZZA, id);
}

void crvPanelScontrini::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The rows go with the receipt; the stock is not given back.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare lo scontrino selezionato?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM scontrini WHERE (scontrini.id = ?);",
          {},
          "Errore durante l'eliminazione dello scontrino: "},
         {"DELETE FROM righe_scontrini WHERE (righe_scontrini.id_scontrino = ?);",
          {},
          "Errore durante l'eliminazione delle righe dello scontrino: "}});
}

void crvPanelScontrini::RistampaScontrino(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // An editor built hidden, outside the panel chain, loads the receipt, sends it
    // and is destroyed before the next event.
    crvPanelOperazioniScontrini* editor =
        new crvPanelOperazioniScontrini(m_framePrincipale, MODO_VISUALIZZA, m_db, id, true);
    // The editor holds the loaded receipt, so it has to send it before it is destroyed.
    editor->StampaScontrino();
    editor->Destroy();
}

void crvPanelScontrini::Ritorna() {
    m_framePrincipale->ChiudiPanelScontriniDaPrincipale();
}
