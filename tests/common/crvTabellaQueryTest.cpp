#include "common/crvTabellaQuery.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include <wx/frame.h>
#include <wx/grid.h>

class crvTabellaQueryTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        ASSERT_TRUE(db.Apri(Percorso("t.crv")));
        ASSERT_TRUE(db.EseguiScript(
            "CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, extra TEXT);"
            "INSERT INTO t VALUES (1, 'uno', 'e1'), (2, NULL, 'e2'), (3, 'tre', NULL);"
            "INSERT INTO t VALUES (4, CAST(X'43697474E0' AS TEXT), 'latin1');"));
    }
    crvDatabase db;
};

TEST_F(crvTabellaQueryTest, KeepsEveryResultColumnAndShowsTheFirstOnes) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "t");
    wxGrid* griglia = new wxGrid(frame, wxID_ANY);
    crvTabellaQuery* t = new crvTabellaQuery;
    t->AggiungiColonna("Cod.");
    t->AggiungiColonna("Nome");
    griglia->SetTable(t, true, wxGrid::wxGridSelectCells);

    ASSERT_TRUE(t->Carica(db, "SELECT id,nome,extra FROM t ORDER BY id", {}));
    EXPECT_EQ(griglia->GetNumberRows(), 4);
    EXPECT_EQ(griglia->GetNumberCols(), 2);
    EXPECT_EQ(griglia->GetColLabelValue(1), "Nome");
    EXPECT_EQ(t->ColonneDati(), 3);
    EXPECT_EQ(griglia->GetCellValue(0, 1), "uno");
    EXPECT_EQ(griglia->GetCellValue(1, 1), "");
    EXPECT_EQ(t->Testo(1, 2), "e2");
    EXPECT_EQ(t->Testo(2, 2), "");
    EXPECT_EQ(t->Testo(3, 1), L"Città");
    EXPECT_EQ(t->Testo(9, 0), "");
    EXPECT_EQ(t->Testo(0, 9), "");

    // Reloading shrinks and grows the grid with the result.
    ASSERT_TRUE(t->Carica(db, "SELECT id,nome,extra FROM t WHERE id > ?", {2}));
    EXPECT_EQ(griglia->GetNumberRows(), 2);
    EXPECT_EQ(griglia->GetCellValue(0, 0), "3");
    ASSERT_TRUE(t->Carica(db, "SELECT id,nome,extra FROM t WHERE id > ?", {99}));
    EXPECT_EQ(griglia->GetNumberRows(), 0);
    ASSERT_TRUE(t->Carica(db, "SELECT id,nome,extra FROM t", {}));
    EXPECT_EQ(griglia->GetNumberRows(), 4);

    EXPECT_FALSE(t->Carica(db, "SELECT id FROM manca", {}));
    EXPECT_EQ(griglia->GetNumberRows(), 0);
    frame->Destroy();
}

// A table built after another one was destroyed starts empty.
TEST_F(crvTabellaQueryTest, NewTableStartsEmpty) {
    {
        crvTabellaQuery prima;
        ASSERT_TRUE(prima.Carica(db, "SELECT id,nome FROM t ORDER BY id", {}));
        EXPECT_EQ(prima.Righe(), 4);
    }
    crvTabellaQuery seconda;
    EXPECT_EQ(seconda.Righe(), 0);
    EXPECT_EQ(seconda.Testo(0, 0), "");
    ASSERT_TRUE(seconda.Carica(db, "SELECT nome FROM t WHERE id = 3", {}));
    EXPECT_EQ(seconda.Righe(), 1);
    EXPECT_EQ(seconda.Testo(0, 0), "tre");
}
