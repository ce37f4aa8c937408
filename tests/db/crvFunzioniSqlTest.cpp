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
