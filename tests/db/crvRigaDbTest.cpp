#include "db/crvDatabase.h"
#include "db/crvRigaDb.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"
#include <charconv>
#include <string>

class crvRigaDbTest : public crvTestAmbiente {};

// A REAL reaches the program whole: its text, through TestoEsatto and through the bytes
// the lists keep, reads back as the stored double, where SQLite's own fifteen digits
// lose the last ones; a REAL that SQLite writes whole keeps SQLite's look ("22.0",
// "1.0e+20"). TestoSqlite gives SQLite's own text, what SQL's CAST makes of the value.
TEST_F(crvRigaDbTest, IlTestoDiUnRealeSiRileggeComeIlNumeroMemorizzato) {
    std::unique_ptr<crvDatabase> db = crvTest::CreaDatabase(Percorso("f.crv"));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Esegui("CREATE TABLE t(n INTEGER PRIMARY KEY, x FLOAT, y FLOAT)"));
    const struct {
        crvValore memorizzato;
        const char* testo;
    } casi[] = {
        {3.3333333333333335, "3.3333333333333335"},
        {1.2960000000000003, "1.2960000000000003"},
        {0.1 + 0.2, "0.30000000000000004"},
        {33.333333333333336, "33.333333333333336"},
        {28.571428571428566, "28.571428571428566"},
        {-2.0000000000000004, "-2.0000000000000004"},
        {123456789012345.67, "123456789012345.67"},
        {1.2345678901234567e20, "1.2345678901234567e+20"},
        {22.0, "22.0"},
        {0.5, "0.5"},
        {0.945, "0.945"},
        {1e20, "1.0e+20"},
        {1234.56, "1234.56"},
        {7L, "7.0"}, // a FLOAT column holds it as a REAL
        {"1.234,56", "1.234,56"},
        {crvValore(), ""},
    };
    long n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        ASSERT_TRUE(db->Esegui("INSERT INTO t VALUES(?,?,?)", {++n, c.memorizzato, 1.0 / 3}));
        wxString testo, sqlite, cast;
        std::string byte;
        const char* sql = "SELECT y,x,y,CAST(x AS TEXT) FROM t WHERE n=?";
        ASSERT_TRUE(db->Esegui(sql, {n}, [&](const crvRigaDb& r) {
            int lunghezza = 0;
            // Another column's text asked for first and after stays as it was.
            const char* prima = r.ByteEsatti(0, lunghezza);
            const std::string y(prima, size_t(lunghezza));
            const char* b = r.ByteEsatti(1, lunghezza);
            byte.assign(b, size_t(lunghezza));
            EXPECT_EQ(std::string(prima), y);
            EXPECT_EQ(y, "0.3333333333333333");
            testo = r.TestoEsatto(1);
            sqlite = r.TestoSqlite(1);
            cast = r.TestoEsatto(3);
            return true;
        }));
        EXPECT_EQ(testo, c.testo);
        EXPECT_EQ(sqlite, cast);
        EXPECT_EQ(byte, c.testo);
        if (c.memorizzato.GetTipo() == crvValore::REALE) {
            double letto = 0;
            std::from_chars(byte.data(), byte.data() + byte.size(), letto);
            double memorizzato = 0;
            ASSERT_TRUE(db->LeggiReale("SELECT x FROM t WHERE n=?", {n}, memorizzato));
            EXPECT_EQ(letto, memorizzato);
        }
    }
    // SQLite's own fifteen digits.
    ASSERT_TRUE(db->Esegui("INSERT INTO t VALUES(?,?,?)", {++n, 1.2960000000000003, 10.0}));
    ASSERT_TRUE(db->Esegui("SELECT x,y FROM t WHERE n=?", {n}, [&](const crvRigaDb& r) {
        EXPECT_EQ(r.TestoSqlite(0), "1.296");
        EXPECT_EQ(r.TestoSqlite(1), "10.0");
        EXPECT_EQ(r.TestoEsatto(0), "1.2960000000000003");
        return true;
    }));
}
