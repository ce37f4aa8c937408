/*
 * Shows customer orders in a grid and opens, prints or deletes the one under the cursor. The
 * constructor hands the base panel its query, columns, filters and buttons before Completa
 * finishes the layout. ComponiFiltri turns the filter fields and status boxes into WHERE clauses,
 * with m_modo and m_idCliente deciding whether the list is held to one customer. The button
 * handlers take the order id from IdSelezionato and pass it to the main frame, to an editor used
 * for printing or to the base class deletion.
 */
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvLimiteDigitazione.h"
#include "controls/crvNumeri.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_CLIENTE = 2,
    ID_DATA = 3,
    ID_CODICE_PRODOTTO = 4,
    ID_DESCRIZIONE_PRODOTTO = 5,
    ID_DA_EVADERE = 6,
    ID_EVASO = 7,
    ID_PARZIALMENTE_EVASO = 8,
    ID_ANNULLATO = 9,
    ID_NUOVO = 10,
    ID_MODIFICA = 11,
    ID_ELIMINA = 12,
    ID_VISUALIZZA = 13,
    ID_STAMPA = 14,
    ID_AGGIORNA = 15,
    ID_ESCI = 16,
};
// Columns of the statement: the seven shown, then the order's id.
enum { C_ID = 7 };
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOrdiniCliente, crvPanelListaDocumenti)
    EVT_BUTTON(ID_NUOVO, crvPanelOrdiniCliente::NuovoDocumento)
    EVT_BUTTON(ID_MODIFICA, crvPanelOrdiniCliente::ModificaDocumento)
    EVT_BUTTON(ID_ELIMINA, crvPanelOrdiniCliente::EliminaDocumento)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelOrdiniCliente::VisualizzaDocumento)
    EVT_BUTTON(ID_STAMPA, crvPanelOrdiniCliente::StampaDocumentoSelezionato)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelOrdiniCliente::crvPanelOrdiniCliente(crvFramePrincipale* frame, crvDatabase* db,
                                                 const wxString& idCliente, int modo,
                                                 const wxString& nomeCliente)
    : crvPanelListaDocumenti(frame, db, modo, "ordini_clienti"), m_idCliente(idCliente),
      m_nomeCliente(nomeCliente) {
    // The two tables are listed without a join condition. The first clause in ComponiFiltri
    // supplies it; without it every order would be paired with every customer. The empty literal
    // fills the seventh column, "Giorni attesa", and so keeps the id at position 7, where C_ID
    // looks for it.
    ImpostaQuery("SELECT ordini_cliente.numero,ordini_cliente.anno,clienti.ragione_sociale," +
                     DataMostrata("ordini_cliente.data") + ",ordini_cliente.stato_evasione," +
                     DataMostrata("ordini_cliente.data_evasione") +
                     ",'',ordini_cliente.id FROM ordini_cliente,clienti",
                 " ORDER BY anno DESC,numero DESC", "ordini_cliente");
    AggiungiColonna("Numero");
    AggiungiColonna("Anno");
    AggiungiColonna("Cliente");
    AggiungiColonna("Data");
    AggiungiColonna("Stato");
    AggiungiColonna("Data evasione");
    AggiungiColonna("Giorni attesa");
    // "Giorni attesa" opens at the toolkit's width every time.
    MemorizzaLarghezzeFinoA(6);
    ImpostaTitolo("Ordini cliente \n" + m_nomeCliente);

    crvLimiteDigitazione::Applica(AggiungiFiltroIntero(ID_NUMERO, "Numero", ""), 20);
    // Held in a panel of its own: a plain text field would reload at every keystroke.
    wxPanel* anno = new wxPanel(Laterale(), wxID_ANY);
    // The field is built by hand and not through AggiungiFiltroIntero, as the number is, so
    // ComponiFiltri reads it through m_testoAnno and not with TestoFiltro.
    m_testoAnno = new vardoTestoNumericoIntero(anno, ID_ANNO, "");
    m_testoAnno->SetBackgroundColour(crvColoreCampi());
    wxBoxSizer* sizerAnno = new wxBoxSizer(wxHORIZONTAL);
    sizerAnno->Add(m_testoAnno, 1, wxEXPAND);
    anno->SetSizer(sizerAnno);
    AggiungiFiltro("Anno", anno, "");
    anno->SetBackgroundColour(crvColoreSfondo());
    wxTextCtrl* cliente = AggiungiFiltroTesto(ID_CLIENTE, "Cliente", "");
    AggiungiFiltroTesto(ID_DATA, "Data", "");
    AggiungiFiltroTesto(ID_CODICE_PRODOTTO, "Cod. prodotto", "");
    AggiungiFiltroTesto(ID_DESCRIZIONE_PRODOTTO, "Desc. prodotto", "");
    std::tie(m_caselleStato[ORDINE_DA_EVADERE], m_caselleStato[ORDINE_EVASO]) =
        AggiungiCaselle(ID_DA_EVADERE, "Da evadere", ID_EVASO, "Evaso");
    std::tie(m_caselleStato[ORDINE_PARZIALMENTE_EVASO], m_caselleStato[ORDINE_ANNULLATO]) =
        AggiungiCaselle(ID_PARZIALMENTE_EVASO, "Parzialmente evaso", ID_ANNULLATO, "Annullato");
    // At first the orders still to be fulfilled.
    m_caselleStato[ORDINE_EVASO]->SetValue(false);
    // Changing a tick from code sends no checkbox event, so clearing the boxes starts no reload by
    // itself.
    m_caselleStato[ORDINE_ANNULLATO]->SetValue(false);
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    // The last argument is true for the buttons that work on the selected order and false for the
    // new one, which needs no selection.
    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
    // The name field is only locked here. What holds the list to the customer is the id clause in
    // ComponiFiltri, which ignores this field in that mode.
    if (modo == MODO_LISTA_CLIENTE) {
        cliente->SetEditable(false);
        cliente->SetBackgroundColour(crvColoreSfondo());
    }
}

