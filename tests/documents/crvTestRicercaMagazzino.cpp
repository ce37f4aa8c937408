/*
 * Checks the warehouse search embedded in a document editor, and plays a user moving through a
 * rows grid. The product helpers fill the database first; the two checks then type into the
 * filters and compare the set of codes left in the result grid. The grid user sends focus events
 * itself and remembers which window holds the focus, so its methods depend on one another: Tab
 * works on the editor that Scrivi left open.
 */
#include "documents/crvTestRicercaMagazzino.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "documents/crvRicercaMagazzino.h"
#include "support/crvTestEventi.h"
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <set>

namespace {
// Reads column 1, which must hold the code. A set makes the comparisons independent of the grid's
// sort order, but a product listed twice counts as one.
std::set<wxString> Codici(crvRicercaMagazzino& r) {
    std::set<wxString> c;
    for (int i = 0; i < r.Griglia()->GetNumberRows(); ++i)
        c.insert(r.Griglia()->GetCellValue(i, 1));
    return c;
}

void Spunta(wxCheckBox* c, bool valore) {
    c->SetValue(valore);
    // SetValue changes the box without sending an event, so the one a click would cause is built
    // and processed here; otherwise the search would not react.
    wxCommandEvent ev(wxEVT_CHECKBOX, c->GetId());
    ev.SetEventObject(c);
    ev.SetInt(valore);
    c->GetEventHandler()->ProcessEvent(ev);
}
} // namespace

void ProdottiAListinoEFuori(crvDatabase& db) {
    // The value is written into the SQL text and not bound, so that NULL reaches the column as a
    // real NULL; the loop gives '1' to DENTRO, '0' to FUORI and NULL to NULLO.
    for (const char* v : {"'1'", "'0'", "NULL"}) {
        wxString codice = wxString(v) == "'1'" ? "DENTRO" : wxString(v) == "'0'" ? "FUORI" : "NULLO";
        EXPECT_TRUE(db.Esegui(wxString("INSERT INTO magazzino(id_fornitore,codice,descrizione,"
                                       "quantita_posseduta,a_magazzino) VALUES(1,?,?,5,") +
                                  v + ")",
                              {codice, "Prodotto " + codice}))
            << db.UltimoErrore();
    }
}

void VerificaCaselleSoloConFiltro(crvRicercaMagazzino& r) {
    const std::set<wxString> tutti = {"DENTRO", "FUORI", "NULLO"};
    wxTextCtrl* codice = r.m_testoFiltroCodice;
    // The steps below build on this starting state: the first box on and the second off.
    ASSERT_TRUE(r.m_casellaProdottiAListino->GetValue());
    ASSERT_FALSE(r.m_casellaProdottiNonAListino->GetValue());
    // All three codes contain "O", so the text itself excludes nothing and any product missing is
    // missing because of the boxes.
    crvTest::Digita(codice, "O");
    EXPECT_EQ(Codici(r), std::set<wxString>{"DENTRO"}) << "a filter text: the boxes restrict";
    crvTest::PremiTasto(codice, WXK_BACK);
    EXPECT_EQ(Codici(r), tutti) << "every field empty: the boxes restrict nothing";

    Spunta(r.m_casellaProdottiAListino, false);
    EXPECT_EQ(Codici(r), tutti);
    crvTest::Digita(codice, "O");
    EXPECT_TRUE(Codici(r).empty()) << "both boxes off: neither '1' nor '0'";
    // NULLO stays out here too, since a missing value is not '0'; it returns only when both boxes
    // are on.
    Spunta(r.m_casellaProdottiNonAListino, true);
    EXPECT_EQ(Codici(r), std::set<wxString>{"FUORI"});
    Spunta(r.m_casellaProdottiAListino, true);
    EXPECT_EQ(Codici(r), tutti) << "both boxes on: no condition";
    crvTest::PremiTasto(codice, WXK_BACK);
    Spunta(r.m_casellaProdottiAListino, false);
    Spunta(r.m_casellaProdottiNonAListino, false);
    EXPECT_EQ(Codici(r), tutti);
}

