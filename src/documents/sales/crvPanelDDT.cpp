/*
 * Lists the delivery notes with filters and, in the two invoicing modes, gathers chosen notes in a
 * second grid to make one invoice of them. The mode given to the constructor decides the buttons,
 * the customer condition in Query, the customer handed to the editor and the way back in Ritorna.
 * Handlers that act on a note take its id from the current row through IdSelezionato and do
 * nothing without one. For an invoice, notes are first copied into the lower grid by
 * AggiungiDDTDaFatturare; CreaFatturaDaDDT then reads them from there, and storing is left to
 * crvFatturaDaDDT.
 */
#include "documents/sales/crvPanelDDT.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvFatturaDaDDT.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPrintoutListaDDT.h"
#include "db/crvSqlImporto.h"
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// The first six ids name the filter fields and are used again in Query to read their text.
// ID_AGGIORNA and ID_ESCI have no entry in the event table below; they are handed to the base
// class helpers that add those buttons.
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_CLIENTE = 2,
    ID_DATA = 3,
    ID_CODICE_PRODOTTO = 4,
    ID_DESCRIZIONE_PRODOTTO = 5,
    ID_NUOVO = 6,
    ID_MODIFICA = 7,
    ID_ELIMINA = 8,
    ID_VISUALIZZA = 9,
    ID_AGGIORNA = 10,
    ID_AGGIUNGI_ALLA_FATTURA = 11,
    ID_CREA = 12,
    ID_STAMPA = 13,
    ID_STAMPA_LISTA = 14,
    ID_ESCI = 15,
};
// The grid's columns, then what the list keeps of each note.
enum { C_NUMERO, C_ANNO, C_CLIENTE, C_DATA, C_TOTALE, C_FATTURATO, C_ID };

// The first seven columns must stay in the order of the C_ constants, which serve as column
// indexes into the result: ddt.id is the seventh, so C_ID is 6. A column put in earlier would make
// IdSelezionato return something else.
wxString Select() {
    return "SELECT ddt.numero,ddt.anno,clienti.ragione_sociale,ddt.data," +
           crvSqlImporto::AlCentesimo("ddt.totale_ic") +
           ",ddt.fatturato,ddt.id,clienti.campo_aggiuntivo_testo4,clienti.citta FROM ddt,clienti";
}

// Applied to both grids, so that a note looks the same after it is copied down.
void ColonneDDT(wxGrid* g) {
    crvDisegnoCellaNumerica::ImpostaColonnaIntera(g, C_NUMERO);
    crvDisegnoCellaNumerica::ImpostaColonnaIntera(g, C_ANNO);
    crvDisegnoCellaNumerica::ImpostaColonna(g, C_TOTALE, 2, 8);
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelDDT, crvPanelListaDocumenti)
    EVT_BUTTON(ID_NUOVO, crvPanelDDT::NuovoDocumento)
    EVT_BUTTON(ID_MODIFICA, crvPanelDDT::ModificaDocumento)
    EVT_BUTTON(ID_ELIMINA, crvPanelDDT::EliminaDocumento)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelDDT::VisualizzaDocumento)
    EVT_BUTTON(ID_CREA, crvPanelDDT::CreaFatturaDaDDT)
    EVT_BUTTON(ID_AGGIUNGI_ALLA_FATTURA, crvPanelDDT::AggiungiDDTDaFatturare)
    EVT_BUTTON(ID_STAMPA, crvPanelDDT::StampaDocumentoSelezionato)
    EVT_BUTTON(ID_STAMPA_LISTA, crvPanelDDT::StampaLista)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelDDT::crvPanelDDT(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente,
                             int modo, const wxString& nomeCliente)
    : crvPanelListaDocumenti(frame, db, modo, "DDT"), m_idCliente(idCliente),
      m_nomeCliente(nomeCliente) {
    ImpostaQuery(Select(), " ORDER BY anno DESC,numero DESC", "ddt");
    for (const char* e : {"Numero", "Anno", "Cliente", "Data", "Totale euro", "Fatturato"})
        AggiungiColonna(e);
    // "Fatturato" opens at the toolkit's width every time.
    MemorizzaLarghezzeFinoA(5);
    ImpostaTitolo("DDT\n" + m_nomeCliente);

    AggiungiFiltroIntero(ID_NUMERO, "Numero", "");
    AggiungiFiltroIntero(ID_ANNO, "Anno", "");
    wxTextCtrl* cliente = AggiungiFiltroTesto(ID_CLIENTE, "Cliente", "");
    AggiungiFiltroTesto(ID_DATA, "Data", "");
    AggiungiFiltroTesto(ID_CODICE_PRODOTTO, "Cod. prodotto", "");
    AggiungiFiltroTesto(ID_DESCRIZIONE_PRODOTTO, "Desc. prodotto", "");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_STAMPA, 22, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    // The spacer sets the two invoicing buttons apart. They exist in these modes alone, as does
    // the grid they work on.
    if (IsModoFatturazione()) {
        AggiungiSpaziatore();
        AggiungiPulsante(ID_AGGIUNGI_ALLA_FATTURA, 31, false);
        AggiungiPulsante(ID_CREA, 32, false);
    }
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
    ColonneDDT(Griglia());

    if (IsModoFatturazione()) {
        wxStaticText* titolo =
            new wxStaticText(this, wxID_ANY, "Crea fattura da", wxDefaultPosition, wxDefaultSize,
                             wxALIGN_CENTRE_HORIZONTAL);
        wxFont f = titolo->GetFont();
        f.SetWeight(wxFONTWEIGHT_BOLD);
        f.SetPointSize(15);
        titolo->SetFont(f);
        m_daFatturare = new vardoGrigliaSelezione(this, wxID_ANY);
        m_daFatturare->SetDefaultCellBackgroundColour(crvColoreCampi());
        m_daFatturare->SetLabelBackgroundColour(crvColoreSfondo());
        m_daFatturare->SetLabelTextColour(*wxBLACK);
        // Six columns, C_NUMERO to C_FATTURATO. The note's id has no column here, which is why the
        // invoice later finds its notes by number and year.
        m_daFatturare->CreateGrid(0, C_FATTURATO + 1, wxGrid::wxGridSelectCells);
        // The labels are copied from the upper grid, so its columns must be in place by now.
        for (int c = C_NUMERO; c <= C_FATTURATO; ++c)
            m_daFatturare->SetColLabelValue(c, Griglia()->GetColLabelValue(c));
        ColonneDDT(m_daFatturare);
        // The two grids share the left column's height equally. A grid asks for the
        // height of all its rows: left to that, the longer list would take the column
        // and leave the other none. Both ask for the same room for a few rows instead.
        for (vardoGrigliaSelezione* g : {Griglia(), m_daFatturare})
            g->SetMinSize(
                wxSize(wxDefaultCoord, g->GetColLabelSize() + 3 * g->GetDefaultRowSize()));
        // The second grid joins the sizer that already holds the first. The title has proportion 0
        // and keeps its own height, while the grid has proportion 1 and takes part in sharing the
        // rest.
        if (wxSizer* colonna = Griglia()->GetContainingSizer()) {
            colonna->Add(titolo, 0, wxEXPAND | wxALL, 7);
            colonna->Add(m_daFatturare, 1, wxEXPAND | wxALL, 10);
        }
    }
    // The list is tied to one customer by id in this mode, so the name field is locked and takes
    // the panel's background colour to show it.
    if (modo == MODO_LISTA_CLIENTE) {
        cliente->SetEditable(false);
        cliente->SetBackgroundColour(crvColoreSfondo());
    }
    Layout();
}

