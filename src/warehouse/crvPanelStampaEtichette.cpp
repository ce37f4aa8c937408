/*
 * Builds the label page around two grids: the queue above, whose rows live in m_coda, and the
 * product search below, whose rows live in m_tabellaMagazzino. A filter change rebuilds the search
 * through CercaMagazzino. Whole labels enter the queue through AggiungiEtichette, while a code
 * typed in an existing row is looked up and the match written over that row by ScriviRiga.
 * Handlers that add, remove or print rows from the buttons first call ChiudiModifica, so text
 * still in a cell editor is not lost. StampaPrezzi hands the queue grid to the printout and has
 * the labels recorded as printed only after the printer step succeeds.
 */
#include "warehouse/crvPanelStampaEtichette.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvGrigliaProdottiCercati.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/crvGrigliaModificabile.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvSqlImporto.h"
#include "warehouse/crvCodaEtichette.h"
#include "warehouse/crvCodiceCercato.h"
#include "warehouse/crvEtichettaPrezzo.h"
#include "warehouse/crvPrintoutStampaPrezzi.h"
#include <wx/msgdlg.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <cmath>
#include <set>

// The constructor reads the queue's widths under this key and the destructor writes them under it,
// so both must use the same one.
const char* const crvPanelStampaEtichette::CHIAVE_ETICHETTE = "stampa_etichette";
const char* const crvPanelStampaEtichette::CHIAVE_MAGAZZINO = "operazioni_scontrini_tab_magazzino";

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelStampaEtichette, wxPanel)
    EVT_TEXT(ID_CODICE_BARRE, crvPanelStampaEtichette::OnFiltroMagazzino)
    EVT_TEXT(ID_CODICE, crvPanelStampaEtichette::OnFiltroMagazzino)
    EVT_TEXT(ID_DESCRIZIONE, crvPanelStampaEtichette::OnFiltroMagazzino)
    EVT_TEXT(ID_FORNITORE, crvPanelStampaEtichette::OnFiltroMagazzino)
    EVT_CHECKBOX(ID_PROD_LISTINO, crvPanelStampaEtichette::OnFiltroMagazzino)
    EVT_CHECKBOX(ID_PROD_NON_LISTINO, crvPanelStampaEtichette::OnFiltroMagazzino)
    EVT_GRID_CMD_CELL_LEFT_DCLICK(ID_GRIGLIA_MAGAZZINO, crvPanelStampaEtichette::AggiungiProdottoDaMagazzino)
    EVT_GRID_CMD_CELL_CHANGED(ID_GRIGLIA_ETICHETTE, crvPanelStampaEtichette::CercaProdottoPerCodice)
    EVT_BUTTON(ID_CHIUDI, crvPanelStampaEtichette::Chiudi)
    EVT_BUTTON(ID_STAMPA, crvPanelStampaEtichette::StampaPrezzi)
    EVT_BUTTON(ID_NON_STAMPATE, crvPanelStampaEtichette::CaricaNonStampate)
    EVT_BUTTON(ID_NUOVA_RIGA, crvPanelStampaEtichette::NuovaRiga)
    EVT_BUTTON(ID_ELIMINA_RIGA, crvPanelStampaEtichette::EliminaRiga)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
    // Search grid columns and the query that fills them, in that order; the columns
    // after the shown ones are read but not shown (lotto orders the rows).
    const char* const SQL_MAGAZZINO =
        "SELECT magazzino.codice_barre,magazzino.codice,magazzino.descrizione,"
        "magazzino.unita_misura_standard,magazzino.quantita_posseduta,magazzino.costo_acquisto,"
        "magazzino.costo_medio,magazzino.prezzo_listino,magazzino.iva_perc,magazzino.peso_lordo,"
        "magazzino.tara,magazzino.peso_netto,magazzino.colli,magazzino.lotto FROM "
        "magazzino,fornitori";
    // AggiungiProdottoDaMagazzino reads the price by this index, so it has to equal the position
    // of prezzo_listino in SQL_MAGAZZINO: 7, counting from 0.
    const int COL_MAGAZZINO_PREZZO = crvGrigliaProdottiCercati::COL_LISTINO;
    // Labels one press of "Non stampate" may queue: enough for fresh stock of tens of
    // thousands of pieces, while a stock typed by mistake (a billion pieces) would
    // make a row per label until memory runs out.
    const int MASSIMO_ETICHETTE = 100000;

    // The stock read as every stored number is: SQLite's own - takes an older file's
    // "2,5" pieces as 2.
    wxString SqlNonStampate() {
        // Columns 0 to 3 are in the order EtichettaDaRiga reads; column 4 is the number of labels
        // wanted. The condition is a difference and not "less than", so a product with 3 pieces
        // and 5 labels printed also comes back, with -2, and CaricaNonStampate drops it.
        return "SELECT magazzino.codice_barre,magazzino.codice,magazzino.descrizione,"
               "magazzino.prezzo_listino,(" +
               crvSqlImporto::Letto("magazzino.quantita_posseduta") + " - " +
               crvSqlImporto::Letto("magazzino.etichette_stampate") + ") FROM magazzino WHERE (" +
               crvSqlImporto::Letto("magazzino.etichette_stampate") +
               " != " + crvSqlImporto::Letto("magazzino.quantita_posseduta") + ");";
    }

    // The column name becomes part of the SQL text, so it must be one of the names fixed in the
    // code. The text typed by the user travels apart, as the parameters that
    // crvCodiceCercato::Parametri makes for this condition.
    wxString SqlPerCodice(const wxString& colonna) {
        return "SELECT magazzino.codice_barre,magazzino.codice,magazzino.descrizione,"
               "magazzino.prezzo_listino FROM magazzino WHERE " +
               crvCodiceCercato::Condizione(colonna);
    }

    // Works on a copy of the window's font: nothing changes on screen until the caller passes the
    // result to SetFont.
    wxFont Grassetto(const wxWindow* w, int punti) {
        wxFont f = w->GetFont();
        f.SetWeight(wxFONTWEIGHT_BOLD);
        f.SetPointSize(punti);
        return f;
    }

    // Sets the grid's defaults, which hold for rows added later too, so new rows need no colouring
    // of their own.
    void ColoraGriglia(wxGrid * griglia) {
        griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
        griglia->SetLabelBackgroundColour(crvColoreSfondo());
        griglia->SetLabelTextColour(*wxBLACK);
    }

    // Reads by position, so a query whose rows come here must select barcode, code, description
    // and price first, in this order. SqlNonStampate and SqlPerCodice both do.
    crvEtichettaPrezzo EtichettaDaRiga(const crvRigaDb& r) {
        return {r.TestoEsatto(0), r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3)};
    }
} // namespace