void ProdottiDaFiltrare(crvDatabase& db) {
    // Supplier 2 is added before the product that refers to it; supplier 1 must already be there.
    EXPECT_TRUE(db.Esegui("INSERT INTO fornitori(id,ragione_sociale) VALUES(2,'Altro fornitore')"));
    EXPECT_TRUE(db.Esegui(
        "INSERT INTO magazzino(id_fornitore,codice_barre,codice,descrizione,lotto,"
        "quantita_posseduta,a_magazzino) VALUES(1,'800111','BU1','Bullone','L1',5,'1'),"
        "(2,'800222','VI2','Vite','L2',7,'1')"))
        << db.UltimoErrore();
}

void VerificaRicercaSenzaCodiceBarre(wxWindow* editore, crvRicercaMagazzino& r, int primoId,
                                     int idGriglia, const std::vector<wxString>& colonne) {
    EXPECT_EQ(r.m_testoFiltroCodiceBarre, nullptr);
    // The captions beside the fields, in order: no barcode among them.
    std::vector<wxString> didascalie;
    // The captions are taken from the grid's siblings, leaving out the "Magazzino" heading, which
    // belongs to no field.
    for (wxWindow* w : r.Griglia()->GetParent()->GetChildren())
        if (wxStaticText* t = dynamic_cast<wxStaticText*>(w))
            if (t->GetLabel() != "Magazzino")
                didascalie.push_back(t->GetLabel());
    // Each text matches one product, and only in its own column: "U1" is in BU1 but not in VI2,
    // and "vite" also shows that case is ignored.
    struct {
        wxTextCtrl* campo;
        const char* didascalia;
        const char* testo;
        const char* trovato;
    } campi[] = {{r.m_testoFiltroCodice, "Codice", "U1", "BU1"},
                 {r.m_testoFiltroDescrizione, "Descrizione", "vite", "VI2"},
                 {r.m_testoFiltroLotto, "Lotto", "L1", "BU1"},
                 {r.m_testoFiltroFornitore, "Fornitore", "Altro", "VI2"}};
    for (const wxString& d : didascalie)
        EXPECT_NE(d, "Codice barre");
    // Ids must be consecutive: with `primoId` 10 the fields are 10 to 13 and the boxes, if
    // present, 14 and 15.
    int id = primoId;
    for (const auto& c : campi) {
        wxTextCtrl* campo = wxDynamicCast(editore->FindWindow(id), wxTextCtrl);
        EXPECT_EQ(campo, c.campo) << "filter " << c.didascalia << " is not control " << id;
        EXPECT_NE(std::find(didascalie.begin(), didascalie.end(), c.didascalia), didascalie.end());
        // Advanced before the null check, so a missing field does not shift the ids expected for
        // the next ones.
        ++id;
        if (!campo)
            continue;
        crvTest::Digita(campo, c.testo);
        EXPECT_EQ(Codici(r), std::set<wxString>{c.trovato}) << c.didascalia;
        // The filter is emptied before the next one is tried, because two filled fields would
        // narrow the grid together.
        crvTest::PremiTasto(campo, 'A', wxMOD_CONTROL);
        crvTest::PremiTasto(campo, WXK_BACK);
        EXPECT_EQ(Codici(r), (std::set<wxString>{"BU1", "VI2"})) << c.didascalia;
    }
    if (r.m_casellaProdottiAListino) {
        EXPECT_EQ(editore->FindWindow(id), r.m_casellaProdottiAListino);
        EXPECT_EQ(editore->FindWindow(id + 1), r.m_casellaProdottiNonAListino);
    } else {
        // A search without the boxes shows none.
        EXPECT_EQ(r.m_casellaProdottiNonAListino, nullptr);
        for (wxWindow* w : r.Griglia()->GetParent()->GetChildren())
            EXPECT_EQ(dynamic_cast<wxCheckBox*>(w), nullptr) << w->GetLabel();
    }
    EXPECT_EQ(editore->FindWindow(idGriglia), r.Griglia());
    // Fatal, so that no label is read beyond the grid's last column.
    ASSERT_EQ(r.Griglia()->GetNumberCols(), static_cast<int>(colonne.size()));
    for (size_t c = 0; c < colonne.size(); ++c)
        EXPECT_EQ(r.Griglia()->GetColLabelValue(static_cast<int>(c)), colonne[c]) << c;
}

