/*
 * Shared part of the list screens: a title and a grid on the left, a side column of search fields
 * and buttons on the right. A screen sets its query, columns, sums, filters and buttons, then
 * calls Completa, which gives the table to the grid, lays the panel out and reads the rows a first
 * time. Later reads go through Aggiorna, which joins select, filters and order into one query,
 * loads the table and enables the buttons that need a row. Actions on a row start from
 * RigaCorrente and take its id from column 0.
 */
#include "common/crvPanelLista.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvModi.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvRiferimentiDocumenti.h"
#include "common/crvTabellaQuery.h"
#include "common/crvTitolo.h"
#include "common/crvElementiPanel.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/crvTestoEtichetta.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvSqlImporto.h"
#include "db/crvTransazione.h"
#include "documents/crvSalvataggioDocumento.h"
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
const int BORDO = 10;
// Between the rows of search fields, at ease and where the column is short.
const int SPAZIO_RIGHE = 5;
const int SPAZIO_RIGHE_COMPATTE = 2;
} // namespace

// Makes the widgets without reading anything: the table is still outside the grid, and the side
// column has only the search block. Columns, filters and buttons are added by the calls that
// follow, until Completa.
crvPanelLista::crvPanelLista(crvFramePrincipale* frame, crvDatabase* db, int modo,
                             const wxString& chiaveGriglia)
    : m_framePrincipale(frame), m_db(db), m_modo(modo), m_chiaveGriglia(chiaveGriglia),
      m_spazioRighe(SPAZIO_RIGHE) {
    // Built hidden and shown whole by the main window: a control made in a shown panel
    // is realised and mapped one at a time as it is added.
    Hide();
    Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    SetBackgroundColour(crvColoreSfondo());

    m_griglia = new vardoGrigliaSelezione(this, wxID_ANY);
    m_griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_griglia->SetLabelBackgroundColour(crvColoreSfondo());
    m_griglia->SetLabelTextColour(*wxBLACK);
    m_tabella = new crvTabellaQuery;
    // Another program wrote to the file while the list was read: read it again whole,
    // totals and buttons too.
    m_tabella->AlCambio = [this] { Aggiorna(); };

    m_titolo = new crvTitolo(this, wxEmptyString, 30);

    m_laterale = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxVSCROLL | wxTAB_TRAVERSAL);
    m_laterale->SetBackgroundColour(crvColoreSfondo());
    // Scrolls by 5 pixels up and down and not at all sideways.
    m_laterale->SetScrollRate(0, 5);
    m_sizerLaterale = new wxBoxSizer(wxVERTICAL);

    m_sizerRicerca = new wxBoxSizer(wxVERTICAL);
    wxStaticText* ricerca = new crvTitolo(m_laterale, "Ricerca", 16);
    m_sizerRicerca->Add(ricerca, 0, wxEXPAND | wxALL, BORDO);
    m_grigliaRicerca = new wxFlexGridSizer(2, m_spazioRighe, 5);
    m_grigliaRicerca->AddGrowableCol(1);
    m_sizerRicerca->Add(m_grigliaRicerca, 0, wxEXPAND);
    m_sizerLaterale->Add(m_sizerRicerca, 0, wxEXPAND);
}

crvPanelLista::~crvPanelLista() {
    // The grid is a child window, destroyed by the base class after this body, so its widths can
    // still be read here.
    crvLarghezzeColonne::Salva(*m_griglia, m_chiaveGriglia, m_colonneLarghezzaMemorizzata);
}

void crvPanelLista::ImpostaQuery(const wxString& select, const wxString& ordine,
                                 const wxString& tabella) {
    m_select = select;
    m_ordine = OrdineTotale(ordine, tabella);
    m_tabellaDb = tabella;
}

