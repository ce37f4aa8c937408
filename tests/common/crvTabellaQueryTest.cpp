/*
 * Checks the table that feeds query results to a wxGrid, in its two ways of loading: Carica, which
 * runs the statement and resizes the grid, and CaricaABlocchi, which first counts and sums and
 * then fetches rows when Testo asks for them. The block tests compare each row with Attesi, which
 * runs the same statement in one go, and use BlocchiLetti to see how many reads took place. A last
 * test checks the SQL that crvComposizioneQuery builds for the count and for one block.
 */
#include "common/crvTabellaQuery.h"
#include "common/crvComposizioneQuery.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include <wx/frame.h>
#include <wx/grid.h>

class crvTabellaQueryTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        ASSERT_TRUE(db.Apri(Percorso("t.crv")));
        // Row 2 has a NULL name and row 3 a NULL extra, and both must read as empty text. Row 4
        // ends in a lone E0 byte, which is not valid UTF-8, and must still come back as "Città".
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
    // With true the grid owns the table, so the test never deletes it and may use t only until the
    // frame is destroyed.
    griglia->SetTable(t, true, wxGrid::wxGridSelectCells);

    ASSERT_TRUE(t->Carica(db, "SELECT id,nome,extra FROM t ORDER BY id", {}));
    EXPECT_EQ(griglia->GetNumberRows(), 4);
    EXPECT_EQ(griglia->GetNumberCols(), 2);
    EXPECT_EQ(griglia->GetColLabelValue(1), "Nome");
    // Two columns were declared and the statement gives three: the third stays out of the grid,
    // but Testo(row, 2) still reaches it.
    EXPECT_EQ(t->ColonneDati(), 3);
    EXPECT_EQ(griglia->GetCellValue(0, 1), "uno");
    EXPECT_EQ(griglia->GetCellValue(1, 1), "");
    EXPECT_EQ(t->Testo(1, 2), "e2");
    EXPECT_EQ(t->Testo(2, 2), "");
    EXPECT_EQ(t->Testo(3, 1), L"Città");
    // A row or column outside the result reads as empty text.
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

    // A failed load must also clear the four rows left by the load before it.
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

// A statement counted and summed at once, its rows read a block at a time when asked.
class crvTabellaQueryBlocchiTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        ASSERT_TRUE(db.Apri(Percorso("b.crv")));
        // 450 rows: two full blocks and a part; the group repeats, the id breaks ties.
        ASSERT_TRUE(db.EseguiScript(
            "CREATE TABLE g (id INTEGER PRIMARY KEY, nome TEXT);"
            "INSERT INTO g VALUES (1, 'pari'), (2, 'dispari');"
            "CREATE TABLE r (id INTEGER PRIMARY KEY, gruppo INTEGER, id_g INTEGER, v REAL);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
            "INSERT INTO r SELECT i, i % 7, 1 + i % 2, i FROM n;"));
    }
    // An empty group keeps all 450 rows and "dispari" the 225 odd ids. "pari" would not select the
    // even ones alone, because "dispari" contains it.
    static crvComposizioneQuery Query(const wxString& gruppo = "") {
        crvComposizioneQuery q("SELECT r.id,g.nome,r.v FROM r,g");
        q.AggiungiClausola(" (g.id = r.id_g)");
        q.AggiungiContiene("g.nome", gruppo);
        // Descending groups of i % 7 put ids 6, 13 and 20 first, so a row's place differs from its
        // id and a block read in the wrong order shows up.
        q.Ordina(" ORDER BY r.gruppo DESC,r.id");
        return q;
    }
    // The ids the statement gives in one read, for comparison.
    std::vector<wxString> Attesi(const crvComposizioneQuery& q) {
        std::vector<wxString> id;
        db.Esegui(q.Testo(), q.Parametri(), [&](const crvRigaDb& r) {
            id.push_back(r.TestoEsatto(0));
            return true;
        });
        return id;
    }
    crvDatabase db;
};

