/*
 * Runs the warehouse's product list: a grid with totals, a column of search filters with the
 * category tree, and the buttons that open, delete, print or publish. Aggiorna is the centre of
 * it: it gathers the filters from the controls, has the table load the matching products and ends
 * in MostraStato, which brings buttons and totals into line. Filter events, the refresh button, a
 * deletion and a change noticed by the table all lead there. Printing first reads the whole list
 * and holds back reloads until it is over. The other panels are opened through the main frame.
 */
#include "warehouse/crvPanelMagazzino.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "common/crvElementiPanel.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "warehouse/crvCategorieAlbero.h"
#include "warehouse/crvScritturaMagazzino.h"
#include "warehouse/crvTabellaMagazzino.h"
#include "warehouse/crvPrintoutListaMagazzino.h"
#include "warehouse/crvPrintoutListino.h"
#include "warehouse/crvPubblicatoreSito.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
typedef crvPanelMagazzino P;
const char* const CHIAVE_GRIGLIA = "magazzino";

// The font is taken by value, so the caller's own stays as it was; a size of 0 keeps the current
// one.
wxFont Grassetto(wxFont f, int punti = 0) {
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    return f;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelMagazzino, wxPanel)
    EVT_TEXT(P::ID_CODICE_BARRE, crvPanelMagazzino::OnFiltro)
    EVT_TEXT(P::ID_CODICE, crvPanelMagazzino::OnFiltro)
    EVT_TEXT(P::ID_DESCRIZIONE, crvPanelMagazzino::OnFiltro)
    EVT_TEXT(P::ID_FORNITORE, crvPanelMagazzino::OnFiltro)
    // A date field keeps what is typed: a date not complete yet adds no condition.
    EVT_TEXT(P::ID_DATA_INIZIO, crvPanelMagazzino::OnFiltro)
    EVT_TEXT(P::ID_DATA_FINE, crvPanelMagazzino::OnFiltro)
    EVT_CHECKBOX(P::ID_GIACENZE_POSITIVE, crvPanelMagazzino::OnFiltro)
    EVT_CHECKBOX(P::ID_GIACENZE_NEGATIVE, crvPanelMagazzino::OnFiltro)
    EVT_CHECKBOX(P::ID_CATEGORIA_NON_IMPOSTATA, crvPanelMagazzino::OnFiltro)
    EVT_CHECKBOX(P::ID_ORDINA_CATEGORIA, crvPanelMagazzino::OnFiltro)
    EVT_CHECKBOX(P::ID_ORDINA_CODICE, crvPanelMagazzino::OnFiltro)
    EVT_CHECKBOX(P::ID_A_LISTINO, crvPanelMagazzino::OnFiltro)
    EVT_CHECKBOX(P::ID_NON_A_LISTINO, crvPanelMagazzino::OnFiltro)
    EVT_BUTTON(P::ID_MOSTRA_TOTALI, crvPanelMagazzino::MostraTotali)
    EVT_BUTTON(P::ID_NASCONDI_TOTALI, crvPanelMagazzino::NascondiTotali)
    EVT_BUTTON(P::ID_NUOVO, crvPanelMagazzino::ApriNuovo)
    EVT_BUTTON(P::ID_MODIFICA, crvPanelMagazzino::ApriModifica)
    EVT_BUTTON(P::ID_ELIMINA, crvPanelMagazzino::Elimina)
    EVT_BUTTON(P::ID_VISUALIZZA, crvPanelMagazzino::ApriVisualizza)
    EVT_BUTTON(P::ID_VISUALIZZA_LISTA, crvPanelMagazzino::ApriVisualizzaLista)
    EVT_BUTTON(P::ID_AGGIORNA, crvPanelMagazzino::OnAggiorna)
    EVT_BUTTON(P::ID_CARICO_SCARICO, crvPanelMagazzino::ApriCaricoScarico)
    EVT_BUTTON(P::ID_PRODOTTI_DA_ORDINARE, crvPanelMagazzino::ApriProdottiDaOrdinare)
    EVT_BUTTON(P::ID_STAMPA_LISTA, crvPanelMagazzino::StampaInventario)
    EVT_BUTTON(P::ID_STAMPA_LISTINO, crvPanelMagazzino::StampaListino)
    EVT_BUTTON(P::ID_CREA_SITO, crvPanelMagazzino::CreaSitoWeb)
    EVT_BUTTON(P::ID_ESCI, crvPanelMagazzino::Chiudi)