// Adds the table's id as the last sort key, so that rows equal on the list's own keys come in one
// fixed order. The id follows the direction of the last key: "data DESC" on `fatture` becomes
// "data DESC,fatture.id DESC". An empty order, or one that already ends with the id, comes back as
// it was.
wxString crvPanelLista::OrdineTotale(const wxString& ordine, const wxString& tabella) {
    wxString o = ordine;
    o.Trim();
    // The last word of the last key; when that is a direction, the word before it is the column.
    // From "nome,id DESC" it is first "DESC", then "id", and nothing is added.
    wxString ultima = o.AfterLast(',').AfterLast(' ');
    if (ultima.Upper() == "DESC" || ultima.Upper() == "ASC")
        ultima = o.AfterLast(',').BeforeLast(' ').AfterLast(' ');
    if (o.empty() || ultima == "id" || ultima == tabella + ".id")
        return ordine;
    return o + "," + tabella + ".id" + (o.Upper().EndsWith(" DESC") ? " DESC" : "");
}

// Returns the index to pass to SommaLista. The sums are computed by the next Aggiorna, so one
// added after Completa has no value until the list is read again.
int crvPanelLista::AggiungiSomma(const wxString& colonna, const wxString& negativoSe) {
    // Each row's amount as its cell shows it, to the cent, so the total is their sum.
    m_aggregati.push_back(negativoSe.empty() ? crvSqlImporto::Somma(colonna)
                                             : crvSqlImporto::Somma(colonna, negativoSe));
    return static_cast<int>(m_aggregati.size()) - 1;
}

double crvPanelLista::SommaLista(int i) const {
    return m_tabella->Aggregato(static_cast<size_t>(i));
}

// For work that needs all the rows, since Aggiorna loads the table in blocks: has the rest read
// first, and gives null when that fails, so the caller must check before using the grid.
vardoGrigliaSelezione* crvPanelLista::GrigliaCompleta() {
    return m_tabella->LeggiTutteOSegnala("Errore durante la lettura della tabella " + m_tabellaDb +
                                         ": ")
               ? m_griglia
               : nullptr;
}

// A numeric column is only noted here by its index, the third one added being 2; its drawing is
// set in Completa, once the grid has the table.
void crvPanelLista::AggiungiColonna(const wxString& etichetta, bool numerica) {
    m_tabella->AggiungiColonna(etichetta);
    if (numerica)
        m_colonneNumeriche.push_back(m_tabella->GetNumberCols() - 1);
}

void crvPanelLista::ImpostaTitolo(const wxString& titolo) {
    // A title may carry a party's name as stored ("Cordero & C.").
    crvTestoEtichetta::Imposta(m_titolo, titolo);
}

wxString crvPanelLista::Titolo() const {
    return crvTestoEtichetta::Leggi(m_titolo);
}

void crvPanelLista::MostraErroreInterno(const wxString& classe) {
    crvSegnalatoreErrori::Mostra("Errore DB", "ERRORE INTERNO\n" + classe +
                                                  " e' stato chiamato con parametri inesistenti\n"
                                                  "Contattare il fornitore per risolvere il "
                                                  "problema");
}

wxWindow* crvPanelLista::Laterale() const {
    return m_laterale;
}

// Each change of a text field reads the list again, including a SetValue made by code. A field
// given with an empty column is shown and can be read by TestoFiltro, but ComponiFiltri leaves it
// out of the query.
void crvPanelLista::AggiungiFiltro(const wxString& etichetta, wxWindow* campo,
                                   const wxString& colonna) {
    wxStaticText* testo = new wxStaticText(m_laterale, wxID_ANY, etichetta);
    m_grigliaRicerca->Add(testo, 1, wxEXPAND);
    campo->SetBackgroundColour(crvColoreCampi());
    m_grigliaRicerca->Add(campo, 2, wxEXPAND);
    if (wxTextCtrl* t = dynamic_cast<wxTextCtrl*>(campo))
        t->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Aggiorna(); });
    m_filtri.push_back({campo->GetId(), campo, colonna});
}

// Takes one whole row of the two-column search grid, in place of a caption and its field. Neither
// window is entered among the filters, so the caller must bind its events and use its value.
void crvPanelLista::AggiungiFiltriAffiancati(wxWindow* sinistra, wxWindow* destra) {
    m_grigliaRicerca->Add(sinistra, 1, wxEXPAND);
    m_grigliaRicerca->Add(destra, 2, wxEXPAND);
}

