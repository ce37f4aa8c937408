#include "common/crvTabellaEtichette.h"
#include "accounts/crvTabellaResoconto.h"
#include "common/crvElementiPanel.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvTabellaRigheDocumento.h"
#include "support/crvTestFinestra.h"
#include <functional>
#include <memory>

namespace {

class crvTabellaEtichetteTest : public crvTestFinestra {
protected:
    // A grid showing `tabella`, which it owns.
    wxGrid* Griglia(wxGridTableBase* tabella) {
        wxGrid* griglia = new wxGrid(m_pannello, wxID_ANY);
        griglia->SetTable(tabella, true, wxGrid::wxGridSelectCells);
        return griglia;
    }
};

// Every table that keeps its labels in the shared base, each with three unlabelled
// columns.
struct Tabella {
    const char* nome;
    std::function<wxGridTableBase*()> crea;
};
const std::shared_ptr<const crvTabellaRigheDocumento::Modello> TESTO =
    std::make_shared<const crvTabellaRigheDocumento::Modello>(crvTabellaRigheDocumento::Modello{
        [](size_t, int) { return wxString("x"); }, [](size_t, int, const wxString&) {}});
const Tabella TABELLE[] = {
    {"query",
     [] {
         auto* t = new crvTabellaQuery;
         for (int c = 0; c < 3; ++c)
             t->AggiungiColonna(wxString());
         return static_cast<wxGridTableBase*>(t);
     }},
    {"resoconto", [] { return static_cast<wxGridTableBase*>(new crvTabellaResoconto(3)); }},
    {"righe documento",
     [] { return static_cast<wxGridTableBase*>(new crvTabellaRigheDocumento(3, TESTO)); }},
};

} // namespace

// A column without a label shows none: never the grid's letter ("A", "B", ...), also
// once a label set on it is emptied again.
TEST_F(crvTabellaEtichetteTest, UnlabelledColumnReadsEmpty) {
    for (const Tabella& t : TABELLE) {
        wxGrid* griglia = Griglia(t.crea());
        griglia->SetColLabelValue(1, "Descrizione");
        EXPECT_EQ(griglia->GetColLabelValue(0), "") << t.nome;
        EXPECT_EQ(griglia->GetColLabelValue(1), "Descrizione") << t.nome;
        EXPECT_EQ(griglia->GetColLabelValue(2), "") << t.nome;
        griglia->SetColLabelValue(1, wxString());
        EXPECT_EQ(griglia->GetColLabelValue(1), "") << t.nome;
    }
}

// A label set past the last column adds no column and is not kept for one added later.
TEST_F(crvTabellaEtichetteTest, LabelPastTheColumnsIsNotKept) {
    for (const Tabella& t : TABELLE) {
        wxGridTableBase* tabella = t.crea();
        wxGrid* griglia = Griglia(tabella);
        griglia->SetColLabelValue(3, "Oltre");
        tabella->SetColLabelValue(-1, "Prima");
        EXPECT_EQ(tabella->GetNumberCols(), 3) << t.nome;
        EXPECT_EQ(griglia->GetNumberCols(), 3) << t.nome;
        EXPECT_EQ(tabella->GetColLabelValue(3), "D") << t.nome;
        EXPECT_EQ(griglia->GetColLabelValue(0), "") << t.nome;
    }

    crvTabellaQuery query;
    query.AggiungiColonna("Cod.");
    query.SetColLabelValue(1, "Oltre");
    query.AggiungiColonna(wxString());
    EXPECT_EQ(query.GetColLabelValue(1), "");
}

// Columns added after labels were changed keep those labels and bring their own.
TEST_F(crvTabellaEtichetteTest, ColumnAddedAfterLabelsKeepsThem) {
    auto* query = new crvTabellaQuery;
    query->AggiungiColonna("Cod.");
    query->AggiungiColonna("Nome");
    query->SetColLabelValue(0, "Codice");
    query->AggiungiColonna("Citta'");
    query->AggiungiColonna(wxString());
    wxGrid* griglia = Griglia(query);
    ASSERT_EQ(griglia->GetNumberCols(), 4);
    const wxString attese[] = {"Codice", "Nome", "Citta'", ""};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(griglia->GetColLabelValue(c), attese[c]) << c;
}

// A selection grid made with a table of the toolkit's own shows no label where none is
// given, before the last label and after it.
TEST_F(crvTabellaEtichetteTest, NewSelectionGridShowsNoLetter) {
    wxGrid* griglia = crvNuovaGrigliaSelezione(m_pannello, {"", "Descrizione", "", ""});
    ASSERT_EQ(griglia->GetNumberCols(), 4);
    const wxString attese[] = {"", "Descrizione", "", ""};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(griglia->GetColLabelValue(c), attese[c]) << c;
}