TEST_F(crvTabellaQueryBlocchiTest, CountsAndSumsFirstAndReadsOnlyTheBlocksAsked) {
    crvTabellaQuery t;
    ASSERT_TRUE(t.CaricaABlocchi(db, Query(), {"TOTAL(r.v)", "MAX(r.v)"}));
    EXPECT_EQ(t.Righe(), 450);
    // The sum of 1 to 450 is 101475. Index 2 lies past the two aggregates asked for and gives 0.
    EXPECT_DOUBLE_EQ(t.Aggregato(0), 450 * 451 / 2);
    EXPECT_DOUBLE_EQ(t.Aggregato(1), 450);
    EXPECT_DOUBLE_EQ(t.Aggregato(2), 0);
    EXPECT_EQ(t.BlocchiLetti(), 0);

    const std::vector<wxString> attesi = Attesi(Query());
    ASSERT_EQ(attesi.size(), 450u);
    // Row 449 lies in the last block, rows 400 to 449, so this read fetches that block alone and
    // row 400 then needs no further read.
    EXPECT_EQ(t.Testo(449, 0), attesi[449]);
    EXPECT_EQ(t.BlocchiLetti(), 1);
    EXPECT_EQ(t.Testo(400, 0), attesi[400]);
    EXPECT_EQ(t.BlocchiLetti(), 1);
    // Every row, read out of order, is the statement's row at that place.
    for (int r : {0, 199, 200, 201, 399, 1, 250})
        EXPECT_EQ(t.Testo(r, 0), attesi[r]) << r;
    // Rows 0, 199 and 1 share the first block and 200, 201, 399 and 250 the second: with the last
    // block, already read, that makes three.
    EXPECT_EQ(t.BlocchiLetti(), 3);
    EXPECT_EQ(t.ColonneDati(), 3);
    EXPECT_EQ(t.Testo(450, 0), "");
    EXPECT_EQ(t.Testo(-1, 0), "");
    EXPECT_EQ(t.Testo(0, 3), "");

    // A filter that keeps nothing: no rows, sums 0, nothing to read.
    ASSERT_TRUE(t.CaricaABlocchi(db, Query("nessuno"), {"TOTAL(r.v)"}));
    EXPECT_EQ(t.Righe(), 0);
    EXPECT_DOUBLE_EQ(t.Aggregato(0), 0);
    EXPECT_EQ(t.Testo(0, 0), "");
    EXPECT_EQ(t.BlocchiLetti(), 0);

    ASSERT_TRUE(t.CaricaABlocchi(db, Query("dispari")));
    EXPECT_EQ(t.Righe(), 225);
    const std::vector<wxString> dispari = Attesi(Query("dispari"));
    for (int r = 0; r < t.Righe(); ++r)
        ASSERT_EQ(t.Testo(r, 0), dispari[r]) << r;
}

TEST_F(crvTabellaQueryBlocchiTest, ReadingEveryRowAtOnceForAPrintout) {
    crvTabellaQuery t;
    ASSERT_TRUE(t.CaricaABlocchi(db, Query()));
    EXPECT_EQ(t.Testo(300, 0), Attesi(Query())[300]);
    ASSERT_TRUE(t.LeggiTutte());
    // Taken after LeggiTutte, so the loop below must find each row in memory without raising the
    // count.
    const int letti = t.BlocchiLetti();
    const std::vector<wxString> attesi = Attesi(Query());
    for (int r = 0; r < 450; ++r)
        ASSERT_EQ(t.Testo(r, 0), attesi[r]) << r;
    EXPECT_EQ(t.BlocchiLetti(), letti);
}

// Without a grid the table counts again at once when a block finds the file changed.
TEST_F(crvTabellaQueryBlocchiTest, AWriteSinceTheCountIsReadAsAChange) {
    crvTabellaQuery t;
    ASSERT_TRUE(t.CaricaABlocchi(db, Query(), {"COUNT(*)"}));
    EXPECT_EQ(t.Testo(0, 0), Attesi(Query())[0]);
    // Row 0 brought in the first block only, so row 300 needs a new read, and that read meets the
    // change. Of 450 rows 350 remain, so row 300 still exists.
    ASSERT_TRUE(db.Esegui("DELETE FROM r WHERE id <= 100"));
    EXPECT_EQ(t.Testo(300, 0), Attesi(Query())[300]);
    EXPECT_EQ(t.Righe(), 350);
    EXPECT_DOUBLE_EQ(t.Aggregato(0), 350);
    // A failed count empties the table.
    ASSERT_TRUE(db.EseguiScript("DROP TABLE r"));
    EXPECT_FALSE(t.CaricaABlocchi(db, Query(), {"TOTAL(r.v)"}));
    EXPECT_EQ(t.Righe(), 0);
    EXPECT_EQ(t.Testo(0, 0), "");
}

TEST(crvComposizioneQueryAggregatoTest, CountsOverTheFromAndWhereOnly) {
    // The subquery's FROM and the quoted 'FROM' come before the real one: cutting the text at
    // either would give a wrong count statement.
    crvComposizioneQuery q("SELECT a,(SELECT b FROM u WHERE u.x = t.x),'FROM' FROM t,v");
    q.AggiungiContiene("t.a", "1");
    q.Ordina(" ORDER BY a DESC,t.id DESC");
    EXPECT_EQ(q.TestoAggregato({"TOTAL(t.c)"}),
              "SELECT COUNT(*),TOTAL(t.c) FROM t,v WHERE (t.a LIKE '%' || ? || '%')");
    EXPECT_EQ(q.TestoBlocco(), q.Testo() + " LIMIT ? OFFSET ?");
    // Without a FROM the result is the length of the text, here 8.
    EXPECT_EQ(crvComposizioneQuery::InizioFrom("SELECT 1"), 8u);
}
