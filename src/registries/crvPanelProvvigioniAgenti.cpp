/*
 * Shows one agent's commission rows in an editable grid, narrowed by the search fields, and turns
 * the user's edits into database changes. Aggiorna reads the rows into m_righe, which feeds the
 * grid through the callbacks of m_modello. A typed cell goes back into m_righe, then RicalcolaRiga
 * works out the rest of the row and copies it to m_modifiche. That map outlives reloads and is
 * stored in one transaction by Salva, while insertions and deletions run their own transaction at
 * once. The frame's m_modificato flag tells Chiudi whether to ask before leaving.
 */
#include "registries/crvPanelProvvigioniAgenti.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvPrintoutLista.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvGrigliaModificabile.h"
#include "controls/crvNumeri.h"
#include "controls/crvNumero.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include "registries/crvCalcoloProvvigioni.h"
#include "registries/crvImportazioneProvvigioni.h"
#include "registries/crvPrintoutProvvigioniAgenti.h"
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <vector>

namespace {
// The constructor gives these ids to the controls and the event table at the end of the file
// routes their events by them, so a new control needs an entry in both places.
enum {
    ID_AGGIORNA = 0,
    ID_STAMPA = 1,
    ID_OK = 2,
    ID_ANNULLA = 3,
    ID_ELIMINA = 4,
    ID_NUOVA = 5,
    ID_GRIGLIA = 6,
    ID_CODICE = 7,
    ID_DESCRIZIONE = 8,
    ID_CLIENTE = 9,
    ID_DATA_INIZIO = 10,
    ID_DATA_FINE = 11,
};
// The constructor reads the column widths under this key and the destructor writes them back under
// it.
const char* const CHIAVE = "provvigioni_agenti";
// Only the first seven columns keep their width.
const int COLONNE_CON_LARGHEZZA = 7;
// Serves both as the grid column tested by ControllaData and as the position in the SELECT *
// result read by Aggiorna, so the grid must keep the table's column order.
const int COLONNA_DATA = 1;
wxColour Rosso() {
    return wxColour(255, 100, 100);
}

// The field each column writes; the code is the file's own and is not typed into. A
// typed amount goes in as read: working the row out takes it to the cent.
typedef crvCampoCella<crvRigaProvvigione> Campo;
// Indexed by grid column, and for the amounts by result column too: Aggiorna, RicalcolaRiga and
// ScriviModifiche all walk it from IMPONIBILE to PROVVIGIONE. Moving an entry therefore changes
// what is read, computed and stored, not just what is shown.
const Campo CAMPI[crvPanelProvvigioniAgenti::NUMERO_COLONNE] = {
    Campo(),
    &crvRigaProvvigione::data_contratto,
    &crvRigaProvvigione::cliente,
    &crvRigaProvvigione::descrizione,
    &crvRigaProvvigione::totale_imponibile,
    &crvRigaProvvigione::spese_tecniche,
    &crvRigaProvvigione::sconti_omaggi,
    &crvRigaProvvigione::totale_netto,
    &crvRigaProvvigione::percentuale,
    &crvRigaProvvigione::provvigioni};

// The order must follow CAMPI. The index is not checked, so c has to be between 0 and
// NUMERO_COLONNE - 1.
wxString Intestazione(int c) {
    static const char* const etichette[] = {
        "Cod.",           "Data contratto", "Cliente",      "Descrizione", "Totale imponibile",
        "Spese tecniche", "Sconti/omaggi",  "Totale netto", "Percentuale", "Provvigioni"};
    return etichette[c];
}
} // namespace

