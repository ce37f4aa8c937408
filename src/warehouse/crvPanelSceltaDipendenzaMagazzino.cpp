/*
 * Searches the products and links the chosen one to the edited product as a component. A change in
 * one of the four filters runs the query again, which refills the grid and, in step with it, the
 * list of product ids. Choosing takes the id at the cursor's row, inserts the link in a
 * transaction and has the main frame close the panel; cancelling only closes it. The column widths
 * are applied at construction and saved at destruction under the same key.
 */
#include "warehouse/crvPanelSceltaDipendenzaMagazzino.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvLarghezzeColonne.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
const char* const CHIAVE_GRIGLIA = "scelta_dipendenza_magazzino";
// Entry i is the column searched by m_filtri[i], so the order must match the filter ids and the
// captions in the constructor.
const char* const COLONNE_FILTRI[] = {"magazzino.codice_barre", "magazzino.codice",
                                      "magazzino.descrizione", "fornitori.ragione_sociale"};
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelSceltaDipendenzaMagazzino, wxPanel)
    EVT_TEXT(ID_CODICE_BARRE, crvPanelSceltaDipendenzaMagazzino::OnCerca)
    EVT_TEXT(ID_CODICE, crvPanelSceltaDipendenzaMagazzino::OnCerca)
    EVT_TEXT(ID_DESCRIZIONE, crvPanelSceltaDipendenzaMagazzino::OnCerca)
    EVT_TEXT(ID_FORNITORE, crvPanelSceltaDipendenzaMagazzino::OnCerca)
    EVT_BUTTON(ID_AGGIORNA, crvPanelSceltaDipendenzaMagazzino::OnCerca)
    EVT_BUTTON(ID_SELEZIONA, crvPanelSceltaDipendenzaMagazzino::Scegli)
    EVT_BUTTON(ID_ANNULLA, crvPanelSceltaDipendenzaMagazzino::Chiudi)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelSceltaDipendenzaMagazzino::crvPanelSceltaDipendenzaMagazzino(crvFramePrincipale* frame,
                                                                         crvDatabase* db,
                                                                         const wxString& idProdotto)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_framePrincipale(frame), m_db(db), m_idProdotto(idProdotto) {
    SetBackgroundColour(crvColoreSfondo());
    // Only the first three of the COLONNE entries get a caption here and a value in
    // CercaMagazzino; the others stay empty.
    std::vector<wxString> colonne(COLONNE);
    colonne[0] = "Codice";
    colonne[1] = "Descrizione";
    colonne[2] = "Fornitore";
    m_griglia = crvNuovaGrigliaSelezione(this, colonne);
    crvLarghezzeColonne::Applica(*m_griglia, CHIAVE_GRIGLIA);

    wxStaticText* titolo = crvNuovoTitolo(this, "Magazzino");
    wxScrolledWindow* colonna = crvNuovaColonnaLaterale(this);
    wxStaticText* ricerca = crvNuovoTitolo(colonna, "Ricerca", 16);
    wxFlexGridSizer* filtri = new wxFlexGridSizer(4, 2, 5, 5);
    filtri->AddGrowableCol(1);
    const char* etichette[] = {"Codice barre", "Codice", "Descrizione", "Fornitore"};
    for (int i = 0; i < 4; ++i) {
        filtri->Add(new wxStaticText(colonna, wxID_ANY, etichette[i]), 0, wxEXPAND);
        // The ids run on from ID_CODICE_BARRE, so field i gets id i: the third field, i = 2, is
        // ID_DESCRIZIONE. The event table and Filtro rely on this.
        m_filtri[i] = new wxTextCtrl(colonna, ID_CODICE_BARRE + i, wxEmptyString);
        m_filtri[i]->SetBackgroundColour(crvColoreCampi());
        filtri->Add(m_filtri[i], 0, wxEXPAND);
    }
    wxBoxSizer* interno = new wxBoxSizer(wxVERTICAL);
    interno->Add(ricerca, 0, wxEXPAND | wxALL, 10);
    interno->Add(filtri, 0, wxEXPAND);
    interno->Add(CreaPulsanteImmagine(colonna, ID_AGGIORNA, 9), 0, wxEXPAND | wxALL, 10);
    wxBoxSizer* esterno = new wxBoxSizer(wxVERTICAL);
    esterno->Add(interno, 0, wxEXPAND);
    esterno->AddStretchSpacer(1);
    m_pulsanteSeleziona = CreaPulsanteImmagine(colonna, ID_SELEZIONA, 14);
    esterno->Add(m_pulsanteSeleziona, 0, wxEXPAND | wxALL, 10);
    esterno->Add(CreaPulsanteImmagine(colonna, ID_ANNULLA, 8), 0, wxEXPAND | wxALL, 10);
    crvCompletaColonnaLaterale(colonna, esterno);

    wxBoxSizer* principale = crvDisposizioneTitoloGriglia(titolo, m_griglia, colonna);
    // The first search comes after the grid, the filters and m_pulsanteSeleziona exist, because it
    // reads or changes all of them.
    CercaMagazzino();
    SetSizer(principale);
}