wxTextCtrl* crvPanelLista::AggiungiFiltroTesto(int id, const wxString& etichetta,
                                               const wxString& colonna) {
    wxTextCtrl* campo = new wxTextCtrl(m_laterale, id, wxEmptyString);
    AggiungiFiltro(etichetta, campo, colonna);
    return campo;
}

wxTextCtrl* crvPanelLista::AggiungiFiltroIntero(int id, const wxString& etichetta,
                                                const wxString& colonna) {
    wxTextCtrl* campo = new vardoTestoNumericoIntero(m_laterale, id, wxEmptyString);
    AggiungiFiltro(etichetta, campo, colonna);
    return campo;
}

wxWindow* crvPanelLista::AggiungiPulsanteAggiorna(int id) {
    wxWindow* p = CreaPulsanteImmagine(m_laterale, id, 9);
    m_sizerRicerca->Add(p, 0, wxEXPAND | wxALL, BORDO);
    p->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Aggiorna(); });
    return p;
}

// With `richiedeRiga` the button is enabled by Aggiorna only while the list has rows.
wxWindow* crvPanelLista::AggiungiPulsante(int id, int tipo, bool richiedeRiga) {
    wxWindow* p = CreaPulsanteImmagine(m_laterale, id, tipo);
    m_sizerLaterale->Add(p, 0, wxEXPAND | wxALL, BORDO);
    if (richiedeRiga)
        m_pulsantiRiga.push_back(p);
    return p;
}

void crvPanelLista::AggiungiSpaziatore() {
    m_sizerLaterale->AddStretchSpacer(1);
}

wxWindow* crvPanelLista::AggiungiPulsanteScegli(int id) {
    // The chooser's own action: on a short screen it would end below the column's
    // visible part, to be scrolled to.
    m_sizerFondo = new wxBoxSizer(wxVERTICAL);
    wxWindow* p = CreaPulsanteImmagine(this, id, 14);
    m_sizerFondo->Add(p, 0, wxEXPAND | wxALL, BORDO);
    p->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Scegli(); });
    return p;
}

// Goes below the scrolled column, next to the choose button, only when AggiungiPulsanteScegli was
// called before; otherwise it scrolls with the other buttons.
wxWindow* crvPanelLista::AggiungiPulsanteEsci(int id) {
    wxWindow* p = nullptr;
    if (m_sizerFondo) {
        p = CreaPulsanteImmagine(this, id, 6);
        m_sizerFondo->Add(p, 0, wxEXPAND | wxALL, BORDO);
    } else {
        p = AggiungiPulsante(id, 6, false);
    }
    p->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Esci(); });
    return p;
}

// Called once, after the columns, filters and buttons are added: what it measures and lays out is
// what exists by now.
void crvPanelLista::Completa() {
    // The grid owns the table from here on. Drawing and widths are set after this, because they
    // act on columns the grid has only through its table.
    m_griglia->SetTable(m_tabella, true, wxGrid::wxGridSelectCells);
    for (int c : m_colonneNumeriche)
        crvDisegnoCellaNumerica::ImpostaColonnaIntera(m_griglia, c);
    crvLarghezzeColonne::Applica(*m_griglia, m_chiaveGriglia, m_colonneLarghezzaMemorizzata);

    crvCompletaColonnaLaterale(m_laterale, m_sizerLaterale);
    // Measured while the search fields are still one to a row. Layout compares with this fixed
    // height and not with the current one, so going compact does not change the limit that caused
    // it.
    m_altezzaDistesa = m_sizerLaterale->GetMinSize().y;
    wxBoxSizer* sinistra = new wxBoxSizer(wxVERTICAL);
    sinistra->Add(m_titolo, 0, wxEXPAND | wxALL, BORDO);
    sinistra->Add(m_griglia, 1, wxEXPAND | wxALL, BORDO);
    wxBoxSizer* destra = new wxBoxSizer(wxVERTICAL);
    destra->Add(m_laterale, 1, wxEXPAND);
    if (m_sizerFondo)
        destra->Add(m_sizerFondo, 0, wxEXPAND);
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(sinistra, 3, wxEXPAND | wxALL, BORDO);
    sizer->Add(destra, 0, wxEXPAND | wxALL, BORDO);
    Aggiorna();
    SetSizer(sizer);
}

