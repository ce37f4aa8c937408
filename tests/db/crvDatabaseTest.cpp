#include "db/crvDatabase.h"
#include "db/crvTransazione.h"
#include "support/crvLimiteFile.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestFileDaFuori.h"
#include "warehouse/crvProcessoProva.h"
#include <wx/filename.h>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace {
class crvDatabaseTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        ASSERT_TRUE(db.Apri(Percorso("prova.crv")));
        ASSERT_TRUE(db.EseguiScript("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, n FLOAT)"));
    }
    long long Conta() {
        long long n = -1;
        db.LeggiIntero("SELECT COUNT(*) FROM t", {}, n);
        return n;
    }
    crvDatabase db;
};
} // namespace

TEST_F(crvDatabaseTest, ValuesAreBoundNeverSpliced) {
    const wxString ostili[] = {"D'Amico", L"Città", "50%", "x'); DROP TABLE t; --", "\"q\""};
    for (const wxString& s : ostili)
        ASSERT_TRUE(db.Esegui("INSERT INTO t VALUES (NULL, ?, ?)", {s, 1.5})) << db.UltimoErrore();
    EXPECT_EQ(Conta(), 5);
    for (const wxString& s : ostili) {
        wxString letto;
        bool trovato = false;
        ASSERT_TRUE(db.LeggiTesto("SELECT nome FROM t WHERE nome = ?", {s}, letto, &trovato));
        EXPECT_TRUE(trovato);
        EXPECT_EQ(letto, s);
    }
}

TEST_F(crvDatabaseTest, LastInsertIdAndErrors) {
    ASSERT_TRUE(db.Esegui("INSERT INTO t VALUES (NULL, ?, NULL)", {"a"}));
    EXPECT_EQ(db.UltimoId(), 1);
    EXPECT_FALSE(db.Esegui("INSERT INTO nessuna VALUES (1)"));
    EXPECT_TRUE(db.UltimoErrore().Contains("nessuna"));
    EXPECT_FALSE(db.Esegui("INSERT INTO t VALUES (NULL, ?, ?)", {"solo uno"}));
}

TEST_F(crvDatabaseTest, TransactionRollsBackUnlessCommitted) {
    {
        crvTransazione tr(db);
        ASSERT_TRUE(tr.IsAttiva());
        db.Esegui("INSERT INTO t VALUES (NULL, 'a', 1)");
    }
    EXPECT_EQ(Conta(), 0);
    {
        crvTransazione esterna(db);
        db.Esegui("INSERT INTO t VALUES (NULL, 'b', 1)");
        {
            crvTransazione interna(db);
            db.Esegui("INSERT INTO t VALUES (NULL, 'c', 1)");
        }
        EXPECT_EQ(Conta(), 1);
        EXPECT_TRUE(esterna.Conferma());
    }
    EXPECT_EQ(Conta(), 1);
    EXPECT_EQ(db.ProfonditaTransazione(), 0);
}

TEST_F(crvDatabaseTest, Latin1BytesFromOlderFilesAreDecoded) {
    ASSERT_TRUE(db.EseguiScript("INSERT INTO t VALUES (NULL, CAST(X'43697474E0' AS TEXT), 0)"));
    wxString letto;
    ASSERT_TRUE(db.LeggiTesto("SELECT nome FROM t", {}, letto));
    EXPECT_EQ(letto, L"Città");
}

TEST_F(crvDatabaseTest, TextReadsTheSameWhateverItsBytes) {
    struct {
        const char* byte; // as hex
        const wchar_t* atteso;
    } casi[] = {
        {"", L""},
        {"56696120526F6D612031", L"Via Roma 1"}, // ASCII
        {"43697474C3A0", L"Citt\u00e0"},         // UTF-8
        {"43697474E0", L"Citt\u00e0"},           // Latin-1
        {"C3A82061", L"\u00e8 a"},               // UTF-8 from the first byte
    };
    for (const auto& c : casi) {
        wxString letto;
        ASSERT_TRUE(
            db.LeggiTesto(wxString::Format("SELECT CAST(X'%s' AS TEXT)", c.byte), {}, letto));
        EXPECT_EQ(letto, wxString(c.atteso)) << c.byte;
    }
}

TEST_F(crvDatabaseTest, TableExistenceComesFromTheCatalogue) {
    EXPECT_TRUE(db.EsisteTabella("t"));
    EXPECT_FALSE(db.EsisteTabella("T2"));
    EXPECT_FALSE(db.EsisteTabella("t' OR '1'='1"));
}

// A statement run again and again (one per row) must keep working whatever happened to
// the statements in between: another file opened, the cache emptied, a failed binding.
TEST_F(crvDatabaseTest, ARepeatedStatementSurvivesWhatHappensBetweenItsRuns) {
    const wxString inserisci = "INSERT INTO t VALUES (NULL, ?, ?)";
    const struct {
        const char* caso;
        std::function<void()> tra;
    } casi[] = {
        {"nothing", [] {}},
        {"a failed binding", [&] { EXPECT_FALSE(db.Esegui(inserisci, {"solo uno"})); }},
        {"the cache emptied",
         [&] {
             for (int i = 0; i < 300; ++i)
                 ASSERT_TRUE(db.Esegui(wxString::Format("SELECT %d", i)));
         }},
        {"the file opened again",
         [&] {
             db.Chiudi();
             ASSERT_TRUE(db.Apri(Percorso("prova.crv")));
         }},
    };
    long long attese = 0;
    for (const auto& caso : casi) {
        ASSERT_TRUE(db.Esegui(inserisci, {caso.caso, 1.0})) << caso.caso;
        caso.tra();
        ASSERT_TRUE(db.Esegui(inserisci, {caso.caso, 2.0})) << caso.caso << db.UltimoErrore();
        attese += 2;
        EXPECT_EQ(Conta(), attese) << caso.caso;
    }
    // The same statement run from inside the rows of another still sees its own values.
    ASSERT_TRUE(db.Esegui("SELECT id FROM t WHERE n = 1.0", {}, [&](const crvRigaDb& r) {
        EXPECT_TRUE(db.Esegui(inserisci, {"dentro", -double(r.Intero(0))}));
        return true;
    }));
    EXPECT_EQ(Conta(), attese + 4);
    double somma = 0;
    ASSERT_TRUE(db.LeggiReale("SELECT total(n) FROM t WHERE nome = 'dentro'", {}, somma));
    long long ids = 0;
    ASSERT_TRUE(
        db.LeggiIntero("SELECT total(id) FROM t WHERE n = 1.0 AND nome != 'dentro'", {}, ids));
    EXPECT_EQ(somma, -double(ids));
}