// The grid is a child window and is still alive here: wxWidgets destroys the children in the base
// class destructor, which runs after this body.
crvPanelSceltaDipendenzaMagazzino::~crvPanelSceltaDipendenzaMagazzino() {
    crvLarghezzeColonne::Salva(*m_griglia, CHIAVE_GRIGLIA);
}

// An id outside the four filters, such as that of a button, gives nullptr, so the caller has to
// check.
wxTextCtrl* crvPanelSceltaDipendenzaMagazzino::Filtro(int id) const {
    return id >= ID_CODICE_BARRE && id <= ID_FORNITORE ? m_filtri[id - ID_CODICE_BARRE] : nullptr;
}

// Builds the query from the filters that hold text; with all four empty it lists every product
// that has a supplier. The typed text is bound as a parameter, so a quote in it stays plain text.
// Typing "ab" as description adds magazzino.descrizione LIKE '%' || ? || '%' with "ab" bound,
// which finds "ab" anywhere in the description.
void crvPanelSceltaDipendenzaMagazzino::CercaMagazzino() {
    crvComposizioneQuery query(
        "SELECT magazzino.codice,magazzino.descrizione,fornitori.ragione_sociale,magazzino.id,"
        "magazzino.lotto,magazzino.unita_misura_standard,magazzino.iva_perc FROM "
        "magazzino,fornitori");
    // Products whose supplier is missing are never listed.
    query.AggiungiClausola(" (fornitori.id = magazzino.id_fornitore)");
    // '%' and '_' typed in a filter stand for any text and any character.
    for (int i = 0; i < 4; ++i)
        if (!m_filtri[i]->IsEmpty())
            query.AggiungiClausola(wxString(" (") + COLONNE_FILTRI[i] + " LIKE '%' || ? || '%')",
                                   {m_filtri[i]->GetValue()});
    query.Ordina(" ORDER BY descrizione,lotto,codice");

    // The ids are cleared here and refilled by the callback that collects the rows, one id for
    // each row, so m_idProdotti[r] belongs to grid row r. Sorting or removing rows in the grid
    // alone would make Scegli link the wrong product.
    m_idProdotti.Clear();
    std::vector<std::vector<wxString>> righe;
    const bool riuscita = m_db->Esegui(query.Testo(), query.Parametri(), [&](const crvRigaDb& r) {
        righe.push_back({r.TestoEsatto(0), r.TestoEsatto(1), r.TestoEsatto(2)});
        m_idProdotti.Add(r.TestoEsatto(3));
        return true;
    });
    m_griglia->BeginBatch();
    if (m_griglia->GetNumberRows() > 0)
        m_griglia->DeleteRows(0, m_griglia->GetNumberRows());
    if (!righe.empty())
        m_griglia->AppendRows(int(righe.size()));
    // Three rows give 2 and an empty result gives -1, the value that disables the select button
    // below.
    m_ultimaRiga = int(righe.size()) - 1;
    for (size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 3; ++c)
            m_griglia->SetCellValue(int(r), c, righe[r][c]);
    m_griglia->EndBatch();
    // The error box waits until EndBatch, so the grid can repaint while the box is open.
    if (!riuscita)
        crvSegnalatoreErrori::ErroreLettura(
            *m_db, "Errore durante la lettura della tabella magazzino (" + query.Testo() + "): ",
            "Errore db");
    m_pulsanteSeleziona->Enable(m_ultimaRiga != -1);
}

void crvPanelSceltaDipendenzaMagazzino::Scegli(wxCommandEvent&) {
    const int riga = m_griglia->GetGridCursorRow();
    // With no row under the cursor there is nothing to link.
    if (riga >= 0 && riga < int(m_idProdotti.size())) {
        // The link is stored only if both the insert and the commit succeed; the || skips the
        // commit when the insert has failed.
        crvTransazione transazione(*m_db);
        if (!m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES(NULL,?,?,1);",
                          {crvNumeri::LeggiIntero(m_idProdotto),
                           crvNumeri::LeggiIntero(m_idProdotti[riga])}) ||
            !transazione.Conferma()) {
            // The error text is copied before the rollback, which works on the same database and
            // could replace the last error.
            const wxString errore = m_db->UltimoErrore();
            transazione.Annulla();
            crvSegnalatoreErrori::ErroreDb("Errore durante la scrittura della dipendenza: ",
                                           errore);
        }
    }
    // Reached in all cases: after a stored link, after a failed one whose box has been shown, and
    // with no valid row.
    m_framePrincipale->ChiudiPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino();
}

void crvPanelSceltaDipendenzaMagazzino::Chiudi(wxCommandEvent&) {
    m_framePrincipale->ChiudiPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino();
}