// The loss is sent before the gain, and each event names the other window, so a handler can tell
// where the focus is going.
void SpostaFuoco(wxWindow* da, wxWindow* a) {
    if (da) {
        wxFocusEvent perdita(wxEVT_KILL_FOCUS, da->GetId());
        perdita.SetEventObject(da);
        perdita.SetWindow(a);
        da->GetEventHandler()->ProcessEvent(perdita);
    }
    if (a) {
        wxFocusEvent presa(wxEVT_SET_FOCUS, a->GetId());
        presa.SetEventObject(a);
        presa.SetWindow(da);
        a->GetEventHandler()->ProcessEvent(presa);
    }
    // Runs work that the focus handlers have put off, so the caller sees its outcome on return.
    wxTheApp->ProcessPendingEvents();
}

crvUtenteRighe::crvUtenteRighe(wxGrid* righe) : m_righe(righe) {}

void crvUtenteRighe::VaA(wxWindow* a) {
    // Staying on the same window sends nothing; a repeated loss and gain would look like a real
    // move.
    if (a == m_fuoco)
        return;
    SpostaFuoco(m_fuoco, a);
    m_fuoco = a;
}

wxTextCtrl* crvUtenteRighe::Scrivi(int riga, int colonna, const wxString& testo) {
    VaA(m_righe->GetGridWindow());
    m_righe->SetGridCursor(riga, colonna);
    m_righe->EnableCellEditControl();
    wxGridCellEditor* editor = m_righe->GetCellEditor(riga, colonna);
    m_editore = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    // GetCellEditor adds a reference that the caller must release; the control stays alive because
    // the grid keeps its own.
    editor->DecRef();
    if (!m_editore || !m_righe->IsCellEditControlShown()) {
        ADD_FAILURE() << "cell " << riga << "," << colonna << " has no text editor open";
        m_editore = nullptr;
        return nullptr;
    }
    // The grid gives its editor the focus as it shows it.
    VaA(m_editore);
    // Selecting everything makes the typed text replace the cell's content.
    m_editore->SelectAll();
    crvTest::Digita(m_editore, testo);
    return m_editore;
}

void crvUtenteRighe::Tab() {
    if (!m_editore) {
        ADD_FAILURE() << "no editor open";
        return;
    }
    // The field hands Tab to the grid, whose handling ends the edit.
    crvTest::PremiTasto(m_editore, WXK_TAB);
    wxTheApp->ProcessPendingEvents();
    // A failure returns here with the editor still recorded as open.
    ASSERT_FALSE(m_righe->IsCellEditControlShown()) << "Tab left the editor open";
    // Hiding the editor takes its focus away to no window; the grid then focuses its
    // own window.
    if (m_fuoco == m_editore) {
        // Done in two moves, with no window in between: clearing `m_fuoco` makes the following VaA
        // send only the gain.
        SpostaFuoco(m_editore, nullptr);
        m_fuoco = nullptr;
        VaA(m_righe->GetGridWindow());
    }
    m_editore = nullptr;
}

void crvUtenteRighe::ScriviETab(int riga, int colonna, const wxString& testo) {
    // Tab is skipped when no editor opened, so one fault is not reported twice.
    if (Scrivi(riga, colonna, testo))
        Tab();
}