bool crvPanelDDT::IsModoFatturazione() const {
    return m_modo == MODO_SCELTA_FATTURE || m_modo == MODO_SCELTA_FVS;
}

crvComposizioneQuery crvPanelDDT::Query() {
    crvComposizioneQuery q(Select());
    // Joins each note to its customer. Without it every note would appear once for each customer;
    // with it, a note whose customer no longer exists is not listed.
    q.AggiungiClausola(" (clienti.id = ddt.id_cliente)");
    // What the user types is matched anywhere, "%" and "_" keeping their meaning; the
    // date is compared with its stored day/month/year text.
    auto Contiene = [&](const wxString& clausola, const wxString& valore) {
        // An empty field adds no condition at all. A typed "1" in the number field finds 1, 10 and
        // 21 alike, and the text is bound as a parameter, so a quote in it cannot break the
        // statement.
        if (!valore.empty())
            q.AggiungiClausola(clausola, {valore});
    };
    Contiene(" (ddt.numero LIKE '%' || ? || '%')", TestoFiltro(ID_NUMERO));
    Contiene(" (ddt.anno LIKE '%' || ? || '%')", TestoFiltro(ID_ANNO));
    // For a single customer the name is ignored and the id condition further down does the work,
    // which also keeps customers with the same name apart.
    if (m_modo != MODO_LISTA_CLIENTE)
        Contiene(" (clienti.ragione_sociale LIKE '%' || ? || '%')", TestoFiltro(ID_CLIENTE));
    Contiene(" (ddt.data LIKE '%' || ? || '%')", TestoFiltro(ID_DATA));
    q.AggiungiRigaCorrispondente("righe_ddt", "id_ddt", "ddt.id", TestoFiltro(ID_CODICE_PRODOTTO),
                                 TestoFiltro(ID_DESCRIZIONE_PRODOTTO));
    if (m_modo == MODO_LISTA_CLIENTE)
        q.AggiungiClausola(" (clienti.id = ?)", {crvNumeri::LeggiIntero(m_idCliente)});
    // The id settles the order of notes that share number and year, so they do not change places
    // between refreshes.
    q.Ordina(" ORDER BY anno DESC,numero DESC,ddt.id DESC");
    return q;
}

// The id is read from the table behind the grid, as the grid has no column for it. An empty text
// means that no row is current, and callers must test for it before using the id.
wxString crvPanelDDT::IdSelezionato() const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : Tabella()->Testo(r, C_ID);
}