wxEND_EVENT_TABLE()
// clang-format on

crvPanelMagazzino::crvPanelMagazzino(crvFramePrincipale* frame, crvDatabase* db, int modo)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_framePrincipale(frame), m_db(db), m_modo(modo) {
    SetBackgroundColour(crvColoreSfondo());

    // The grid is created before the table so that its colours are ready, but the column formats
    // further down have to wait for SetTable, since they belong to the table's columns.
    m_griglia = new vardoGrigliaSelezione(this, wxID_ANY);
    m_griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_griglia->SetLabelBackgroundColour(crvColoreSfondo());
    m_griglia->SetLabelTextColour(wxColour(0, 0, 0));
    m_tabella = new crvTabellaMagazzino;
    // Another program wrote to the file while the list was read: read it again whole,
    // totals and buttons too.
    m_tabella->AlCambio = [this] {
        // A reload in the middle of a print would change the rows under the printout, which works
        // from this grid. The request is only noted here, and Stampa carries it out afterwards.
        if (m_inStampa)
            m_ricaricaDopoStampa = true;
        else
            Aggiorna();
    };
    // The true hands the table to the grid, which deletes it; m_tabella is a plain pointer for as
    // long as the grid lives, and the panel must not delete it.
    m_griglia->SetTable(m_tabella, true, wxGrid::wxGridSelectCells);
    // The stock and its minimum are quantities, not amounts: their half cent is not rounded
    // up. The costs and the list prices are amounts, with two decimals as on paper, so that
    // the totals under the list are the sums of the cells.
    for (int c = 0; c < m_tabella->GetNumberCols(); ++c)
        if (const int decimali = crvTabellaMagazzino::Decimali(c))
            crvDisegnoCellaNumerica::ImpostaColonna(
                m_griglia, c, decimali, decimali == crvDisegnoCellaNumerica::QUANTITA ? 8 : -1);
    // The widths are filed under the same key with which the destructor saves them, so a change of
    // key must be made for both.
    crvLarghezzeColonne::Applica(*m_griglia, CHIAVE_GRIGLIA);

    wxStaticText* titolo = new wxStaticText(this, wxID_ANY, "Magazzino", wxDefaultPosition,
                                            wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    titolo->SetFont(Grassetto(GetFont(), 30));
    wxBoxSizer* sinistra = new wxBoxSizer(wxVERTICAL);
    sinistra->Add(titolo, 0, wxEXPAND | wxALL, 10);
    sinistra->Add(m_griglia, 1, wxEXPAND | wxALL, 10);

    // Kept as a member because MostraTotali has to lay this row out again whenever its buttons and
    // labels appear or disappear.
    m_rigaTotali = new wxBoxSizer(wxHORIZONTAL);
    m_pulsanti[ID_MOSTRA_TOTALI] = CreaPulsanteImmagine(this, ID_MOSTRA_TOTALI, 53);
    m_pulsanti[ID_NASCONDI_TOTALI] = CreaPulsanteImmagine(this, ID_NASCONDI_TOTALI, 54);
    m_rigaTotali->Add(m_pulsanti[ID_MOSTRA_TOTALI], 1, wxEXPAND | wxALL, 10);
    m_rigaTotali->Add(m_pulsanti[ID_NASCONDI_TOTALI], 1, wxEXPAND | wxALL, 10);
    // Starting texts only: the Aggiorna at the end of the constructor replaces them. The order,
    // taxable amount, total, quantity, is the one MostraStato and TestoTotale go by.
    const char* const totali[] = {"Imponibile      0.00", "Totale      0.00",
                                  "Quantita'      0.00"};
    for (int i = 0; i < 3; ++i) {
        m_totali[i] = new wxStaticText(this, wxID_ANY, totali[i], wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL);
        m_totali[i]->SetFont(Grassetto(GetFont()));
        m_rigaTotali->Add(m_totali[i], 1, wxEXPAND | wxALL, 10);
    }
    sinistra->Add(m_rigaTotali, 0, wxEXPAND | wxALL, 2);
    wxBoxSizer* principale = new wxBoxSizer(wxHORIZONTAL);
    principale->Add(sinistra, 3, wxEXPAND | wxALL, 10);

    // The side column holds the search beside the buttons: one under the other they
    // are taller than a laptop's screen, and the buttons are never to be scrolled to.
    wxScrolledWindow* laterale = crvNuovaColonnaLaterale(this);
    wxBoxSizer* colonna = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* ricerca = new wxBoxSizer(wxVERTICAL);
    wxStaticText* intestazione = new wxStaticText(laterale, wxID_ANY, "Ricerca", wxDefaultPosition,
                                                  wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    intestazione->SetFont(Grassetto(GetFont(), 16));
    ricerca->Add(intestazione, 0, wxEXPAND | wxALL, 10);

    wxFlexGridSizer* filtri = new wxFlexGridSizer(2, 5, 5);
    filtri->AddGrowableCol(1);
    // Puts a label and its field in the two columns of the filter grid; every text and date filter
    // passes through here, so they share the same background.
    auto riga = [&](const wxString& etichetta, wxTextCtrl* campo) {
        filtri->Add(new wxStaticText(laterale, wxID_ANY, etichetta), 0, wxEXPAND);
        campo->SetBackgroundColour(crvColoreCampi());
        filtri->Add(campo, 0, wxEXPAND);
    };
    const char* const etichette[] = {"Codice barre", "Codice", "Descrizione", "Fornitore"};
    // The ids are computed from ID_CODICE_BARRE, so the four constants must be consecutive and in
    // the order of these labels, or the event table would not match the fields. Aggiorna reads
    // m_campi by the same positions, 0 for the barcode up to 3 for the supplier.
    for (int i = 0; i < 4; ++i) {
        m_campi[i] = new wxTextCtrl(laterale, ID_CODICE_BARRE + i, "");
        riga(etichette[i], m_campi[i]);
    }
    m_dataInizio = new vardoTestoData(laterale, ID_DATA_INIZIO, "");
    riga("Data modifica inizio", m_dataInizio);
    m_dataFine = new vardoTestoData(laterale, ID_DATA_FINE, "");
    riga("Data modifica fine", m_dataFine);
    // The pairs are in screen order, and each box is then found by its id, so they can be moved
    // around here without touching Aggiorna.
    const std::pair<int, const char*> caselle[] = {{ID_GIACENZE_POSITIVE, "Giacenze > 0"},
                                                   {ID_GIACENZE_NEGATIVE, "Giacenze < 0"},
                                                   {ID_CATEGORIA_NON_IMPOSTATA, "Cat. non imp."},
                                                   {ID_ORDINA_CATEGORIA, "Ordina x cat."},
                                                   {ID_A_LISTINO, "Prod. a listino"},
                                                   {ID_NON_A_LISTINO, "Prod. non a listino"},
                                                   {ID_ORDINA_CODICE, "Ordina x cod."}};
    for (const auto& c : caselle) {
        m_caselle[c.first] = new wxCheckBox(laterale, c.first, c.second);
        filtri->Add(m_caselle[c.first], 0, wxEXPAND);
    }
    // SetValue sends no checkbox event, so nothing is read yet; the first Aggiorna finds the box
    // ticked and starts with the list-price filter on.
    m_caselle[ID_A_LISTINO]->SetValue(true);
    ricerca->Add(filtri, 0, wxEXPAND);

    m_alberoCategorie = new wxTreeCtrl(laterale, ID_ALBERO, wxDefaultPosition, wxDefaultSize,
                                       wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
    m_itemRadice = m_alberoCategorie->AddRoot("Categorie");
    // The root stands for no category filter, so the panel starts with products of every category.
    // The event table has no entry for the tree: a category chosen here is picked up by the next
    // Aggiorna.
    m_alberoCategorie->SelectItem(m_itemRadice);
    // A failed read is reported but does not stop the constructor: the panel opens with whatever
    // nodes were obtained.
    if (!crvAlberoCategorie::Leggi(*m_db, m_nodiCategorie))
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante l'aggiornamento elenco categorie: ", m_db->UltimoErrore(), "Errore db");
    // Besides drawing the nodes, this fills m_itemCategorie and m_idCategorie, the link between
    // tree items and database ids. Aggiorna needs both to translate the selection, and CreaSitoWeb
    // to build the site's categories.
    crvCategorieAlbero::Riempi(m_alberoCategorie, m_itemRadice, m_nodiCategorie, m_itemCategorie,
                               m_idCategorie);
    // The list receives the categories before its first load, which happens at the end of the
    // constructor.
    m_tabella->Elenco().ImpostaCategorie(m_nodiCategorie);
    // The tree takes the height the search leaves.
    m_alberoCategorie->SetMinSize(wxSize(0, 100));
    ricerca->Add(m_alberoCategorie, 1, wxEXPAND | wxALL, 2);
    m_pulsanti[ID_AGGIORNA] = CreaPulsanteImmagine(laterale, ID_AGGIORNA, 9);
    ricerca->Add(m_pulsanti[ID_AGGIORNA], 0, wxEXPAND | wxALL, 10);
    colonna->Add(ricerca, 0, wxEXPAND);

    // Closer rows than elsewhere: thirteen of them stand in the column's height.
    wxBoxSizer* pulsanti = new wxBoxSizer(wxVERTICAL);
    colonna->Add(pulsanti, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    // Creates a button, files it under its id and stacks it in the column, so the order of the
    // calls is the order on screen. MostraStato looks up the buttons it enables by that id.
    auto pulsante = [&](int id, int tipo) {
        m_pulsanti[id] = CreaPulsanteImmagine(laterale, id, tipo);
        pulsanti->Add(m_pulsanti[id], 0, wxEXPAND | wxALL, 5);
    };
    pulsante(ID_NUOVO, 10);
    pulsante(ID_MODIFICA, 11);
    pulsante(ID_ELIMINA, 12);
    pulsante(ID_VISUALIZZA, 13);
    pulsante(ID_CARICO_SCARICO, 19);
    // The reorder list, the stock view, the two list printouts and the web catalogue
    // belong to the warehouse tools, which bind these buttons.
    pulsante(ID_PRODOTTI_DA_ORDINARE, 20);
    pulsante(ID_STAMPA_LISTA, 34);
    // StampaListino passes on the position of the chosen entry, 0 to 2, and not its text, so the
    // order of these entries must agree with what crvPrintoutListino expects.
    m_sceltaListino = new wxChoice(laterale, wxID_ANY);
    m_sceltaListino->Append("Listino 1");
    m_sceltaListino->Append("Listino 2");
    m_sceltaListino->Append("Listino 3");
    m_sceltaListino->SetSelection(0);
    pulsanti->Add(m_sceltaListino, 0, wxEXPAND | wxALL, 5);
    pulsante(ID_STAMPA_LISTINO, 56);
    pulsante(ID_STAMPA_SITUAZIONE, 70);
    pulsante(ID_VISUALIZZA_LISTA, 46);
    pulsante(ID_CREA_SITO, 62);
    // The chooser modes have "Seleziona" above Esci; no editor takes a product from
    // this list, so the button chooses nothing.
    if (m_modo == MODO_SCELTA_FATTURE || m_modo == MODO_SCELTA_FORNITURE ||
        m_modo == MODO_SCELTA_NOTE_VENDITA) {
        pulsanti->AddStretchSpacer(1);
        pulsante(ID_SCEGLI, 14);
    }
    pulsante(ID_ESCI, 6);
    crvCompletaColonnaLaterale(laterale, colonna);
    principale->Add(laterale, 0, wxEXPAND | wxALL, 10);

    // Together with the loop below this sets the starting state: totals hidden and only the button
    // that shows them visible, as after MostraTotali(false).
    m_pulsanti[ID_NASCONDI_TOTALI]->Hide();
    // The first load can only come here: Aggiorna reads every filter control and the tree, and
    // MostraStato touches the buttons and the totals, so all of them must already exist.
    Aggiorna();
    for (wxStaticText* t : m_totali)
        t->Hide();
    SetSizer(principale);
}

crvPanelMagazzino::~crvPanelMagazzino() {
    // The grid is still alive here, because wxWidgets destroys the child windows later, in the
    // base class destructor.
    crvLarghezzeColonne::Salva(*m_griglia, CHIAVE_GRIGLIA);
}

// The filters are rebuilt from the controls on every call and not kept between calls, so what is
// on screen is what is searched.
void crvPanelMagazzino::Aggiorna() {
    crvFiltriMagazzino f;
    f.codiceBarre = m_campi[0]->GetValue();
    f.codice = m_campi[1]->GetValue();
    f.descrizione = m_campi[2]->GetValue();
    f.fornitore = m_campi[3]->GetValue();
    // Each end of the period is checked by itself: with a valid start and a half-typed end, only
    // the start enters the filter.
    if (m_dataInizio->VerificaData())
        f.dataInizioIso = m_dataInizio->LeggiDataIso();
    if (m_dataFine->VerificaData())
        f.dataFineIso = m_dataFine->LeggiDataIso();
    f.giacenzePositive = m_caselle[ID_GIACENZE_POSITIVE]->GetValue();
    f.giacenzeNegative = m_caselle[ID_GIACENZE_NEGATIVE]->GetValue();
    f.categoriaNonImpostata = m_caselle[ID_CATEGORIA_NON_IMPOSTATA]->GetValue();
    f.ordinaPerCategoria = m_caselle[ID_ORDINA_CATEGORIA]->GetValue();
    f.ordinaPerCodice = m_caselle[ID_ORDINA_CODICE]->GetValue();
    f.aListino = m_caselle[ID_A_LISTINO]->GetValue();
    f.nonAListino = m_caselle[ID_NON_A_LISTINO]->GetValue();
    wxTreeItemId scelto = m_alberoCategorie->GetSelection();
    // With nothing selected, or with the root, categoriaScelta keeps its default and idCategoria
    // is not set.
    if (scelto.IsOk() && scelto != m_itemRadice) {
        f.categoriaScelta = true;
        f.idCategoria = crvCategorieAlbero::IdDi(m_itemCategorie, m_idCategorie, scelto);
    }

    // Carica gives back the query text here, which is used only to make the error message more
    // telling.
    wxString sql;
    if (!m_tabella->Carica(*m_db, f, &sql))
        crvSegnalatoreErrori::ErroreLettura(
            *m_db,
            "Errore durante la lettura della tabella magazzino (" + sql + "): ", "Errore db");
    // Runs after a failed load too, so that buttons and totals follow whatever rows the table now
    // holds.
    MostraStato();
}

void crvPanelMagazzino::MostraStato() {
    // The four buttons that act on an existing product are disabled when the list is empty; the
    // one for a new product stays available.
    const bool righe = m_tabella->GetNumberRows() > 0;
    for (int id : {ID_MODIFICA, ID_ELIMINA, ID_VISUALIZZA, ID_CARICO_SCARICO})
        m_pulsanti[id]->Enable(righe);
    const crvElencoProdotti& e = m_tabella->Elenco();
    // The sums come from the list object and not from the cells of the grid. They are updated even
    // while hidden, so showing them needs no new read.
    crvTestoEtichetta::Imposta(m_totali[0],
                               "Imponibile    " + crvNumeri::Formatta2f(e.TotaleImponibile()));
    crvTestoEtichetta::Imposta(m_totali[1], "Totale    " + crvNumeri::Formatta2f(e.TotaleIvato()));
    crvTestoEtichetta::Imposta(m_totali[2],
                               "Quantita'    " + crvNumeri::FormattaQuantita(e.TotaleQuantita()));
    // The grid is not told of the new contents cell by cell, so it is made to repaint them all.
    m_griglia->ForceRefresh();
}

// The id stays text as the list holds it; callers take an empty string to mean that there is no
// product at that row.
wxString crvPanelMagazzino::IdProdotto(int riga) const {
    return m_tabella->Elenco().IdProdotto(riga);
}

// Positions go from 0 to 2, in the order of the labels; any other gives an empty string instead of
// reading outside the array.
wxString crvPanelMagazzino::TestoTotale(int i) const {
    return i >= 0 && i < 3 ? m_totali[i]->GetLabel() : wxString();
}

// The three labels are always shown and hidden together, so the first one answers for all.
bool crvPanelMagazzino::TotaliVisibili() const {
    return m_totali[0]->IsShown();
}

void crvPanelMagazzino::OnAggiorna(wxCommandEvent&) {
    Aggiorna();
}

// Text fields send their event at every change, so typing "abc" into a filter reads the list three
// times, narrowing it letter by letter.
void crvPanelMagazzino::OnFiltro(wxCommandEvent&) {
    Aggiorna();
}

// The two buttons are opposites: exactly one of them is visible, and it offers the state the
// labels are not in.
void crvPanelMagazzino::MostraTotali(bool mostra) {
    for (wxStaticText* t : m_totali)
        t->Show(mostra);
    m_pulsanti[ID_NASCONDI_TOTALI]->Show(mostra);
    m_pulsanti[ID_MOSTRA_TOTALI]->Show(!mostra);
    // Show alone does not move the neighbours; the row must be laid out again to share its width
    // among what is now visible.
    m_rigaTotali->Layout();
}

void crvPanelMagazzino::MostraTotali(wxCommandEvent&) {
    MostraTotali(true);
}

void crvPanelMagazzino::NascondiTotali(wxCommandEvent&) {
    MostraTotali(false);
}

// The current product is the one at the grid's cursor, not a highlighted block of cells. On false
// the id is left as it was, so callers must test the result before using it.
bool crvPanelMagazzino::ProdottoCorrente(long& id) const {
    wxString testo = IdProdotto(m_griglia->GetGridCursorRow());
    if (testo.empty())
        return false;
    id = crvNumeri::LeggiIntero(testo);
    return true;
}

void crvPanelMagazzino::ApriNuovo(wxCommandEvent&) {
    // A new product has no id yet, so -1 takes its place.
    m_framePrincipale->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_NUOVO, -1);
}

// Like viewing and stock movements, this does nothing when the cursor is on no product; the panel
// that opens receives only the mode and the id, not the values shown in the row.
void crvPanelMagazzino::ApriModifica(wxCommandEvent&) {
    long id = 0;
    if (ProdottoCorrente(id))
        m_framePrincipale->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_MODIFICA, id);
}

void crvPanelMagazzino::ApriVisualizza(wxCommandEvent&) {
    long id = 0;
    if (ProdottoCorrente(id))
        m_framePrincipale->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_VISUALIZZA, id);
}

void crvPanelMagazzino::ApriCaricoScarico(wxCommandEvent&) {
    long id = 0;
    if (ProdottoCorrente(id))
        m_framePrincipale->ApriPanelCaricoScaricoDaMagazzino(id);
}

void crvPanelMagazzino::Elimina(wxCommandEvent&) {
    if (!crvDomandaSiNo::Si("Sei sicuro di voler eliminare il prodotto selezionato?",
                            "Richiesta conferma"))
        return;
    long id = 0;
    if (!ProdottoCorrente(id))
        return;
    // The product and its serial ranges go together or not at all.
    crvScritturaMagazzino scrittura(*m_db, crvSalvataggioDocumento::Azione::ELIMINAZIONE);
    // The && chain stops at the first step that fails: if the product cannot be deleted, the
    // serials are not attempted, and Conferma is reached only when both deletions succeeded.
    scrittura.Passo("DELETE FROM magazzino WHERE (magazzino.id = ?)", {id},
                    "Errore durante l'eliminazione del prodotto: ") &&
        scrittura.Passo("DELETE FROM dettagli_magazzino WHERE "
                        "(dettagli_magazzino.id_prodotto = ?)",
                        {id}, "Errore durante l'eliminazione dei seriali: ") &&
        scrittura.Conferma();
    // The list is read again whatever the outcome, so it shows what the database really holds.
    Aggiorna();
}

void crvPanelMagazzino::ApriProdottiDaOrdinare(wxCommandEvent&) {
    m_framePrincipale->ApriPanelProdottiDaOrdinareDaMagazzino();
}

void crvPanelMagazzino::ApriVisualizzaLista(wxCommandEvent&) {
    m_framePrincipale->ApriPanelVisualizzaListaMagazzinoDaMagazzino();
}

// Hands over the id as text, straight from the list, so it does not go through ProdottoCorrente,
// which converts it to a number.
void crvPanelMagazzino::ApriSeriali(wxCommandEvent&) {
    const wxString id = IdProdotto(m_griglia->GetGridCursorRow());
    if (!id.empty())
        m_framePrincipale->ApriPanelSerialiMagazzinoDaMagazzino(id);
}

// Both printouts call this first and give up on false, so that none is made from a list read only
// in part. It must run before Stampa sets m_inStampa, or a change found while reading would be put
// off instead of reloading at once.
bool crvPanelMagazzino::LeggiTutte() {
    // A change found meanwhile reloads the list (totals and buttons too) before the
    // rows are read again: plan, pages and totals all come from this one reading.
    return m_tabella->Elenco().Lettura().LeggiTutteOSegnala(
        "Errore durante la lettura della tabella magazzino: ");
}

void crvPanelMagazzino::Stampa(wxPrintout& printout) {
    // The flag covers exactly the time of the print call. However many changes are noticed
    // meanwhile, they lead to a single Aggiorna afterwards.
    m_inStampa = true;
    crvStampante::Stampa(this, printout);
    m_inStampa = false;
    if (m_ricaricaDopoStampa) {
        // The request is cleared before reloading, so it cannot trigger a second reload after the
        // next print.
        m_ricaricaDopoStampa = false;
        Aggiorna();
    }
}

void crvPanelMagazzino::StampaInventario(wxCommandEvent&) {
    if (!LeggiTutte())
        return;
    // The box tells the printout whether the rows are ordered by category. It agrees with the rows
    // loaded, because each click on it runs Aggiorna.
    crvPrintoutListaMagazzino printout("Printout Lista Magazzino", this, m_griglia,
                                       m_caselle[ID_ORDINA_CATEGORIA]->GetValue());
    Stampa(printout);
}

void crvPanelMagazzino::StampaListino(wxCommandEvent&) {
    if (!LeggiTutte())
        return;
    // Same path as the inventory, with the chosen price list added: "Listino 2", for example, is
    // passed as 1.
    crvPrintoutListino printout("Printout Lista Magazzino", this, m_griglia,
                                m_caselle[ID_ORDINA_CATEGORIA]->GetValue(),
                                m_sceltaListino->GetSelection());
    Stampa(printout);
}

void crvPanelMagazzino::Chiudi(wxCommandEvent&) {
    if (m_modo == MODO_LISTA)
        m_framePrincipale->ChiudiPanelMagazzinoDaPrincipale();
}

// The categories come from the tree as filled when the panel was built, starting at the root. The
// search filters and the selected category are not passed on, so they do not narrow what is
// published.
void crvPanelMagazzino::CreaSitoWeb(wxCommandEvent&) {
    crvPubblicatoreSito::Pubblica(
        *m_db, crvPubblicatoreSito::CategorieDaAlbero(m_alberoCategorie, m_itemRadice,
                                                      m_itemCategorie, m_idCategorie));
}