// The frame's flag is copied before anything here can change it; Salva and Chiudi put that value
// back on leaving, so changes pending elsewhere in the frame are still known.
crvPanelProvvigioniAgenti::crvPanelProvvigioniAgenti(crvFramePrincipale* frame, crvDatabase* db,
                                                     const wxString& idAgente,
                                                     const wxString& nomeAgente)
    : wxPanel(frame, wxID_ANY), m_framePrincipale(frame), m_db(db), m_idAgente(idAgente),
      m_modificatoIniziale(frame->m_modificato) {
    SetBackgroundColour(crvColoreSfondo());

    m_griglia = new crvGrigliaModificabile(this, ID_GRIGLIA);
    m_griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_griglia->SetLabelBackgroundColour(crvColoreSfondo());
    m_griglia->SetLabelTextColour(*wxBLACK);
    // The cell texts have no second copy: both callbacks work on m_righe of this panel, so a
    // change made to a record shows at the next repaint.
    m_modello = std::make_shared<crvTabellaRigheDocumento::Modello>();
    m_modello->testo = [this](size_t riga, int colonna) { return TestoCella(riga, colonna); };
    m_modello->scrivi = [this](size_t riga, int colonna, const wxString& valore) {
        if (riga >= m_righe.size() || colonna < 0 || colonna >= NUMERO_COLONNE)
            return;
        // The position is noted together with whether the record really changed, because the
        // grid's changed event arrives after this write and RicalcolaRiga can no longer compare
        // the old value with the new one.
        m_scritta = {static_cast<long>(riga), colonna, valore, true};
        m_scritta.cambiata = CAMPI[colonna].Scrivi(m_righe[riga], valore);
    };
    m_tabella = new crvTabellaRigheDocumento(NUMERO_COLONNE, m_modello);
    // Passing true makes the grid the owner of the table, so m_tabella is a plain pointer that
    // must not be deleted here.
    m_griglia->SetTable(m_tabella, true, wxGrid::wxGridSelectCells);
    for (int c = 0; c < NUMERO_COLONNE; ++c)
        m_griglia->SetColLabelValue(c, Intestazione(c));
    // Every amount with two decimals, the taxable amount too (an older row's "10.0").
    for (int c = crvCalcoloProvvigioni::IMPONIBILE; c <= crvCalcoloProvvigioni::PROVVIGIONE; ++c)
        crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, c,
                                                c == crvCalcoloProvvigioni::PERCENTUALE
                                                    ? crvDisegnoCellaNumerica::QUANTITA
                                                    : 2);
    for (int c = 0; c < COLONNE_CON_LARGHEZZA; ++c)
        m_griglia->SetColSize(c, crvLarghezzeColonne::Leggi(CHIAVE, c));

    wxBoxSizer* principale = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* sinistra = new wxBoxSizer(wxVERTICAL);
    m_titolo =
        new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL);
    crvTestoEtichetta::Imposta(m_titolo, "Provvigioni agente\n" + nomeAgente);
    wxFont font = m_titolo->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    font.SetPointSize(30);
    m_titolo->SetFont(font);
    sinistra->Add(m_titolo, 0, wxEXPAND | wxALL, 10);
    sinistra->Add(m_griglia, 1, wxEXPAND | wxALL, 10);
    m_etichettaTotale = new wxStaticText(this, wxID_ANY, "Totale      0.00", wxDefaultPosition,
                                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    wxFont grassetto = m_etichettaTotale->GetFont();
    grassetto.SetWeight(wxFONTWEIGHT_BOLD);
    m_etichettaTotale->SetFont(grassetto);
    sinistra->Add(m_etichettaTotale, 0, wxEXPAND | wxALL, 10);
    principale->Add(sinistra, 3, wxEXPAND | wxALL, 10);

    wxBoxSizer* pulsanti = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* ricerca = new wxBoxSizer(wxVERTICAL);
    wxStaticText* intestazione = new wxStaticText(this, wxID_ANY, "Ricerca", wxDefaultPosition,
                                                  wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    // The total's label already holds its own copy of the font, so enlarging this one affects the
    // search heading alone.
    grassetto.SetPointSize(16);
    intestazione->SetFont(grassetto);
    ricerca->Add(intestazione, 0, wxEXPAND | wxALL, 10);
    wxFlexGridSizer* campi = new wxFlexGridSizer(2, 5, 5);
    campi->AddGrowableCol(1);
    m_testoCodice = new vardoTestoNumericoIntero(this, ID_CODICE, wxEmptyString);
    m_testoDescrizione = new wxTextCtrl(this, ID_DESCRIZIONE, wxEmptyString);
    m_testoCliente = new wxTextCtrl(this, ID_CLIENTE, wxEmptyString);
    m_testoDataInizio = new vardoTestoData(this, ID_DATA_INIZIO, wxEmptyString);
    m_testoDataFine = new vardoTestoData(this, ID_DATA_FINE, wxEmptyString);
    // Label and control are paired here so that one loop gives all five the same colour and
    // layout; a new filter also needs a clause in Aggiorna and an EVT_TEXT entry.
    const std::pair<const char*, wxTextCtrl*> filtri[] = {{"Codice", m_testoCodice},
                                                          {"Descrizione", m_testoDescrizione},
                                                          {"Cliente", m_testoCliente},
                                                          {"Data inizio", m_testoDataInizio},
                                                          {"Data fine", m_testoDataFine}};
    for (const auto& f : filtri) {
        campi->Add(new wxStaticText(this, wxID_ANY, f.first), 1, wxEXPAND);
        f.second->SetBackgroundColour(crvColoreCampi());
        campi->Add(f.second, 2, wxEXPAND);
    }
    ricerca->Add(campi, 0, wxEXPAND);
    pulsanti->Add(ricerca, 0, wxEXPAND);
    pulsanti->Add(CreaPulsanteImmagine(this, ID_AGGIORNA, 9), 0, wxEXPAND | wxALL, 10);
    pulsanti->Add(CreaPulsanteImmagine(this, ID_STAMPA, 22), 0, wxEXPAND | wxALL, 10);
    pulsanti->Add(CreaPulsanteImmagine(this, ID_NUOVA, 17), 0, wxEXPAND | wxALL, 10);
    m_pulsanteElimina = CreaPulsanteImmagine(this, ID_ELIMINA, 12);
    pulsanti->Add(m_pulsanteElimina, 0, wxEXPAND | wxALL, 10);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(CreaPulsanteImmagine(this, ID_OK, 7), 1, wxEXPAND | wxALL, 10);
    pulsanti->Add(CreaPulsanteImmagine(this, ID_ANNULLA, 8), 1, wxEXPAND | wxALL, 10);
    principale->Add(pulsanti, 0, wxALL, 10);

    Aggiorna();
    const int righe = m_griglia->GetNumberRows();
    m_ultimoId = righe > 0 ? IdRiga(righe - 1) : 0;
    ImportaFatture();
    // The import writes to the database and leaves m_righe alone, so a second load is needed
    // before the total can include the imported rows.
    Aggiorna();
    CalcolaTotale();
    // Opening the panel is not an edit by the user: whatever the loading did to the flag is
    // undone, otherwise Chiudi could ask about changes nobody made.
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    SetSizer(principale);
}

// The grid is a child window, destroyed by the base class after this body has run, so its column
// sizes can still be read here.
crvPanelProvvigioniAgenti::~crvPanelProvvigioniAgenti() {
    for (int c = 0; c < COLONNE_CON_LARGHEZZA; ++c)
        crvLarghezzeColonne::Scrivi(CHIAVE, c, m_griglia->GetColSize(c));
}

wxString crvPanelProvvigioniAgenti::Titolo() const {
    return crvTestoEtichetta::Leggi(m_titolo);
}

wxString crvPanelProvvigioniAgenti::Totale() const {
    return m_etichettaTotale->GetLabel();
}

// Gives 0 for a position outside the loaded rows, so callers can pass a grid row without checking
// it first.
long long crvPanelProvvigioniAgenti::IdRiga(int riga) const {
    return riga >= 0 && size_t(riga) < m_righe.size() ? m_righe[size_t(riga)].id : 0;
}

// Called by the table for each cell it needs. A position outside the rows or columns gives an
// empty text, matching the write callback, which ignores such a position.
wxString crvPanelProvvigioniAgenti::TestoCella(size_t riga, int colonna) const {
    if (riga >= m_righe.size() || colonna < 0 || colonna >= NUMERO_COLONNE)
        return wxString();
    // The code is the record's own; a number with every digit, its column draws it.
    if (colonna == 0)
        return wxString::Format("%lld", m_righe[riga].id);
    return CAMPI[colonna].Testo(m_righe[riga]);
}

// Builds the query from the search fields, reads the rows, lays the unsaved edits over them and
// refills the grid. It does not touch the total, so a caller that may have changed the visible
// rows calls CalcolaTotale afterwards.
void crvPanelProvvigioniAgenti::Aggiorna() {
    crvComposizioneQuery query("SELECT * FROM provvigioni_agenti");
    // The agent's clause is added whatever the filters hold, so no search can bring in another
    // agent's rows.
    query.AggiungiClausola(" (provvigioni_agenti.id_agente = ?)",
                           {crvNumeri::LeggiIntero(m_idAgente)});
    query.AggiungiContiene("provvigioni_agenti.id", m_testoCodice->GetValue());
    query.AggiungiContiene("provvigioni_agenti.descrizione", m_testoDescrizione->GetValue());
    query.AggiungiContiene("provvigioni_agenti.cliente", m_testoCliente->GetValue());
    // A date limits the list once VerificaData accepts it, so a half-typed date leaves the rows as
    // they are. Both limits are inclusive: with 01/03/2024 as start and 31/03/2024 as end,
    // contracts of those two days are listed.
    if (m_testoDataInizio->VerificaData())
        query.AggiungiClausola(" (provvigioni_agenti.data_contratto >= ?)",
                               {m_testoDataInizio->LeggiDataIso()});
    if (m_testoDataFine->VerificaData())
        query.AggiungiClausola(" (provvigioni_agenti.data_contratto <= ?)",
                               {m_testoDataFine->LeggiDataIso()});
    query.Ordina(" ORDER BY data_contratto");

    // Rows are gathered apart from m_righe, which the grid is still drawing from while the query
    // runs.
    std::vector<crvRigaProvvigione> righe;
    bool ok = m_db->Esegui(query.Testo(), query.Parametri(), [&](const crvRigaDb& r) {
        crvRigaProvvigione riga;
        riga.id = r.Intero(0);
        riga.data_contratto = ConvertiDataDaIso(r.TestoEsatto(COLONNA_DATA));
        r.PrendiTestoEsatto(2, riga.cliente);
        r.PrendiTestoEsatto(3, riga.descrizione);
        // The same c picks the field and the result column, which works because CAMPI follows the
        // table's order.
        for (int c = crvCalcoloProvvigioni::IMPONIBILE; c <= crvCalcoloProvvigioni::PROVVIGIONE;
             ++c)
            *CAMPI[c].Numero(riga) = r.Importo(c);
        righe.push_back(std::move(riga));
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura della tabella provvigioni_agenti: ", m_db->UltimoErrore(),
            "Errore db");

    // Holds back repainting until EndBatch, so the grid is not drawn while its rows are being
    // replaced.
    m_griglia->BeginBatch();
    // An edited row replaces the stored one as a whole. The filters ran on the stored values,
    // though: a row stored with customer "Alfa" and changed to "Beta" is still found by searching
    // "Alfa" until it is saved.
    for (crvRigaProvvigione& riga : righe) {
        auto modificata = m_modifiche.find(riga.id);
        if (modificata != m_modifiche.end())
            riga = modificata->second;
    }
    // The records must be in place before the table is refilled, since the new cells take their
    // text from them.
    m_righe = std::move(righe);
    // The old rows go with their colours, the new ones come.
    m_tabella->Riempi(0);
    m_tabella->Riempi(m_righe.size());
    for (int r = 0; r < int(m_righe.size()); ++r) {
        const long long id = IdRiga(r);
        // Cell attributes go away with the old rows, so the code column has to be locked again
        // after each reload.
        m_griglia->SetReadOnly(r, 0);
        if (id > m_ultimoId)
            for (int c = 0; c < NUMERO_COLONNE; ++c)
                m_griglia->SetCellBackgroundColour(r, c, Rosso());
    }
    m_griglia->EndBatch();
    // With an empty list there is no row under the cursor to delete.
    m_pulsanteElimina->Enable(m_griglia->GetNumberRows() > 0);
}

// Works on the database alone; the caller has to reload the grid to see the result.
void crvPanelProvvigioniAgenti::ImportaFatture() {
    crvImportazioneProvvigioni::Importa(*m_db, crvNumeri::LeggiIntero(m_idAgente));
}

// Adds up the rows on screen, so the figure follows the filters: with two visible commissions of
// 10.50 and 4.25 it reads 14.75, whatever the hidden rows hold.
void crvPanelProvvigioniAgenti::CalcolaTotale() {
    // The amounts as the cells show them, as the printout adds them.
    const double totale =
        crvPrintoutLista::SommaImporti(*m_griglia, crvCalcoloProvvigioni::PROVVIGIONE);
    crvTestoEtichetta::Imposta(m_etichettaTotale, "Totale    " + crvNumeri::Formatta2f(totale));
}

// Copies the whole record under its id, replacing an earlier copy. The entry stays when a filter
// hides the row, so Salva stores that edit too.
void crvPanelProvvigioniAgenti::RicordaModifica(int riga) {
    if (riga >= 0 && size_t(riga) < m_righe.size())
        m_modifiche[IdRiga(riga)] = m_righe[size_t(riga)];
}

void crvPanelProvvigioniAgenti::OnAggiorna(wxCommandEvent&) {
    Aggiorna();
    CalcolaTotale();
}

// Runs at each change of a search field's text, so typing a word queries the database once per
// letter.
void crvPanelProvvigioniAgenti::OnFiltro(wxCommandEvent&) {
    Aggiorna();
    CalcolaTotale();
}

// Handles the event sent before the new text reaches the record, where GetString is the typed text
// and a veto leaves the old value in place. For instance 31/02/2024 is no calendar date and is
// refused.
void crvPanelProvvigioniAgenti::ControllaData(wxGridEvent& event) {
    if (event.GetCol() != COLONNA_DATA)
        return;
    // A typing error never blanks the stored date: the cell keeps the one it had.
    wxString testo = event.GetString();
    if (testo.Trim().Trim(false).empty() || !ConvertiDataInIso(testo).empty())
        return;
    vardoCampanello::Suona();
    event.Veto();
}

// Handles the event sent after the write callback has stored the typed value, and brings the row's
// other amounts into line with it.
void crvPanelProvvigioniAgenti::RicalcolaRiga(wxGridEvent& event) {
    const int riga = event.GetRow();
    const int colonna = event.GetCol();
    // Leaving a cell with the same value is no edit: the flag stays as it was and nothing is
    // queued for saving.
    if (!m_scritta.Cambiata(riga, colonna))
        return;
    m_framePrincipale->m_modificato = true;
    if (riga < 0 || size_t(riga) >= m_righe.size())
        return;
    // The row's values as its record holds them. An amount the user empties is 0; one
    // the file holds as NULL counts as 0 but stays empty, so an edit of another cell of
    // the row stores nothing in its place.
    crvRigaProvvigione& record = m_righe[size_t(riga)];
    if (crvCalcoloProvvigioni::IsImporto(colonna) && CAMPI[colonna].Numero(record)->Vuoto())
        *CAMPI[colonna].Numero(record) = 0.0;
    crvCalcoloProvvigioni valori;
    for (int c = crvCalcoloProvvigioni::IMPONIBILE; c <= crvCalcoloProvvigioni::PROVVIGIONE; ++c)
        valori[c] = CAMPI[c].Numero(record)->Valore();
    // Kept for comparison so that only amounts altered by the calculation are written back. If the
    // discounts are NULL they enter as 0; when Ricalcola leaves them at 0 the record keeps its
    // NULL.
    const crvCalcoloProvvigioni prima = valori;
    valori.Ricalcola(colonna);
    for (int c = crvCalcoloProvvigioni::IMPONIBILE; c <= crvCalcoloProvvigioni::PROVVIGIONE; ++c)
        if (valori[c] != prima[c])
            *CAMPI[c].Numero(record) = valori[c];
    // The derived amounts were changed in the record behind the grid's back, so it has to be told
    // to redraw.
    m_griglia->ForceRefresh();
    // Comes after the write-back because the map takes a copy; done earlier, it would save the row
    // without its recalculated amounts.
    RicordaModifica(riga);
    CalcolaTotale();
}

// Takes the code and message m_db holds at the moment of the call, so it belongs right after the
// failed operation.
wxString crvPanelProvvigioniAgenti::TestoErrore(crvSalvataggioDocumento::Azione azione,
                                                const wxString& testo) const {
    // A file held by another program past the busy wait is said in words.
    return crvSalvataggioDocumento::TestoOccupato(azione, testo, m_db->UltimoCodice(),
                                                  m_db->UltimoErrore());
}

// The row is stored at once with today's date, empty texts and zero amounts, and does not pass
// through m_modifiche: leaving with Chiudi keeps it.
void crvPanelProvvigioniAgenti::AggiungiRiga(wxCommandEvent&) {
    m_framePrincipale->m_modificato = true;
    const wxString oggi = ConvertiDataInIso(wxDateTime::Now().Format("%d/%m/%Y"));
    bool ok;
    {
        // The inner block ends the transaction object before the message box opens, so it does not
        // stay alive while the user reads. Conferma is reached only if the insertion succeeded.
        crvTransazione transazione(*m_db);
        // Nothing runs outside the transaction: a row stored without it would be
        // reported as not stored.
        ok = transazione.IsAttiva() &&
             m_db->Esegui("INSERT INTO provvigioni_agenti VALUES(NULL,?,'','',0,0,0,0,0,0,?,-1);",
                          {oggi, crvNumeri::LeggiIntero(m_idAgente)}) &&
             transazione.Conferma();
    }
    if (!ok)
        crvSegnalatoreErrori::Mostra(
            "Errore DB",
            TestoErrore(crvSalvataggioDocumento::Azione::SALVATAGGIO,
                        "Errore durante la scrittura della nuova provvigione: "
                        "INSERT INTO provvigioni_agenti VALUES(NULL,?,'','',0,0,0,0,0,0,?,-1);\n"));
    Aggiorna();
}

// Stores the edits as one unit: the loop stops at the first failed UPDATE and Conferma is then
// skipped. With no edits it confirms an empty transaction and returns true. errore is filled only
// on failure.
bool crvPanelProvvigioniAgenti::ScriviModifiche(wxString& errore) {
    const wxString sql = "UPDATE provvigioni_agenti SET data_contratto=?,cliente=?,descrizione=?,"
                         "totale_imponibile=?,spese_tecniche=?,sconti_omaggi=?,totale_netto=?,"
                         "percentuale=?,provvigioni=? WHERE (provvigioni_agenti.id = ?);";
    crvTransazione transazione(*m_db);
    bool ok = transazione.IsAttiva();
    for (auto it = m_modifiche.begin(); ok && it != m_modifiche.end(); ++it) {
        const crvRigaProvvigione& v = it->second;
        // A typed date is a calendar date (ControllaData); any other text in the cell
        // came from the file and goes back in the form it was read.
        wxString data = ConvertiDataInIso(v.data_contratto);
        if (data.empty())
            data = ConvertiDataMemorizzataInIso(v.data_contratto);
        // The values are bound by position: date, customer, description, the six amounts in grid
        // order and last the id. A change to the SQL text needs the same change here.
        crvDatabase::Parametri parametri = {data, v.cliente, v.descrizione};
        for (int c = crvCalcoloProvvigioni::IMPONIBILE; c <= crvCalcoloProvvigioni::PROVVIGIONE;
             ++c)
            parametri.push_back(CAMPI[c].Numero(v)->Opzionale());
        // Opzionale above passes an empty amount on as empty instead of turning it into 0.
        parametri.push_back(it->first);
        ok = m_db->Esegui(sql, parametri);
    }
    ok = ok && transazione.Conferma();
    if (!ok)
        errore = TestoErrore(crvSalvataggioDocumento::Azione::SALVATAGGIO,
                             "Errore durante l'aggiornamento della provvigione: " + sql + "\n");
    return ok;
}

// Closing the cell editor first sends the grid's changing and changed events, so ControllaData and
// RicalcolaRiga have already run and m_modifiche is complete when it is written.
void crvPanelProvvigioniAgenti::Salva(wxCommandEvent&) {
    // The cell being typed in counts too.
    if (m_griglia->IsCellEditControlEnabled())
        m_griglia->SaveEditControlValue();
    wxString errore;
    if (!ScriviModifiche(errore)) {
        // Nothing was written: the edits stay on screen for another try.
        crvSegnalatoreErrori::Mostra("Errore DB", errore);
        m_framePrincipale->m_modificato = true;
        return;
    }
    // The flag is put back before the panel is closed, and no member is used after the close.
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    m_framePrincipale->ChiudiPanelProvvigioniAgentiDaAgenti();
}

void crvPanelProvvigioniAgenti::Elimina(wxCommandEvent&) {
    m_framePrincipale->m_modificato = true;
    const int riga = m_griglia->GetGridCursorRow();
    // The grid reports a negative row when it has no current cell.
    if (riga < 0 || riga >= m_griglia->GetNumberRows())
        return;
    if (!crvDomandaSiNo::Si("Sei sicuro di voler eliminare la provvigione selezionata?",
                            "Richiesta conferma")) {
        CalcolaTotale();
        return;
    }
    // Read before the deletion because Aggiorna replaces m_righe, after which the same position
    // can hold another record.
    const long long id = IdRiga(riga);
    bool ok;
    {
        crvTransazione transazione(*m_db);
        ok = transazione.IsAttiva() &&
             m_db->Esegui("DELETE FROM provvigioni_agenti WHERE (provvigioni_agenti.id =?);",
                          {id}) &&
             transazione.Conferma();
    }
    // The pending edit goes with its row, otherwise Salva would later send an UPDATE for an id
    // that is gone. If the deletion fails the edit is kept.
    if (ok)
        m_modifiche.erase(id);
    else
        crvSegnalatoreErrori::Mostra(
            "Errore DB", TestoErrore(crvSalvataggioDocumento::Azione::ELIMINAZIONE,
                                     "Errore durante l'eliminazione della provvigione: "));
    Aggiorna();
    CalcolaTotale();
}

// Unsaved edits are dropped simply by not writing m_modifiche; rows already added or deleted stay
// that way. A "no" leaves the panel open with its edits.
void crvPanelProvvigioniAgenti::Chiudi(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        if (!crvDomandaSiNo::Si(
                "Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                "Richiesta conferma"))
            return;
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    m_framePrincipale->ChiudiPanelProvvigioniAgentiDaAgenti();
}

// The printout reads the grid's cells, so the open editor is stored first. What is printed is the
// filtered list, with edits not yet saved.
void crvPanelProvvigioniAgenti::Stampa(wxCommandEvent&) {
    if (m_griglia->IsCellEditControlEnabled())
        m_griglia->SaveEditControlValue();
    crvPrintoutProvvigioniAgenti printout("Printout provvigioni agenti", this, m_griglia);
    crvStampante::Stampa(this, printout, crvStampante::CON_ACCENTO, wxLANDSCAPE);
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelProvvigioniAgenti, wxPanel)
    EVT_BUTTON(ID_AGGIORNA, crvPanelProvvigioniAgenti::OnAggiorna)
    EVT_BUTTON(ID_STAMPA, crvPanelProvvigioniAgenti::Stampa)
    EVT_BUTTON(ID_ANNULLA, crvPanelProvvigioniAgenti::Chiudi)
    EVT_BUTTON(ID_OK, crvPanelProvvigioniAgenti::Salva)
    EVT_BUTTON(ID_ELIMINA, crvPanelProvvigioniAgenti::Elimina)
    EVT_BUTTON(ID_NUOVA, crvPanelProvvigioniAgenti::AggiungiRiga)
    EVT_GRID_CMD_CELL_CHANGING(ID_GRIGLIA, crvPanelProvvigioniAgenti::ControllaData)
    EVT_GRID_CMD_CELL_CHANGED(ID_GRIGLIA, crvPanelProvvigioniAgenti::RicalcolaRiga)
    EVT_TEXT(ID_CODICE, crvPanelProvvigioniAgenti::OnFiltro)
    EVT_TEXT(ID_DESCRIZIONE, crvPanelProvvigioniAgenti::OnFiltro)
    EVT_TEXT(ID_CLIENTE, crvPanelProvvigioniAgenti::OnFiltro)
    EVT_TEXT(ID_DATA_INIZIO, crvPanelProvvigioniAgenti::OnFiltro)
    EVT_TEXT(ID_DATA_FINE, crvPanelProvvigioniAgenti::OnFiltro)
wxEND_EVENT_TABLE()