bool crvPanelLista::Layout() {
    // The buttons stay whole and in view: where the column is too short for them and
    // the search fields one to a row, the fields go two to a row.
    if (m_altezzaDistesa > 0) {
        const int fondo = m_sizerFondo ? m_sizerFondo->GetMinSize().y : 0;
        // With a panel 600 high, 120 of buttons at the bottom and a column of 500, 600 - 20 - 120
        // = 460 is less than 500 and the fields go two to a row.
        DisponiRicerca(GetClientSize().y - 2 * BORDO - fondo < m_altezzaDistesa);
    }
    return wxPanel::Layout();
}

// While the fields are compact the new gap is only remembered, and DisponiRicerca uses it when
// they go back to one per row. The height Layout compares with includes the gap in force when
// Completa ran.
void crvPanelLista::ImpostaSpazioRighe(int pixel) {
    m_spazioRighe = pixel;
    if (!m_ricercaCompatta)
        m_grigliaRicerca->SetVGap(pixel);
}

void crvPanelLista::DisponiRicerca(bool compatta) {
    // Layout comes here at each resize; the fields are moved only when the arrangement really
    // changes.
    if (compatta == m_ricercaCompatta)
        return;
    m_ricercaCompatta = compatta;
    // The fields stand caption, field, caption, field...: the columns regroup them.
    crvVociPerRiga(m_grigliaRicerca, 2, compatta ? 2 : 1);
    m_grigliaRicerca->SetVGap(compatta ? SPAZIO_RIGHE_COMPATTE : m_spazioRighe);
    crvAdattaColonnaLaterale(m_laterale);
}

void crvPanelLista::ComponiFiltri(crvComposizioneQuery& query) {
    for (const Filtro& f : m_filtri)
        if (!f.colonna.empty())
            query.AggiungiContiene(f.colonna, TestoFiltro(f.id));
}

crvComposizioneQuery crvPanelLista::Query() {
    crvComposizioneQuery query(m_select);
    ComponiFiltri(query);
    query.Ordina(m_ordine);
    return query;
}

// Reads the list with the present filters. After a failed read the message carries the query text,
// and the buttons still follow the number of rows the table then has.
void crvPanelLista::Aggiorna() {
    crvComposizioneQuery query = Query();
    bool ok = m_tabella->CaricaABlocchi(*m_db, query, m_aggregati);
    if (!ok)
        crvSegnalatoreErrori::ErroreLettura(*m_db,
                                            "Errore durante la lettura della tabella " +
                                                m_tabellaDb + " (" + query.Testo() + "): ",
                                            "Errore db");
    const bool righe = m_tabella->Righe() > 0;
    for (wxWindow* p : m_pulsantiRiga)
        p->Enable(righe);
}

// The row that actions work on: -1 when the list is empty, the first row when the grid's cursor is
// outside the rows. With 3 rows, a cursor at -1 or at 7 gives 0.
int crvPanelLista::RigaCorrente() const {
    if (m_tabella->Righe() == 0)
        return -1;
    int r = m_griglia->GetGridCursorRow();
    return r >= 0 && r < m_tabella->Righe() ? r : 0;
}

wxString crvPanelLista::TestoCorrente(int colonna) const {
    int r = RigaCorrente();
    return r < 0 ? wxString() : m_tabella->Testo(r, colonna);
}

// False on an empty list or when column 0 is not a number, so the select must have the id as its
// first column.
bool crvPanelLista::IdCorrente(long& id) const {
    return RigaCorrente() >= 0 && TestoCorrente(0).ToLong(&id);
}

// Null when no filter has this id or its field is not a text control; TestoFiltro then gives an
// empty text.
wxTextCtrl* crvPanelLista::CampoFiltro(int id) const {
    for (const Filtro& f : m_filtri)
        if (f.id == id)
            return dynamic_cast<wxTextCtrl*>(f.campo);
    return nullptr;
}

