/*
 * Lists the sales notes and opens, creates or deletes one of them. The constructor sets the query
 * and the controls; ComponiFiltri then adds the join with the customers and one condition for each
 * filled search field. New, modify and view all go through ApriNota, which decides whether the
 * editor is told the customer. In the list of one customer the name field is locked and the
 * customer id does the filtering.
 */
#include "documents/sales/crvPanelNoteVendita.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvSqlImporto.h"
#include <wx/textctrl.h>

namespace {
// Position of note_vendita.id in the select list, counted from 0 and one past the five headed
// columns. It has to move with that list.
const int COLONNA_ID = 5;
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelNoteVendita, crvPanelListaDocumenti)
    EVT_BUTTON(crvPanelNoteVendita::ID_NUOVO, crvPanelNoteVendita::NuovoDocumento)
    EVT_BUTTON(crvPanelNoteVendita::ID_MODIFICA, crvPanelNoteVendita::ModificaDocumento)
    EVT_BUTTON(crvPanelNoteVendita::ID_ELIMINA, crvPanelNoteVendita::EliminaDocumento)
    EVT_BUTTON(crvPanelNoteVendita::ID_VISUALIZZA, crvPanelNoteVendita::VisualizzaDocumento)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelNoteVendita::crvPanelNoteVendita(crvFramePrincipale* frame, crvDatabase* db,
                                             const wxString& idCliente, int modo,
                                             const wxString& ragioneSociale)
    : crvPanelListaDocumenti(frame, db, modo, "note_vendita"), m_idCliente(idCliente),
      m_ragioneSociale(ragioneSociale) {
    // The date is selected as it is stored, and the filter on it searches that same text. The
    // order puts the latest year first and, within a year, the highest number.
    ImpostaQuery("SELECT note_vendita.numero,note_vendita.anno,clienti.ragione_sociale,"
                 "note_vendita.data," +
                     crvSqlImporto::AlCentesimo("note_vendita.totale_ie") +
                     ",note_vendita.id FROM note_vendita,clienti",
                 " ORDER BY anno DESC,numero DESC", "note_vendita");
    AggiungiColonna("Numero", true);
    AggiungiColonna("Anno", true);
    AggiungiColonna("Cliente");
    AggiungiColonna("Data");
    AggiungiColonna("Totale euro");
    // One customer's notes, or in any other mode every note, as in MODO_LISTA: no
    // mode is refused.
    ImpostaTitolo("Note vendita\n" + m_ragioneSociale);

    AggiungiFiltroIntero(ID_NUMERO, "Numero", "");
    AggiungiFiltroIntero(ID_ANNO, "Anno", "");
    wxTextCtrl* cliente = AggiungiFiltroTesto(ID_CLIENTE, "Cliente", "");
    AggiungiFiltroTesto(ID_DATA, "Data", "");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 17, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
    // Column 4 is the total, the last one with a heading.
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), 4, 2, 8);
    // The name cannot be typed over here because ComponiFiltri ignores it in this mode; the
    // background colour shows that the field is closed.
    if (modo == MODO_LISTA_CLIENTE) {
        cliente->SetEditable(false);
        cliente->SetBackgroundColour(crvColoreSfondo());
    }
}

void crvPanelNoteVendita::ComponiFiltri(crvComposizioneQuery& q) {
    // Added whatever the filters hold: the query names two tables, and without this condition
    // every note would be paired with every customer. A note whose customer is no longer there is
    // therefore not listed.
    q.AggiungiClausola(" (clienti.id = note_vendita.id_cliente)");
    // Finds the typed text anywhere in the column, and an empty field adds no condition. With "12"
    // in the number field the notes 12, 112 and 120 all match. The column name is joined into the
    // SQL and so must be a literal of this code, while the value is bound to the question mark.
    auto Contiene = [&q](const char* colonna, const wxString& valore) {
        if (!valore.empty())
            q.AggiungiClausola(wxString(" (") + colonna + " LIKE '%' || ? || '%')", {valore});
    };
    Contiene("note_vendita.numero", TestoFiltro(ID_NUMERO));
    Contiene("note_vendita.anno", TestoFiltro(ID_ANNO));
    if (m_modo != MODO_LISTA_CLIENTE)
        Contiene("clienti.ragione_sociale", TestoFiltro(ID_CLIENTE));
    Contiene("note_vendita.data", TestoFiltro(ID_DATA));
    // The id keeps out a second customer whose name contains the first one's, which a search by
    // name would let in.
    if (m_modo == MODO_LISTA_CLIENTE)
        q.AggiungiClausola(" (clienti.id = ?)", {crvNumeri::LeggiIntero(m_idCliente)});
}

wxString crvPanelNoteVendita::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, COLONNA_ID);
}

// Only new and modify from the list of one customer hand over the customer, with the flag false.
// From the full list they pass the flag true and empty texts. Viewing passes false and empty texts
// in both lists.
void crvPanelNoteVendita::ApriNota(int modo, const wxString& id) {
    if (modo != MODO_VISUALIZZA && m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ApriPanelOperazioniNoteVenditaDaNoteVendita(modo, id, false, m_idCliente,
                                                                       m_ragioneSociale);
    else
        m_framePrincipale->ApriPanelOperazioniNoteVenditaDaNoteVendita(
            modo, id, modo != MODO_VISUALIZZA, "", "");
}

// The id "-1" stands for a note not yet written.
void crvPanelNoteVendita::NuovoDocumento(wxCommandEvent&) {
    ApriNota(MODO_NUOVO, "-1");
}

void crvPanelNoteVendita::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        ApriNota(MODO_MODIFICA, id);
}

void crvPanelNoteVendita::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (!id.empty())
        ApriNota(MODO_VISUALIZZA, id);
}

// Both statements take the id read before the question is asked, so the note deleted is the one
// current when the button was pressed.
void crvPanelNoteVendita::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The rows go with the note; the stock is not given back.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare la nota di vendita selezionata?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM note_vendita WHERE (note_vendita.id = ?);",
          {},
          "Errore durante l'eliminazione della nota di vendita: "},
         {"DELETE FROM righe_note_vendita WHERE (righe_note_vendita.id_nota = ?);",
          {},
          "Errore durante l'eliminazione delle righe della nota di vendita: "}});
}

// Has to match the way the panel was opened: from the customers for one customer's list, otherwise
// from the main screen.
void crvPanelNoteVendita::Ritorna() {
    if (m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ChiudiPanelNoteVenditaDaClienti();
    else
        m_framePrincipale->ChiudiPanelNoteVenditaDaPrincipale();
}