void crvPanelDDT::NuovoDocumento(wxCommandEvent&) {
    // "-1" stands for a note not stored yet. From a customer's list the customer goes along to the
    // editor; from the other modes the name and id are left empty.
    if (m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "-1", false, m_idCliente,
                                                       m_nomeCliente);
    else
        m_framePrincipale->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "-1", true, "", "");
}

// Makes the same choice by mode as NuovoDocumento, but with the id of a stored note.
void crvPanelDDT::ModificaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    if (m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ApriPanelOperazioniDDTDaDDT(MODO_MODIFICA, id, false, m_idCliente,
                                                       m_nomeCliente);
    else
        m_framePrincipale->ApriPanelOperazioniDDTDaDDT(MODO_MODIFICA, id, true, "", "");
}

void crvPanelDDT::VisualizzaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    // Passes no customer in any mode, unlike the new and change handlers.
    if (!id.empty())
        m_framePrincipale->ApriPanelOperazioniDDTDaDDT(MODO_VISUALIZZA, id, false, "", "");
}

void crvPanelDDT::EliminaDocumento(wxCommandEvent&) {
    wxString id = IdSelezionato();
    if (id.empty())
        return;
    // The stock is not given back; an invoice made from the note keeps its reference.
    crvPanelListaDocumenti::EliminaDocumento(
        "Sei sicuro di voler eliminare il DDT selezionata?", crvNumeri::LeggiIntero(id),
        {{"DELETE FROM ddt WHERE (ddt.id = ?);", {}, "Errore durante l'eliminazione del DDT: "},
         {"DELETE FROM righe_ddt WHERE (righe_ddt.id_ddt = ?);",
          {},
          "Errore durante l'eliminazione delle righe del DDT: "}});
}

void crvPanelDDT::StampaDocumentoSelezionato(wxCommandEvent&) {
    wxString id = IdSelezionato();
    // Printing goes through the note's editor class, created in view mode for the stored id, so
    // the panel needs no print layout of its own for a single note.
    if (!id.empty())
        StampaConEditoreNascosto<crvPanelOperazioniDDT>(MODO_VISUALIZZA, m_db, id, false, "", "",
                                                        false);
}

void crvPanelDDT::StampaLista(wxCommandEvent&) {
    // Can be null, and then nothing is printed. The printout is given this grid and not the one on
    // screen.
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    if (!griglia)
        return;
    crvPrintoutListaDDT printout("Printout Lista DDT", this, griglia);
    crvStampante::Stampa(this, printout);
}

void crvPanelDDT::AggiungiDDTDaFatturare(wxCommandEvent&) {
    int r = RigaCorrente();
    // The lower grid exists in the invoicing modes alone, so the pointer is tested as well as the
    // row.
    if (!m_daFatturare || r < 0)
        return;
    m_daFatturare->AppendRows(1);
    // Taken after the append: with two rows already there the count is now 3 and the new row has
    // index 2. Nothing is written to the database at this point.
    int nuova = m_daFatturare->GetNumberRows() - 1;
    for (int c = C_NUMERO; c <= C_TOTALE; ++c)
        m_daFatturare->SetCellValue(nuova, c, Tabella()->Testo(r, c));
}

void crvPanelDDT::CreaFatturaDaDDT(wxCommandEvent&) {
    if (!m_daFatturare || m_daFatturare->GetNumberRows() == 0)
        return;
    std::vector<crvFatturaDaDDT::DDTScelto> scelti;
    // The order of the rows matters: the first note supplies the invoice's customer, and the
    // reference names the notes in this same order. Number, year and date are passed as the grid's
    // text.
    for (int r = 0; r < m_daFatturare->GetNumberRows(); ++r)
        scelti.push_back({m_daFatturare->GetCellValue(r, C_NUMERO),
                          m_daFatturare->GetCellValue(r, C_ANNO),
                          m_daFatturare->GetCellValue(r, C_DATA)});
    crvFatturaDaDDT::Risultato risultato;
    crvFatturaDaDDT::Documento documento =
        m_modo == MODO_SCELTA_FVS ? crvFatturaDaDDT::FVS : crvFatturaDaDDT::FATTURA;
    // Crea has already shown its own message on failure, so the handler just leaves. The chosen
    // notes stay in the lower grid and the user can try again.
    if (!crvFatturaDaDDT::Crea(*m_db, documento, scelti, risultato))
        return;
    // The invoiced notes are no longer on offer, so a second press cannot invoice
    // their goods again; the list shows their new mark.
    m_daFatturare->DeleteRows(0, m_daFatturare->GetNumberRows());
    Aggiorna();
    wxMessageBox(wxString::Format("Creata la fattura %ld/%ld", risultato.numero, risultato.anno),
                 wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}

// The mode tells which part of the program opened the list, and so which call of the main frame
// closes it. MODO_LISTA_CLIENTE matches none of these branches.
void crvPanelDDT::Ritorna() {
    if (m_modo == MODO_LISTA)
        m_framePrincipale->ChiudiPanelDDTDaPrincipale();
    else if (m_modo == MODO_SCELTA_FATTURE)
        m_framePrincipale->ChiudiPanelDDTDaFatture();
    else if (m_modo == MODO_SCELTA_FVS)
        m_framePrincipale->ChiudiPanelDDTDaFVS();
}