// Creates the controls and lays them out. Most sit on the notebook page, yet their command and
// grid events still reach the event table above, because such events climb from child to parent.
// CercaMagazzino is not called here, so the first search waits for a filter change or for an
// outside call.
crvPanelStampaEtichette::crvPanelStampaEtichette(crvFramePrincipale* frame, crvDatabase* db)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_framePrincipale(frame), m_db(db) {
    SetBackgroundColour(crvColoreSfondo());
    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);

    wxNotebook* schede = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);
    wxPanel* pagina = new wxPanel(schede, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTAB_TRAVERSAL | wxBORDER_NONE);
    pagina->SetBackgroundColour(crvColoreSfondo());
    wxBoxSizer* verticale = new wxBoxSizer(wxVERTICAL);

    m_titolo = new wxStaticText(pagina, wxID_ANY, "Stampa prezzi", wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL);
    m_titolo->SetFont(Grassetto(m_titolo, 30));
    verticale->Add(m_titolo, 0, wxEXPAND | wxALL, 7);

    // The queue with its row buttons on the right.
    wxBoxSizer* rigaCoda = new wxBoxSizer(wxHORIZONTAL);
    m_grigliaEtichette = new crvGrigliaModificabile(pagina, ID_GRIGLIA_ETICHETTE);
    m_coda = new crvCodaEtichette;
    // With true the grid owns the table and deletes it, so m_coda must not be deleted elsewhere
    // and is valid only as long as the grid. The table goes in before the column labels and
    // formats, which need its columns. Selection is by cell, which is why EliminaRiga has to work
    // out the rows itself.
    m_grigliaEtichette->SetTable(m_coda, true, wxGrid::wxGridSelectCells);
    ColoraGriglia(m_grigliaEtichette);
    m_grigliaEtichette->SetColLabelValue(COL_CODICE_BARRE, "Codice barre");
    m_grigliaEtichette->SetColLabelValue(COL_CODICE, "Codice");
    m_grigliaEtichette->SetColLabelValue(COL_DESCRIZIONE, "Descrizione");
    m_grigliaEtichette->SetColLabelValue(COL_PREZZO, "Prezzo unitario");
    crvDisegnoCellaNumerica::ImpostaColonna(m_grigliaEtichette, COL_PREZZO, 2);
    rigaCoda->Add(m_grigliaEtichette, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* pulsantiRighe = new wxBoxSizer(wxVERTICAL);
    pulsantiRighe->Add(CreaPulsanteImmagine(pagina, ID_NUOVA_RIGA, 24), 0, wxEXPAND | wxALL, 7);
    pulsantiRighe->Add(CreaPulsanteImmagine(pagina, ID_ELIMINA_RIGA, 26), 0, wxEXPAND | wxALL, 7);
    pulsantiRighe->Add(CreaPulsanteImmagine(pagina, ID_NON_STAMPATE, 66), 0, wxEXPAND | wxALL, 7);
    rigaCoda->Add(pulsantiRighe, 0, wxALL, 2);
    verticale->Add(rigaCoda, 1, wxEXPAND | wxALL, 2);

    m_testoMagazzino = new wxStaticText(pagina, wxID_ANY, "Magazzino", wxDefaultPosition,
                                        wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    m_testoMagazzino->SetFont(Grassetto(m_testoMagazzino, 15));
    verticale->Add(m_testoMagazzino, 0, wxEXPAND | wxALL, 7);

    // The search: filters on the left, products on the right.
    wxBoxSizer* boxRicerca = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* rigaRicerca = new wxBoxSizer(wxHORIZONTAL);
    wxFlexGridSizer* filtri = new wxFlexGridSizer(2, 5, 5);
    filtri->AddGrowableCol(1);
    // The field is taken by reference to the member pointer, so the call itself fills
    // m_codiceBarre and the others. Each call adds two items, a caption and a field, which keeps
    // the two-column sizer aligned.
    auto filtro = [&](wxTextCtrl*& campo, int id, const char* etichetta) {
        filtri->Add(new wxStaticText(pagina, wxID_ANY, etichetta), 1, wxEXPAND);
        campo = new wxTextCtrl(pagina, id, wxEmptyString);
        campo->SetBackgroundColour(crvColoreCampi());
        filtri->Add(campo, 2, wxEXPAND);
    };
    filtro(m_codiceBarre, ID_CODICE_BARRE, "Codice barre");
    filtro(m_codice, ID_CODICE, "Codice");
    filtro(m_descrizione, ID_DESCRIZIONE, "Descrizione");
    filtro(m_fornitore, ID_FORNITORE, "Fornitore");
    m_prodListino = new wxCheckBox(pagina, ID_PROD_LISTINO, "Prod. a listino");
    // SetValue sends no checkbox event, so this starts no search. With the other box left clear, a
    // filtered search begins by leaving out the products whose a_magazzino is '0'.
    m_prodListino->SetValue(true);
    m_prodNonListino = new wxCheckBox(pagina, ID_PROD_NON_LISTINO, "Prod. non a listino");
    filtri->Add(m_prodListino, 1, wxEXPAND);
    filtri->Add(m_prodNonListino, 1, wxEXPAND);
    rigaRicerca->Add(filtri, 0, wxEXPAND);

    m_grigliaMagazzino = new vardoGrigliaSelezione(pagina, ID_GRIGLIA_MAGAZZINO);
    ColoraGriglia(m_grigliaMagazzino);
    // The table returned here is what CercaMagazzino refills and what a double click reads back by
    // row and column.
    m_tabellaMagazzino = crvGrigliaProdottiCercati::Imposta(m_grigliaMagazzino);
    rigaRicerca->Add(m_grigliaMagazzino, 1, wxEXPAND | wxALL, 5);
    boxRicerca->Add(rigaRicerca, 1, wxEXPAND);
    verticale->Add(boxRicerca, 1, wxEXPAND | wxALL, 2);

    pagina->SetSizer(verticale);
    schede->AddPage(pagina, "Dettaglio", true);
    principale->Add(schede, 1, wxEXPAND | wxALL, 5);

    // These two buttons are children of the panel and not of the page, so they stay below the
    // notebook.
    wxBoxSizer* rigaPulsanti = new wxBoxSizer(wxHORIZONTAL);
    rigaPulsanti->AddStretchSpacer();
    rigaPulsanti->Add(CreaPulsanteImmagine(this, ID_STAMPA, 22), 0, wxALL, 2);
    rigaPulsanti->AddStretchSpacer();
    rigaPulsanti->Add(CreaPulsanteImmagine(this, ID_CHIUDI, 7), 0, wxALL, 2);
    rigaPulsanti->AddStretchSpacer();
    principale->Add(rigaPulsanti, 0, wxEXPAND | wxALL, 2);

    // Has to follow SetTable, since before it the queue grid has no columns to size.
    crvLarghezzeColonne::Applica(*m_grigliaEtichette, CHIAVE_ETICHETTE);
    crvLarghezzeColonne::Applica(*m_grigliaMagazzino, CHIAVE_MAGAZZINO);
    // Key events do not climb to the parent as command events do, so the event table would not see
    // them: the handler is bound to the grid itself.
    m_grigliaEtichette->Bind(wxEVT_KEY_DOWN, &crvPanelStampaEtichette::GestisciTastoRighe, this);
    SetSizer(principale);
    Layout();
}

// The grid can still be read here, because child windows are destroyed later, by the base class
// destructor.
crvPanelStampaEtichette::~crvPanelStampaEtichette() {
    // The search grid's widths belong to the receipt editor: read here, never written.
    crvLarghezzeColonne::Salva(*m_grigliaEtichette, CHIAVE_ETICHETTE);
}

// Shared by the four text fields and the two check boxes: each character typed runs the search
// again.
void crvPanelStampaEtichette::OnFiltroMagazzino(wxCommandEvent&) {
    CercaMagazzino();
}

// Composes the query from the filters and loads the result into the search grid's table. Typed
// text is handed to AggiungiContiene and reaches the database through query.Parametri(), apart
// from the SQL text.
void crvPanelStampaEtichette::CercaMagazzino() {
    crvComposizioneQuery query(SQL_MAGAZZINO);
    // Products whose supplier row is missing are never listed.
    query.AggiungiClausola(" (fornitori.id = magazzino.id_fornitore)");
    const bool filtrata = !m_codiceBarre->IsEmpty() || !m_codice->IsEmpty() ||
                          !m_descrizione->IsEmpty() || !m_fornitore->IsEmpty();
    // With every field empty the check boxes do not count either.
    if (filtrata) {
        query.AggiungiContiene("magazzino.codice_barre", m_codiceBarre->GetValue());
        query.AggiungiContiene("magazzino.codice", m_codice->GetValue());
        query.AggiungiContiene("magazzino.descrizione", m_descrizione->GetValue());
        query.AggiungiContiene("fornitori.ragione_sociale", m_fornitore->GetValue());
        // The boxes exclude and do not select: a ticked box adds no condition, a clear one removes
        // its value. With both ticked neither value is filtered out. A product whose a_magazzino
        // is NULL fails either comparison, so one clear box is enough to hide it.
        if (!m_prodListino->GetValue())
            query.AggiungiClausola(" (magazzino.a_magazzino != '1')");
        if (!m_prodNonListino->GetValue())
            query.AggiungiClausola(" (magazzino.a_magazzino != '0')");
    }
    query.Ordina(" ORDER BY descrizione,lotto,codice");
    if (!m_tabellaMagazzino->Carica(*m_db, query.Testo(), query.Parametri()))
        crvSegnalatoreErrori::ErroreLettura(
            *m_db, "Errore durante la lettura della tabella magazzino (" + query.Testo() + "): ",
            "Errore db");
}

// Queues one label of the product under the search grid's cursor; the event's own row is not used.
// The range check covers an empty result and a cursor at -1 or past the rows of the latest search.
void crvPanelStampaEtichette::AggiungiProdottoDaMagazzino(wxGridEvent&) {
    const int riga = m_grigliaMagazzino->GetGridCursorRow();
    if (riga < 0 || riga >= m_tabellaMagazzino->Righe())
        return;
    AggiungiEtichette({{{m_tabellaMagazzino->Testo(riga, 0), m_tabellaMagazzino->Testo(riga, 1),
                         m_tabellaMagazzino->Testo(riga, 2),
                         m_tabellaMagazzino->Testo(riga, COL_MAGAZZINO_PREZZO)},
                        1}});
}

// Completes a queue row from the code or barcode just typed. The grid sends this event after
// storing the new value, so GetCellValue already returns it. Changes to description or price are
// left as typed. ScriviRiga writes straight to the table, which sends no cell event, so the lookup
// does not start itself again.
void crvPanelStampaEtichette::CercaProdottoPerCodice(wxGridEvent& event) {
    const int riga = event.GetRow();
    const int colonna = event.GetCol();
    if (colonna != COL_CODICE && colonna != COL_CODICE_BARRE)
        return;
    // The typed text is the whole pattern, as the user's own wildcards too, where no
    // product has it as its code. An emptied cell names no product: the row keeps what
    // its other cells hold.
    const wxString testo = m_grigliaEtichette->GetCellValue(riga, colonna);
    if (testo.empty())
        return;
    const wxString sql = SqlPerCodice(colonna == COL_CODICE ? "codice" : "codice_barre");
    bool trovato = false;
    crvEtichettaPrezzo prodotto;
    const bool ok = m_db->Esegui(sql, crvCodiceCercato::Parametri(testo), [&](const crvRigaDb& r) {
        // With several matches the last one is what the row keeps.
        prodotto = EtichettaDaRiga(r);
        trovato = true;
        return true;
    });
    // On a failed read the row stays as typed, even if a match had already arrived.
    if (!ok) {
        crvSegnalatoreErrori::ErroreLettura(*m_db, "Errore durante la ricerca del prodotto(" + sql +
                                                       "): ");
        return;
    }
    // A match replaces the four cells, so a typed pattern gives way to the product's real code.
    // Without a match the typed text stays, which allows labels written wholly by hand.
    if (trovato)
        ScriviRiga(riga, prodotto);
}

// Collects the products that want labels, then adds them in one go. The counts come from the
// database alone, so labels queued but not yet printed are counted again by a second press.
void crvPanelStampaEtichette::CaricaNonStampate(wxCommandEvent&) {
    std::vector<crvCodaEtichette::Voce> prodotti;
    double totale = 0;
    const bool ok = m_db->Esegui(SqlNonStampate(), {}, [&](const crvRigaDb& r) {
        // Pieces in stock less labels printed; 2.5 pieces still want 3 labels.
        const double mancanti = std::ceil(r.Reale(4));
        // Drops zero and negative counts, which could not be turned into the unsigned count below.
        // With 2.5 pieces and 3 labels printed the query still returns the product, but -0.5
        // rounds up to zero and nothing is queued.
        if (!(mancanti > 0))
            return true;
        // Kept as a double and summed to the last row even past the limit, so the message can give
        // the full number. With 60000 and then 50000 labels, the first product is stored, the
        // second brings the total to 110000 and is not.
        totale += mancanti;
        // Counted before any row is made, so a huge stock never fills the queue.
        if (totale > MASSIMO_ETICHETTE)
            return true;
        prodotti.push_back({EtichettaDaRiga(r), size_t(mancanti)});
        return true;
    });
    // Applies only to a complete read, as after a failure the total is partial. What was stored by
    // then is within MASSIMO_ETICHETTE anyway, since a product is kept only while the running
    // total is.
    if (ok && totale > MASSIMO_ETICHETTE) {
        wxMessageBox(wxString::Format("Le etichette non stampate sono %s, piu' delle %d che si "
                                      "possono aggiungere in una volta.\nNessuna etichetta e' "
                                      "stata aggiunta.",
                                      crvNumeri::FormattaG(totale), MASSIMO_ETICHETTE),
                     "Troppe etichette", wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // The labels read before a failure are kept.
    AggiungiEtichette(prodotti);
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(wxString("Errore durante la lettura della tabella "
                                                "magazzino (") +
                                           SqlNonStampate() + "): ",
                                       m_db->UltimoErrore(), "Errore db");
}

// The batch holds back repainting until the rows are in; BeginBatch and EndBatch must stay paired,
// or the grid stops redrawing.
void crvPanelStampaEtichette::AggiungiEtichette(const std::vector<crvCodaEtichette::Voce>& voci) {
    m_grigliaEtichette->BeginBatch();
    m_coda->Aggiungi(voci);
    m_grigliaEtichette->EndBatch();
}

// The table is changed without the grid knowing, so the row's cells, columns 0 to 3, have to be
// redrawn by hand.
void crvPanelStampaEtichette::ScriviRiga(int riga, const crvEtichettaPrezzo& etichetta) {
    m_coda->Imposta(riga, etichetta);
    m_grigliaEtichette->RefreshBlock(riga, 0, riga, COLONNE_ETICHETTE - 1);
}

// Closing the editor stores its text and can send the cell-changed event at once, so
// CercaProdottoPerCodice may fill the row before this returns. Callers therefore go on with a row
// already completed.
void crvPanelStampaEtichette::ChiudiModifica() {
    if (m_grigliaEtichette->IsCellEditControlEnabled())
        m_grigliaEtichette->DisableCellEditControl();
}

void crvPanelStampaEtichette::NuovaRiga(wxCommandEvent&) {
    ChiudiModifica();
    // The row count is read after this, so its last index is the new row: with 3 rows before, the
    // cursor goes to row 3.
    m_grigliaEtichette->AppendRows(1);
    // The keys go to the new row, as in the documents' grids.
    crvGrigliaModificabile::VaiAllaRiga(*m_grigliaEtichette,
                                        m_grigliaEtichette->GetNumberRows() - 1, true);
}

// Deletes whole rows even where only some of their cells are selected. The editor is closed first,
// while its cell is still in the row it belongs to.
void crvPanelStampaEtichette::EliminaRiga(wxCommandEvent&) {
    ChiudiModifica();
    // The rows touched by the selection, else the cursor's row.
    std::set<int> righe;
    // The set removes duplicates and sorts: blocks over rows 1-3 and 2-4 give 1, 2, 3, 4.
    for (const wxGridBlockCoords& blocco : m_grigliaEtichette->GetSelectedBlocks())
        for (int r = blocco.GetTopRow(); r <= blocco.GetBottomRow(); ++r)
            righe.insert(r);
    const int cursore = m_grigliaEtichette->GetGridCursorRow();
    if (righe.empty() && cursore >= 0)
        righe.insert(cursore);
    const int numero = m_grigliaEtichette->GetNumberRows();
    m_grigliaEtichette->BeginBatch();
    // Goes from the highest row down, because a deletion shifts the rows below it up. Deleting row
    // 1 before row 4 would leave the wanted row at 3. In this order the count taken beforehand
    // also remains a valid limit.
    for (auto it = righe.rbegin(); it != righe.rend(); ++it)
        if (*it >= 0 && *it < numero)
            m_grigliaEtichette->DeleteRows(*it, 1);
    m_grigliaEtichette->EndBatch();
    m_grigliaEtichette->ClearSelection();
}

// Makes Tab in the price column go on to the next row, adding one at the end of the queue, so
// labels can be typed without the mouse. Other keys are skipped, which lets the grid handle them
// as usual.
void crvPanelStampaEtichette::GestisciTastoRighe(wxKeyEvent& event) {
    wxGrid* griglia = m_grigliaEtichette;
    if (event.GetKeyCode() != WXK_TAB || griglia->GetGridCursorCol() != COL_PREZZO) {
        event.Skip();
        return;
    }
    ChiudiModifica();
    const int riga = griglia->GetGridCursorRow();
    // On the last of 3 rows, row 2, a row is appended first so that riga + 1, row 3, exists when
    // the cursor moves there.
    if (riga == griglia->GetNumberRows() - 1)
        griglia->AppendRows(1);
    crvGrigliaModificabile::VaiAllaRiga(*griglia, riga + 1, false);
}

// Closes the editor first, so a price or code still being typed is on the printed label. The same
// printout object prints and then records, so it has to outlive the print call. Nothing here
// empties the queue.
void crvPanelStampaEtichette::StampaPrezzi(wxCommandEvent&) {
    ChiudiModifica();
    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", this, m_grigliaEtichette, m_db);
    // Only labels that went to the printer count as printed.
    if (crvStampante::Stampa(this, printout) == crvStampante::STAMPATA)
        printout.RegistraEtichetteStampate();
}

// Leaves the closing to the main frame; the queue's column widths are saved when the panel is
// destroyed.
void crvPanelStampaEtichette::Chiudi(wxCommandEvent&) {
    m_framePrincipale->ChiudiPanelStampaEtichetteDaPrincipale();
}