void crvPanelOrdiniCliente::ComponiFiltri(crvComposizioneQuery& q) {
    q.AggiungiClausola(" (clienti.id = ordini_cliente.id_cliente)");
    // An empty field adds no clause. Otherwise the text may stand anywhere in the column: 12 in
    // the number field finds 12, 112 and 1205. It is passed as a parameter, so a quote stays plain
    // text, while % and _ keep their LIKE meaning.
    auto Contiene = [&q](const char* colonna, const wxString& valore) {
        if (!valore.empty())
            q.AggiungiClausola(wxString(" (") + colonna + " LIKE '%' || ? || '%')", {valore});
    };
    Contiene("ordini_cliente.numero", TestoFiltro(ID_NUMERO));
    // The year counts as empty while its field has not been created.
    Contiene("ordini_cliente.anno", m_testoAnno ? m_testoAnno->GetValue() : wxString());
    if (m_modo != MODO_LISTA_CLIENTE)
        Contiene("clienti.ragione_sociale", TestoFiltro(ID_CLIENTE));
    // The date as stored, year-month-day.
    Contiene("ordini_cliente.data", TestoFiltro(ID_DATA));
    q.AggiungiRigaCorrispondente("righe_ordini_cliente", "id_ordine", "ordini_cliente.id",
                                 TestoFiltro(ID_CODICE_PRODOTTO),
                                 TestoFiltro(ID_DESCRIZIONE_PRODOTTO));
    // Each ticked box admits its status; with none ticked the list is empty.
    wxString stato = " ((ordini_cliente.stato_evasione = 'qualsiasi')";
    crvDatabase::Parametri stati;
    // With the opening ticks the clause holds the fixed comparison plus two placeholders, and
    // stati holds the texts of ORDINE_DA_EVADERE and ORDINE_PARZIALMENTE_EVASO in that order.
    // Placeholder and parameter are added together, so the two stay in step.
    for (StatoOrdine s :
         {ORDINE_EVASO, ORDINE_DA_EVADERE, ORDINE_PARZIALMENTE_EVASO, ORDINE_ANNULLATO}) {
        // A box not created yet counts as ticked, so its status is not filtered out.
        if (!m_caselleStato[s] || m_caselleStato[s]->GetValue()) {
            stato += " OR (ordini_cliente.stato_evasione = ?)";
            stati.push_back(TestoStatoOrdine(s));
        }
    }
    q.AggiungiClausola(stato + ")", stati);
    if (m_modo == MODO_LISTA_CLIENTE)
        q.AggiungiClausola(" (clienti.id = ?)", {crvNumeri::LeggiIntero(m_idCliente)});
}

wxString crvPanelOrdiniCliente::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, C_ID);
}

void crvPanelOrdiniCliente::NuovoDocumento(wxCommandEvent&) {
    // From one customer's list the new order receives that customer's id and name; from the full
    // list both go empty. The "-1" takes the place of a stored order id.
    bool perCliente = m_modo == MODO_LISTA_CLIENTE;
    m_framePrincipale->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(
        MODO_NUOVO, "-1", !perCliente, perCliente ? m_idCliente : wxString(),
        perCliente ? m_nomeCliente : wxString());
}

void crvPanelOrdiniCliente::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    bool perCliente = m_modo == MODO_LISTA_CLIENTE;
    m_framePrincipale->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(
        MODO_MODIFICA, id, !perCliente, perCliente ? m_idCliente : wxString(),
        perCliente ? m_nomeCliente : wxString());
}

void crvPanelOrdiniCliente::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(MODO_VISUALIZZA, id,
                                                                           false, "", "");
}

void crvPanelOrdiniCliente::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The class name is needed to reach the inherited function, which the handler of the same name
    // hides. The id is given once, apart from the statements, whose own parameter lists are empty
    // although each has one placeholder.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare l'ordine selezionato?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM ordini_cliente WHERE (ordini_cliente.id = ?);",
          {},
          "Errore durante l'eliminazione dell'ordine: "},
         {"DELETE FROM righe_ordini_cliente WHERE (righe_ordini_cliente.id_ordine = ?);",
          {},
          "Errore durante l'eliminazione delle righe dell'ordine: "}});
}

void crvPanelOrdiniCliente::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniOrdiniCliente>(MODO_VISUALIZZA, m_db, id, false,
                                                                  wxString(), wxString(), false);
}

void crvPanelOrdiniCliente::Ritorna() {
    m_framePrincipale->ChiudiPanelOrdiniClienteDaPrincipale();
}
