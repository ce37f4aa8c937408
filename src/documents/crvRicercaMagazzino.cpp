#include "documents/crvRicercaMagazzino.h"
#include "controls/crvNumeri.h"
#include "common/crvColori.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>

namespace {
// The grid's eight columns (and a ninth left empty) come first; the product's
// unit, weights, packages and batch follow, kept for the row the product
// becomes.
enum {
    C_CODICE_BARRE,
    C_CODICE,
    C_DESCRIZIONE,
    C_QUANTITA,
    C_IVA,
    C_ACQUISTO,
    C_MEDIO,
    C_LISTINO,
    C_VUOTA,
    C_UNITA,
    C_PESO_LORDO,
    C_TARA,
    C_PESO_NETTO,
    C_COLLI,
    C_LOTTO
};
wxString Select(const crvFormaRicerca& f) {
    // Column 0 of a search without barcodes shows nothing.
    return wxString("SELECT ") + (f.colonnaCodiceBarre ? "magazzino.codice_barre" : "NULL") +
           ",magazzino.codice,magazzino.descrizione,"
           "magazzino.quantita_posseduta,magazzino.iva_perc,magazzino.costo_acquisto," +
           (f.colonnaCostoMedio ? "magazzino.costo_medio" : "NULL") + ",magazzino.prezzo_listino," +
           (f.conListini ? "magazzino.prezzo_listino2,magazzino.prezzo_listino3," : "NULL,") +
           "magazzino.unita_misura_standard,magazzino.peso_lordo,magazzino.tara,"
           "magazzino.peso_netto,magazzino.colli,magazzino.lotto "
           "FROM magazzino,fornitori";
}

crvFormaRicerca ConListini(bool conListini) {
    crvFormaRicerca f;
    f.conListini = conListini;
    return f;
}
} // namespace

crvRicercaMagazzino::crvRicercaMagazzino(wxWindow* pagina, crvDatabase* db, int primoId,
                                         int idGriglia, bool conListini)
    : crvRicercaMagazzino(pagina, db, primoId, idGriglia, ConListini(conListini)) {}

crvRicercaMagazzino::crvRicercaMagazzino(wxWindow* pagina, crvDatabase* db, int primoId,
                                         int idGriglia, const crvFormaRicerca& forma)
    : m_db(db), m_spostamento(forma.conListini ? 1 : 0), m_forma(forma) {
    struct {
        wxTextCtrl** campo;
        const char* didascalia;
    } campi[] = {{&m_testoFiltroCodiceBarre, "Codice barre"},
                 {&m_testoFiltroCodice, "Codice"},
                 {&m_testoFiltroDescrizione, "Descrizione"},
                 {&m_testoFiltroLotto, "Lotto"},
                 {&m_testoFiltroFornitore, "Fornitore"}};
    const int primo = forma.filtroCodiceBarre ? 0 : 1;
    const int numero = 5 - primo;
    m_filtri = new wxFlexGridSizer(numero + (forma.caselleListino ? 1 : 0), 2, 5, 5);
    m_filtri->AddGrowableCol(1);
    for (int i = 0; i < numero; ++i) {
        wxTextCtrl*& campo = *campi[primo + i].campo;
        campo = new wxTextCtrl(pagina, primoId + i, "");
        campo->SetBackgroundColour(crvColoreCampi());
        campo->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Cerca(); });
        m_filtri->Add(new wxStaticText(pagina, wxID_ANY, campi[primo + i].didascalia), 1, wxEXPAND);
        m_filtri->Add(campo, 2, wxEXPAND);
    }
    if (forma.caselleListino) {
        m_casellaProdottiAListino = new wxCheckBox(pagina, primoId + numero, "Prod. a listino");
        m_casellaProdottiNonAListino =
            new wxCheckBox(pagina, primoId + numero + 1, "Prod. non a listino");
        for (wxCheckBox* c : {m_casellaProdottiAListino, m_casellaProdottiNonAListino}) {
            c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Cerca(); });
            m_filtri->Add(c, 1, wxEXPAND);
        }
        m_casellaProdottiAListino->SetValue(true);
        m_casellaProdottiNonAListino->SetValue(false);
    }

    m_griglia = new vardoGrigliaSelezione(pagina, idGriglia);
    m_griglia->SetMinSize(wxSize(200, 200));
    m_griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_griglia->SetLabelBackgroundColour(crvColoreSfondo());
    m_griglia->SetLabelTextColour(*wxBLACK);
    m_tabella = new crvTabellaQuery;
    // Another program changed the warehouse while the results were read.
    m_tabella->AlCambio = [this] { Cerca(); };
    // A column without a heading of its own shows an empty label.
    m_tabella->AggiungiColonna(forma.colonnaCodiceBarre ? "Codice barre" : "");
    for (const char* e : {"Codice", "Descrizione", "Quantita'", "Iva%", "Prezzo d'acquisto"})
        m_tabella->AggiungiColonna(e);
    m_tabella->AggiungiColonna(forma.colonnaCostoMedio ? "Costo medio" : "");
    if (forma.colonnaListino) {
        m_tabella->AggiungiColonna("Prezzo listino");
        if (forma.conListini) {
            m_tabella->AggiungiColonna("Prezzo listino 2");
            m_tabella->AggiungiColonna("Prezzo listino 3");
        } else {
            m_tabella->AggiungiColonna("");
        }
    }
    m_griglia->SetTable(m_tabella, true, wxGrid::wxGridSelectCells);
    // The stock and the VAT rate are drawn as the product list draws them, an older
    // file's "2,5" as 2.50; the costs and the list prices are amounts: two decimals, as
    // every amount cell.
    for (int c : {C_QUANTITA, C_IVA})
        crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, c, crvDisegnoCellaNumerica::QUANTITA);
    for (int c = C_ACQUISTO; c < m_tabella->GetNumberCols(); ++c)
        if (!m_tabella->GetColLabelValue(c).empty())
            crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, c, 2);
    m_griglia->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent&) {
        crvRigaDocumento p;
        if (ProdottoScelto && Prodotto(m_griglia->GetGridCursorRow(), p))
            ProdottoScelto(p);
    });
}