// A write the disk refuses (here a file that may not grow), wherever it falls, is undone
// in the file by the time the failing call returns, before any box: another program
// finds the file as it was, with no journal beside it. SQLite itself would leave the
// journal hot beside a file it had begun to change, until this connection next read.
// Nothing of that transaction is written afterwards on its own, and once it has ended
// the connection writes again.
TEST_F(crvDatabaseTest, AWriteTheDiskRefusesIsUndoneInTheFileAtOnce) {
    // Rows of new pages past the file's end; a small page cache writes them to the file
    // while the statement runs, as a large index or copy does.
    const wxString molte = "INSERT INTO t SELECT NULL, printf('%0600d', id), n FROM t";
    const struct {
        const char* nome;
        int livelli;     // transactions begun around the write (a savepoint inside one)
        bool conferma;   // the write fits in memory and the commit fails
    } casi[] = {
        {"a statement alone", 0, false},
        {"a statement in a transaction", 1, false},
        {"a statement in a savepoint", 2, false},
        {"the commit", 1, true},
    };
    ASSERT_TRUE(db.Esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                          "WHERE i<2000) INSERT INTO t SELECT NULL, printf('%0600d', i), i FROM n"));
    ASSERT_TRUE(db.EseguiScript("VACUUM"));
    const long long righe = Conta();
    const wxString file = Percorso("prova.crv");
    crvTest::crvFileDaFuori daFuori(file, Cartella());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.EseguiScript(c.conferma ? "PRAGMA cache_size=2000" : "PRAGMA cache_size=10"));
        daFuori.Ricorda();
        std::vector<std::string> differenze = {"not looked at"};
        {
            std::vector<std::unique_ptr<crvTransazione>> transazioni;
            crvTest::crvLimiteFile limite(wxFileName::GetSize(file).GetValue());
            ASSERT_TRUE(limite.Fatto());
            for (int i = 0; i < c.livelli; ++i) {
                transazioni.emplace_back(new crvTransazione(db));
                ASSERT_TRUE(transazioni.back()->IsAttiva());
            }
            if (c.conferma) {
                ASSERT_TRUE(db.Esegui("INSERT INTO t VALUES (NULL, ?, 0)", {wxString('x', 9000)}))
                    << db.UltimoErrore();
                EXPECT_FALSE(transazioni.back()->Conferma());
            } else {
                EXPECT_FALSE(db.Esegui(molte));
            }
            EXPECT_EQ(db.UltimoCodice(), SQLITE_FULL) << db.UltimoErrore();
            differenze = daFuori.Differenze();
            if (c.livelli > 0) {
                // The rest of the save would be written on its own: refused.
                EXPECT_FALSE(db.Esegui("INSERT INTO t VALUES (NULL, 'dopo', 0)"));
                EXPECT_EQ(db.UltimoCodice(), SQLITE_FULL);
                EXPECT_FALSE(transazioni.back()->Conferma());
            }
            while (!transazioni.empty())
                transazioni.pop_back();
            EXPECT_EQ(db.ProfonditaTransazione(), 0);
        }
        EXPECT_EQ(differenze, std::vector<std::string>{});
        EXPECT_EQ(Conta(), righe);
        crvTransazione dopo(db);
        ASSERT_TRUE(dopo.IsAttiva());
        EXPECT_TRUE(db.Esegui("INSERT INTO t VALUES (NULL, 'dopo', 0)")) << db.UltimoErrore();
        dopo.Annulla();
    }
}

// A file that another program left in WAL mode is used in the rollback journal's: what
// is saved stands in the file itself, not in a -wal beside it that a copy of the file
// alone would lack.
TEST_F(crvDatabaseTest, AFileLeftInWalModeIsWrittenInTheFileItself) {
    const wxString file = Percorso("wal.crv");
    std::string uscita;
    ASSERT_EQ(crvProcessoProva::Esegui({"sqlite3", "-batch", file.utf8_string(),
                                        "CREATE TABLE t(x); PRAGMA journal_mode=WAL;"},
                                       &uscita),
              0);
    ASSERT_EQ(uscita, "wal\n");
    crvDatabase wal;
    ASSERT_TRUE(wal.Apri(file)) << wal.UltimoErrore();
    ASSERT_TRUE(wal.Esegui("INSERT INTO t VALUES('salvato')"));
    EXPECT_FALSE(wxFileName::FileExists(file + "-wal"));
    const wxString copia = Percorso("copia.crv");
    ASSERT_TRUE(wxCopyFile(file, copia));
    ASSERT_EQ(crvProcessoProva::Esegui({"sqlite3", "-batch", "-readonly", copia.utf8_string(),
                                        "SELECT x FROM t; PRAGMA journal_mode;"},
                                       &uscita),
              0);
    EXPECT_EQ(uscita, "salvato\ndelete\n");
}