wxString crvPanelLista::TestoFiltro(int id) const {
    wxTextCtrl* t = CampoFiltro(id);
    return t ? t->GetValue() : wxString();
}

// `sql` gets the id of the current row as its only parameter. With `riferimenti` null nothing is
// counted and the question comes at once.
void crvPanelLista::EliminaCorrente(const wxString& domanda, const wxString& sql,
                                    const wxString& prefissoErrore,
                                    const crvRiferimentiDocumenti* riferimenti) {
    if (RigaCorrente() < 0)
        return;
    long long id = 0;
    TestoCorrente(0).ToLongLong(&id);
    // Counted before asking, and again in the deleting transaction in case another
    // workstation stored a document meanwhile. No box while the file's write lock is
    // held: the transaction ends first.
    long long documenti = 0, prodotti = 0;
    wxString errore;
    // A file held by another program is said in words, as the saves say it.
    auto fallito = [&] {
        errore = crvSalvataggioDocumento::TestoOccupato(
            crvSalvataggioDocumento::Azione::ELIMINAZIONE, wxString(), m_db->UltimoCodice(),
            m_db->UltimoErrore());
        return false;
    };
    // False when the count failed; `riferito` tells whether anything refers to it.
    auto conta = [&](bool& riferito) {
        riferito = false;
        if (!riferimenti)
            return true;
        if (!riferimenti->Conta(*m_db, id, documenti, prodotti))
            return fallito();
        riferito = documenti > 0 || prodotti > 0;
        return true;
    };
    // Shows why the deletion cannot go on, if there is a reason, and returns true when it has
    // shown something. The numbers in the message are those of the latest count.
    auto segnala = [&](bool contato, bool riferito) {
        if (!contato)
            crvSegnalatoreErrori::ErroreDb(prefissoErrore, errore);
        else if (riferito)
            wxMessageBox(riferimenti->Messaggio(documenti, prodotti), "Eliminazione non possibile",
                         wxOK | wxICON_EXCLAMATION, nullptr);
        return !contato || riferito;
    };
    bool riferito = false;
    // Counted first: the order of a call's arguments is not fixed.
    const bool contatoPrima = conta(riferito);
    if (segnala(contatoPrima, riferito))
        return;
    if (!crvDomandaSiNo::Si(domanda, "Richiesta conferma"))
        return;
    bool contato = true;
    bool ok = false;
    {
        crvTransazione transazione(*m_db);
        if (!transazione.IsAttiva())
            fallito();
        else if ((contato = conta(riferito)) && !riferito)
            ok = (m_db->Esegui(sql, {id}) && transazione.Conferma()) || fallito();
    }
    // When the count gave nothing to show but `ok` is false, what failed is the opening of the
    // transaction, the delete or the commit.
    if (!segnala(contato, riferito) && !ok)
        crvSegnalatoreErrori::ErroreDb(prefissoErrore, errore);
    // Read again whether or not the row was deleted, so the list shows what the file now holds.
    Aggiorna();
}

void crvPanelLista::Scegli() {
    // Choosing on an empty list does nothing: the editor keeps what it had.
    if (!IsModoScelta() || RigaCorrente() < 0)
        return;
    // The asker receives columns 0 and 1 of the row, so a chooser's select must begin with the id
    // and the text to hand over.
    ConsegnaScelta(TestoCorrente(0), TestoCorrente(1));
    Ritorna();
}

void crvPanelLista::Esci() {
    Ritorna();
}

void crvPanelLista::ApriNuovo(wxCommandEvent&) {
    // There is no row behind a new document, so -1 stands in place of the id.
    ApriEditore(MODO_NUOVO, -1);
}

void crvPanelLista::ApriModifica(wxCommandEvent&) {
    long id = 0;
    // On an empty list there is no id and no editor opens.
    if (IdCorrente(id))
        ApriEditore(MODO_MODIFICA, id);
}

void crvPanelLista::ApriVisualizza(wxCommandEvent&) {
    long id = 0;
    if (IdCorrente(id))
        ApriEditore(MODO_VISUALIZZA, id);
}
