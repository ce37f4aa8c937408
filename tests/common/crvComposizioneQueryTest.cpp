/*
 * Checks the query builder first on its text and parameter count alone, then on the rows it finds
 * in a database file. Both tests add filters with AggiungiContiene, close with Ordina, and then
 * read Testo and Parametri, whose placeholders and values must match in number and order.
 */
#include "common/crvComposizioneQuery.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"

TEST(crvComposizioneQueryTest, ClausesFollowTheFilledFieldsInOrder) {
    struct Caso {
        std::vector<std::pair<const char*, const char*>> filtri;
        const char* atteso;
    };
    // An empty value must leave neither a clause nor a parameter: in the last case t.a is skipped,
    // so WHERE stands before t.b, AND before t.c, and two parameters remain.
    const Caso casi[] = {
        {{}, "SELECT x FROM t ORDER BY a"},
        {{{"t.a", ""}, {"t.b", ""}}, "SELECT x FROM t ORDER BY a"},
        {{{"t.a", "1"}}, "SELECT x FROM t WHERE (t.a LIKE '%' || ? || '%') ORDER BY a"},
        {{{"t.a", ""}, {"t.b", "z"}, {"t.c", "y"}},
         "SELECT x FROM t WHERE (t.b LIKE '%' || ? || '%') AND  (t.c LIKE '%' || ? "
         "|| '%') ORDER BY a"},
    };
    for (const Caso& c : casi) {
        crvComposizioneQuery q("SELECT x FROM t");
        size_t pieni = 0;
        for (auto& f : c.filtri) {
            q.AggiungiContiene(f.first, f.second);
            pieni += *f.second ? 1 : 0;
        }
        q.Ordina(" ORDER BY a");
        EXPECT_EQ(q.Testo(), c.atteso);
        EXPECT_EQ(q.Parametri().size(), pieni);
    }
}

class crvComposizioneQueryDbTest : public crvTestAmbiente {};

// Whatever the user types stays a bound value: quotes, accents and SQL keywords are
// just characters; '%' and '_' are the LIKE wildcards, as the lists search.
TEST_F(crvComposizioneQueryDbTest, HostileTextsStayValuesAndWildcardsWork) {
    crvDatabase db;
    ASSERT_TRUE(db.Apri(Percorso("q.crv")));
    ASSERT_TRUE(db.EseguiScript("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT)"));
    const wxString nomi[] = {"D'Amico", L"Città",   "Citta",
                             "50%",     "500",      "a_b",
                             "axb",     "back\\sl", "x'); DROP TABLE t; --",
                             "qualcosa"};
    for (const wxString& n : nomi)
        ASSERT_TRUE(db.Esegui("INSERT INTO t VALUES (NULL, ?)", {n}));

    struct Caso {
        wxString cerca;
        std::vector<wxString> attesi;
    };
    // Expected names stand in insertion order, because ids grow with each insert and the query
    // sorts by them. "50%" becomes the pattern %50%%, so it finds 500 too; a backslash is literal,
    // as the clause sets no ESCAPE; "amico" finds D'Amico because LIKE ignores ASCII case.
    const Caso casi[] = {
        {"'", {"D'Amico", "x'); DROP TABLE t; --"}},
        {L"à", {L"Città"}},
        {"50%", {"50%", "500"}},
        {"a_b", {"a_b", "axb"}},
        {"%", {"D'Amico", L"Città", "Citta", "50%", "500", "a_b", "axb", "back\\sl",
               "x'); DROP TABLE t; --", "qualcosa"}},
        {"\\", {"back\\sl"}},
        {"DROP TABLE", {"x'); DROP TABLE t; --"}},
        {"amico", {"D'Amico"}},
    };
    for (const Caso& c : casi) {
        crvComposizioneQuery q("SELECT nome FROM t");
        q.AggiungiContiene("t.nome", c.cerca);
        q.Ordina(" ORDER BY id");
        std::vector<wxString> trovati;
        ASSERT_TRUE(db.Esegui(q.Testo(), q.Parametri(), [&](const crvRigaDb& r) {
            trovati.push_back(r.TestoEsatto(0));
            return true;
        })) << db.UltimoErrore();
        EXPECT_EQ(trovati, c.attesi) << c.cerca;
    }
    // Ten rows still present show that the DROP TABLE text was not executed, either when inserted
    // or when searched for.
    long long n = 0;
    db.LeggiIntero("SELECT COUNT(*) FROM t", {}, n);
    EXPECT_EQ(n, 10);
}
