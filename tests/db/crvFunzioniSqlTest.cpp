#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"

class crvFunzioniSqlTest : public crvTestAmbiente {};

// The cents function takes a stored amount to the cent as the screen shows it, whatever
// form an older file keeps it in, so that sums of it add what the rows show.
TEST_F(crvFunzioniSqlTest, CentesimiTakesEveryStoredFormToTheCentAsTheCellsShowIt) {
    std::unique_ptr<crvDatabase> db = crvTest::CreaDatabase(Percorso("f.crv"));
    ASSERT_TRUE(db);
    const struct {
        crvValore valore;
        const char* atteso;
    } casi[] = {
        {0.945, "0.95"},       {-0.945, "-0.95"},  {70.125, "70.13"}, {0.315, "0.32"},
        {2.675, "2.68"},       {0.994999, "0.99"}, {-0.001, "0.0"},   {7L, "7.0"},
        {"12,505", "12.51"},   {" 3abc", "3.0"},   {"x", "0.0"},      {"", "0.0"},
        {crvValore(), "NULL"},
    };
    for (const auto& c : casi) {
        wxString risultato;
        ASSERT_TRUE(db->LeggiTesto("SELECT IFNULL(CAST(crv_centesimi(?) AS TEXT),'NULL')",
                                   {c.valore}, risultato))
            << db->UltimoErrore();
        EXPECT_EQ(risultato, c.atteso) << c.atteso;
    }
    // Summed, two rows of 0.945 give the 1.90 their cells show.
    ASSERT_TRUE(db->Esegui("CREATE TABLE t(x FLOAT)"));
    ASSERT_TRUE(db->Esegui("INSERT INTO t VALUES(0.945),(0.945),(NULL)"));
    wxString somma;
    ASSERT_TRUE(db->LeggiTesto("SELECT printf('%.2f',TOTAL(crv_centesimi(x))) FROM t", {}, somma));
    EXPECT_EQ(somma, "1.90");
}

// A stored amount has one reading, in SQL and in C++: crv_numero, crv_centesimi (with
// a credit note's minus or without) and crvRigaDb::Reale read each form an older file
// keeps in a number column as the same number, where SQLite's own CAST, ABS and
// arithmetic cut a text at its comma.
TEST_F(crvFunzioniSqlTest, EveryStoredFormHasOneReadingInSqlAndInTheProgram) {
    std::unique_ptr<crvDatabase> db = crvTest::CreaDatabase(Percorso("f.crv"));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Esegui("CREATE TABLE t(n INTEGER PRIMARY KEY, x FLOAT)"));
    const struct {
        crvValore memorizzato;
        const char *tipo, *numero, *centesimi, *negativo;
        double reale;
    } casi[] = {
        {12.5, "real", "12.5", "12.5", "-12.5", 12.5},
        {"12,50", "text", "12.5", "12.5", "-12.5", 12.5},
        {"12.50", "real", "12.5", "12.5", "-12.5", 12.5},
        {-12.5, "real", "-12.5", "-12.5", "-12.5", -12.5},
        {"-12,50", "text", "-12.5", "-12.5", "-12.5", -12.5},
        {12.495, "real", "12.495", "12.5", "-12.5", 12.495},
        {"12,495", "text", "12.495", "12.5", "-12.5", 12.495},
        {"100,05", "text", "100.05", "100.05", "-100.05", 100.05},
        {7L, "real", "7.0", "7.0", "-7.0", 7},
        {"0,00", "text", "0.0", "0.0", "0.0", 0},
        {" 3abc", "text", "3.0", "3.0", "-3.0", 3},
        {"x", "text", "0.0", "0.0", "0.0", 0},
        {crvValore(), "null", "NULL", "NULL", "NULL", 0},
        // Points before a comma are thousands marks, as in a field; a point alone is decimal.
        {"1.234,56", "text", "1234.56", "1234.56", "-1234.56", 1234.56},
        {"-1.000,00", "text", "-1000.0", "-1000.0", "-1000.0", -1000},
        {"1.234.567,891", "text", "1234567.891", "1234567.89", "-1234567.89", 1234567.891},
        {"12.345", "real", "12.345", "12.35", "-12.35", 12.345},
        {"12,345", "text", "12.345", "12.35", "-12.35", 12.345},
        {"2,5", "text", "2.5", "2.5", "-2.5", 2.5},
        {"", "text", "0.0", "0.0", "0.0", 0},
    };
    long n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numero);
        ASSERT_TRUE(db->Esegui("INSERT INTO t VALUES(?,?)", {++n, c.memorizzato}));
        wxString letto;
        ASSERT_TRUE(db->LeggiTesto(
            "SELECT typeof(x)||' '||IFNULL(CAST(crv_numero(x) AS TEXT),'NULL')||' '||"
            "IFNULL(CAST(crv_centesimi(x) AS TEXT),'NULL')||' '||"
            "IFNULL(CAST(crv_centesimi(x,1) AS TEXT),'NULL')||' '||"
            "IFNULL(CAST(crv_centesimi(x,0) AS TEXT),'NULL') FROM t WHERE n=?",
            {n}, letto))
            << db->UltimoErrore();
        EXPECT_EQ(letto, wxString::Format("%s %s %s %s %s", c.tipo, c.numero, c.centesimi,
                                          c.negativo, c.centesimi));
        double reale = -1;
        ASSERT_TRUE(db->LeggiReale("SELECT x FROM t WHERE n=?", {n}, reale));
        EXPECT_EQ(reale, c.reale);
        // The same reading of the value bound as it was given, a text kept as text.
        wxString legato;
        ASSERT_TRUE(db->LeggiTesto("SELECT IFNULL(CAST(crv_numero(?) AS TEXT),'NULL')",
                                   {c.memorizzato}, legato));
        EXPECT_EQ(legato, c.numero);
    }
    // No cents with a minus are still no cents: nothing settled never draws "-0.00".
    wxString zero;
    ASSERT_TRUE(db->LeggiTesto("SELECT printf('%.2f',crv_centesimi(-0.001,1))", {}, zero));
    EXPECT_EQ(zero, "0.00");
}