crvRicercaMagazzino::~crvRicercaMagazzino() {
    // The rows grid and its editors can still lose the focus while the editor is
    // taken apart.
    if (m_celle)
        m_celle->Unbind(wxEVT_KILL_FOCUS, &crvRicercaMagazzino::UscitaRighe, this);
    if (m_righe)
        m_righe->Unbind(wxEVT_GRID_EDITOR_CREATED, &crvRicercaMagazzino::EditoreCreato, this);
    for (wxWeakRef<wxWindow>& e : m_editori)
        if (e)
            e->Unbind(wxEVT_KILL_FOCUS, &crvRicercaMagazzino::UscitaEditore, this);
}

void crvRicercaMagazzino::AzzeraAllUscitaDa(wxGrid* righe) {
    m_righe = righe;
    // The cells are drawn and focused on the grid's own window.
    m_celle = righe->GetGridWindow();
    m_celle->Bind(wxEVT_KILL_FOCUS, &crvRicercaMagazzino::UscitaRighe, this);
    // A cell's editor is made the first time it opens, and holds the focus while open.
    righe->Bind(wxEVT_GRID_EDITOR_CREATED, &crvRicercaMagazzino::EditoreCreato, this);
}

void crvRicercaMagazzino::EditoreCreato(wxGridEditorCreatedEvent& event) {
    event.Skip();
    wxWindow* editore = event.GetWindow();
    if (!editore)
        return;
    m_editori.erase(std::remove_if(m_editori.begin(), m_editori.end(),
                                   [](const wxWeakRef<wxWindow>& e) { return !e; }),
                    m_editori.end());
    m_editori.emplace_back(editore);
    editore->Bind(wxEVT_KILL_FOCUS, &crvRicercaMagazzino::UscitaEditore, this);
}

void crvRicercaMagazzino::UscitaRighe(wxFocusEvent& event) {
    // The grid redraws its cursor when its window loses the focus.
    event.Skip();
    if (!NelleRighe(event.GetWindow()))
        AzzeraFiltri();
}

void crvRicercaMagazzino::UscitaEditore(wxFocusEvent& event) {
    // The control's own handling of the lost focus goes on.
    event.Skip();
    // The grid closing an editor hides it first, and the toolkit reports the focus
    // lost to no window; the grid then gives its own window the focus back.
    wxWindow* editore = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!event.GetWindow() && editore && !editore->IsShown())
        return;
    if (NelleRighe(event.GetWindow()))
        return;
    // The grid takes in what the editor holds only after this event, and a code typed
    // there then goes into the code filter: the filters are emptied after that, in
    // the grid's own queue.
    std::weak_ptr<bool> vivo = m_vivo;
    if (m_righe)
        m_righe->CallAfter([this, vivo] {
            if (!vivo.expired())
                AzzeraFiltri();
        });
}

bool crvRicercaMagazzino::NelleRighe(const wxWindow* nuova) const {
    // A new focus that is not known (another program, a box of the toolkit's own, or a
    // click that GTK reports without the window it went to) counts as leaving the rows:
    // only a window of the grid shows that the user stays there.
    return nuova && m_righe && m_righe->IsDescendant(const_cast<wxWindow*>(nuova));
}

void crvRicercaMagazzino::AzzeraFiltri() {
    if (m_griglia->IsBeingDeleted())
        return;
    bool pieni = false;
    for (wxTextCtrl* t : Campi()) {
        pieni = pieni || !t->GetValue().empty();
        t->ChangeValue("");
    }
    // One search for the fields cleared together.
    if (pieni)
        Cerca();
}

std::vector<wxTextCtrl*> crvRicercaMagazzino::Campi() const {
    std::vector<wxTextCtrl*> c = {m_testoFiltroCodice, m_testoFiltroDescrizione,
                                  m_testoFiltroLotto, m_testoFiltroFornitore};
    if (m_testoFiltroCodiceBarre)
        c.insert(c.begin(), m_testoFiltroCodiceBarre);
    return c;
}

void crvRicercaMagazzino::Cerca() {
    crvComposizioneQuery q(Select(m_forma));
    q.AggiungiClausola(" (fornitori.id = magazzino.id_fornitore)");
    struct {
        wxTextCtrl* campo;
        const char* colonna;
    } filtri[] = {{m_testoFiltroCodiceBarre, "magazzino.codice_barre"},
                  {m_testoFiltroCodice, "magazzino.codice"},
                  {m_testoFiltroDescrizione, "magazzino.descrizione"},
                  {m_testoFiltroFornitore, "fornitori.ragione_sociale"},
                  {m_testoFiltroLotto, "magazzino.lotto"}};
    bool filtrato = false;
    for (auto& f : filtri) {
        if (!f.campo)
            continue;
        wxString testo = f.campo->GetValue();
        if (testo.empty())
            continue;
        filtrato = true;
        q.AggiungiContiene(f.colonna, testo);
    }
    bool caselle = m_casellaProdottiAListino && (filtrato || caselleSenzaFiltri);
    if (caselle && !m_casellaProdottiAListino->GetValue())
        q.AggiungiClausola(" (magazzino.a_magazzino != '1')");
    if (caselle && !m_casellaProdottiNonAListino->GetValue())
        q.AggiungiClausola(" (magazzino.a_magazzino != '0')");
    // The id last: the rows are read a screen at a time and blocks must agree.
    q.Ordina(" ORDER BY descrizione,lotto,codice,magazzino.id");
    if (!m_tabella->CaricaABlocchi(*m_db, q))
        crvSegnalatoreErrori::ErroreLettura(
            *m_db,
            "Errore durante la lettura della tabella magazzino (" + q.Testo() + "): ", "Errore db");
    m_griglia->ForceRefresh();
}

bool crvRicercaMagazzino::Prodotto(int riga, crvRigaDocumento& p) const {
    if (riga < 0 || riga >= m_tabella->Righe())
        return false;
    p = crvRigaDocumento();
    // The search holds the product's values as texts; the row takes them as numbers.
    auto Numero = [&](int colonna) {
        const wxString t = m_tabella->Testo(riga, colonna);
        return t.empty() ? crvNumero() : crvNumero(crvNumeri::LeggiReale(t));
    };
    p.codice_barre = m_tabella->Testo(riga, C_CODICE_BARRE);
    p.codice = m_tabella->Testo(riga, C_CODICE);
    p.descrizione = m_tabella->Testo(riga, C_DESCRIZIONE);
    p.quantita = 1.0;
    p.iva_perc = ivaDalProdotto ? Numero(C_IVA) : crvNumero(22.0);
    p.prezzo_unitario = p.totale = Numero(C_LISTINO);
    p.prezzo_listino = Numero(C_LISTINO);
    p.costo_acquisto = Numero(C_ACQUISTO);
    p.costo_medio = Numero(C_MEDIO);
    p.sconto = p.sconto2 = 0.0;
    p.lotto = m_tabella->Testo(riga, C_LOTTO + m_spostamento);
    p.peso_lordo = Numero(C_PESO_LORDO + m_spostamento);
    p.tara = Numero(C_TARA + m_spostamento);
    p.peso_netto = Numero(C_PESO_NETTO + m_spostamento);
    p.colli = Numero(C_COLLI + m_spostamento);
    if (m_spostamento)
        p.prezzo_listino2 = Numero(C_VUOTA);
    p.stato = RIGA_NUOVA;
    return true;
}

wxString crvRicercaMagazzino::Giacenza(int riga) const {
    return m_tabella->Testo(riga, C_QUANTITA);
}

wxString crvRicercaMagazzino::Listino3(int riga) const {
    return m_spostamento ? m_tabella->Testo(riga, C_VUOTA + 1) : wxString();
}

void crvRicercaMagazzino::LeggiLarghezze(const wxString& chiave) {
    crvLarghezzeColonne::Applica(*m_griglia, chiave);
}

void crvRicercaMagazzino::ScriviLarghezze(const wxString& chiave) {
    crvLarghezzeColonne::Salva(*m_griglia, chiave);
}
