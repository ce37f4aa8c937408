/*
 * Checks what opening a database file does to it, to its folder and to the user's boxes, for files
 * that are new, current, old, foreign, half written or on a full disk. A test usually prepares a
 * file through one connection, closes it, opens it again through the opening code and then reads
 * the result back with queries and a listing of the folder. Answers to expected boxes are queued
 * before the opening, because the box appears inside the call. Tests that need another process
 * start a registered job by name and learn through a pipe that it has reached the wanted state.
 * After killing such a process they wait for its end before they open the file again.
 */
#include "db/crvAperturaDb.h"
#include "db/crvSchema.h"
#include "support/crvLavoroFiglio.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestDiscoPiccolo.h"
#include "support/crvTestFile.h"
#include "support/crvTestFileDaFuori.h"
#include "db/crvAggiornamentoDb.h"
#include "db/crvBloccoAggiornamento.h"
#include "db/crvSegnalatoreErrori.h"
#include <wx/dir.h>
#include <wx/ffile.h>
#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class crvAperturaDbTest : public crvTestAmbiente {
protected:
    // Lists the whole scratch folder, so comparing it with an exact list also reveals files nobody
    // expected, such as a second backup. Expected lists must be written in name order, "backup..."
    // before "ditta.crv".
    std::vector<wxString> FileNellaCartella() { return crvTest::FileNellaCartella(Cartella()); }
    // Starts from -1 so that a failed read cannot pass for a count of 0. The check is an EXPECT
    // because gtest's ASSERT macros return without a value and cannot be used in a function that
    // returns a number.
    long long Conta(crvDatabase& db, const wxString& sql) {
        long long n = -1;
        EXPECT_TRUE(db.LeggiIntero(sql, {}, n)) << db.UltimoErrore();
        return n;
    }
    // Reads the CREATE text that SQLite keeps for the table. SQLite stores it without the closing
    // semicolon, so a caller comparing it with a schema string that ends in one has to add it
    // back.
    wxString Sql(crvDatabase& db, const wxString& tabella) {
        wxString sql;
        db.LeggiTesto("SELECT sql FROM sqlite_master WHERE name=?", {tabella}, sql);
        return sql;
    }
};

// Builds a step from version `da` to version `a` with one row holding one SQL instruction. Both
// fixed texts are compared word for word by tests below: "Aggiunta colonna" is what the observer
// receives, and `testoErrore` is the beginning of the box shown when the SQL fails.
crvPassoAggiornamento Passo(const wxString& da, const wxString& a, const wxString& sql) {
    crvIstruzioneAggiornamento istruzione;
    istruzione.sql = sql;
    istruzione.testoErrore = "Errore durante l'aggiunta della colonna: ";
    crvPassoAggiornamento p;
    p.da = da;
    p.a = a;
    p.righe = {{"Aggiunta colonna", {istruzione}}};
    return p;
}
} // namespace

TEST_F(crvAperturaDbTest, ANewFileGetsTheWholeSchemaAtTheCurrentVersion) {
    auto db = crvTest::CreaDatabase(Percorso("nuovo.crv"));
    ASSERT_TRUE(db);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(FileNellaCartella(), std::vector<wxString>{"nuovo.crv"}); // no backup

    wxString versione;
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM parametri_generali"), 1);
    db->LeggiTesto("SELECT versione FROM parametri_generali WHERE id=0", {}, versione);
    EXPECT_EQ(versione, crvSchema::VERSIONE);
    EXPECT_EQ(Sql(*db, "parametri_generali"),
              "CREATE TABLE parametri_generali(id INTEGER,versione TEXT)");

    // Column counts of every table, as the file format has them.
    const std::map<wxString, int> colonne = {{"clienti", 18},
                                             {"collaboratori", 18},
                                             {"docenti", 18},
                                             {"operatori", 5},
                                             {"agenti", 19},
                                             {"provvigioni_agenti", 12},
                                             {"righe_ordini_cliente", 9},
                                             {"categorie", 5},
                                             {"righe_ordini_fornitori", 8},
                                             {"fatture", 34},
                                             {"vendite", 28},
                                             {"uscite", 28},
                                             {"scontrini", 4},
                                             {"fvs", 18},
                                             {"preventivi", 17},
                                             {"ordini_cliente", 9},
                                             {"ordini_fornitori", 7},
                                             {"ddt", 24},
                                             {"note_vendita", 9},
                                             {"righe_fatture", 19},
                                             {"righe_vendite", 18},
                                             {"righe_spese_vendite", 18},
                                             {"righe_uscite", 18},
                                             {"righe_scontrini", 12},
                                             {"righe_fvs", 19},
                                             {"righe_preventivi", 17},
                                             {"righe_ddt", 17},
                                             {"righe_note_vendita", 13},
                                             {"fornitori", 15},
                                             {"forniture", 13},
                                             {"righe_forniture", 25},
                                             {"magazzino", 36},
                                             {"dettagli_magazzino", 3},
                                             {"dipendenze_magazzino", 4},
                                             {"pagamenti_fatture", 7},
                                             {"pagamenti_vendite", 7},
                                             {"pagamenti_uscite", 7},
                                             {"pagamenti_forniture", 7}};
    // With 38 entries in the map as well, this size check and the lookup inside the loop together
    // catch a table that was added, dropped or renamed. A change to the schema's tables therefore
    // needs the map, this number and the total of 39 below brought into line.
    ASSERT_EQ(crvSchema::Tabelle().size(), 38u);
    for (const crvTabellaSchema& t : crvSchema::Tabelle()) {
        SCOPED_TRACE(t.nome);
        ASSERT_TRUE(colonne.count(t.nome));
        EXPECT_EQ(
            Conta(*db, wxString::Format("SELECT COUNT(*) FROM pragma_table_info('%s')", t.nome)),
            colonne.at(t.nome));
        // SQLite stores the leading keywords in capitals.
        wxString creazione(t.creazione);
        // The last argument limits the replacement to the first match. "CREATE table ddt(...);"
        // becomes "CREATE TABLE ddt(...);", which must equal the stored text with its semicolon
        // put back.
        creazione.Replace("CREATE table ", "CREATE TABLE ", false);
        EXPECT_EQ(std::string((Sql(*db, t.nome) + ";").utf8_str()),
                  std::string(creazione.utf8_str()));
        // A new file has no rows in the schema's tables except for the single placeholder in
        // agenti, whose fields are checked further down.
        EXPECT_EQ(Conta(*db, wxString::Format("SELECT COUNT(*) FROM %s", t.nome)),
                  wxString(t.nome) == "agenti" ? 1 : 0);
    }
    // The 38 tables of the schema plus parametri_generali, which is not in that list. SQLite's own
    // sqlite_sequence would be counted here too, so declaring a column AUTOINCREMENT would raise
    // the number.
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 39);
    // The loop above compares the file with the schema's own text, so a changed schema string
    // would still agree with itself. These two literals pin the exact wording independently of it.
    EXPECT_STREQ(
        crvSchema::Tabella("pagamenti_uscite")->creazione,
        "CREATE table pagamenti_uscite(id INTEGER PRIMARY KEY,id_uscita INTEGER,data "
        "DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,data_saldo DATE);");
    EXPECT_STREQ(crvSchema::Tabella("dettagli_magazzino")->creazione,
                 "CREATE table dettagli_magazzino(id_prodotto INTEGER,seriale_inizio "
                 "VARCHAR(20),seriale_fine VARCHAR(20));");

    // The placeholder agent: id 0, empty texts, percentage 0.
    int righe = 0;
    // The callback does not run at all on an empty table, so its checks alone would pass without a
    // row. The counter outside it proves that exactly one row was seen. Of the 19 columns, 0 is
    // the id, 1 to 16 are texts, 17 is the percentage, and 18 only has to be something other than
    // NULL.
    db->Esegui("SELECT * FROM agenti", {}, [&](const crvRigaDb& r) {
        ++righe;
        EXPECT_EQ(r.Intero(0), 0);
        for (int i = 1; i < 17; ++i)
            EXPECT_EQ(r.TestoEsatto(i), "");
        EXPECT_EQ(r.Reale(17), 0.0);
        EXPECT_FALSE(r.IsNull(18));
        return true;
    });
    EXPECT_EQ(righe, 1);

    for (const crvIndiceSchema& i : crvSchema::Indici())
        EXPECT_EQ(
            Conta(*db, wxString::Format("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND "
                                        "name='%s' AND tbl_name='%s'",
                                        i.nome, i.tabella)),
            1)
            << i.nome;
    // A new customer gets the next free number.
    ASSERT_TRUE(db->Esegui(
        "INSERT INTO clienti VALUES(NULL,?,'','','','','','','','','','','','','','','','')",
        {"Rossi"}));
    // The id was inserted as NULL into an empty table, so SQLite picks 1, the first number it
    // gives out.
    EXPECT_EQ(db->UltimoId(), 1);
}

TEST_F(crvAperturaDbTest, ACurrentFileOnlyGetsWhatItLacks) {
    wxString percorso = Percorso("ditta.crv");
    {
        // The inner scope destroys this connection before the file is opened again, so the second
        // opening works on what was really saved.
        auto db = crvTest::CreaDatabase(percorso);
        ASSERT_TRUE(db);
        // Damages the file in both directions: two tables and an index are missing, while a column
        // and an invoice are there that a new file would not have. The version stays current, so
        // the reopening has to repair the first group without an upgrade and leave the second
        // alone.
        ASSERT_TRUE(db->EseguiScript(
            "DROP TABLE agenti; DROP TABLE righe_ddt; DROP INDEX idx_fatture_anno_numero;"
            "ALTER TABLE clienti ADD COLUMN extra TEXT;"
            "INSERT INTO fatture(id, numero, anno) VALUES(NULL, 7, 2025);"));
    }
    auto db = crvTest::ApriDatabase(percorso);
    ASSERT_TRUE(db);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(FileNellaCartella(), std::vector<wxString>{"ditta.crv"});
    EXPECT_TRUE(db->EsisteTabella("righe_ddt"));
    // The agenti table was dropped, so it is made anew and gets its row 0 with it. The last part
    // of this test shows the opposite case, where the table exists but is empty.
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM agenti WHERE id=0"), 1);
    // The 18 columns of the schema plus the added `extra`, which the opening must not remove.
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM pragma_table_info('clienti')"), 19);
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM fatture"), 1);
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM sqlite_master WHERE name='idx_fatture_anno_numero'"),
              1);
    // The lookups use the indexes.
    wxString piano;
    db->Esegui("EXPLAIN QUERY PLAN SELECT MAX(numero) FROM fatture WHERE anno=?", {2025},
               [&](const crvRigaDb& r) {
                   // Column 3 of EXPLAIN QUERY PLAN is the readable description of the step, where
                   // SQLite names the index it uses. The pieces are joined because a plan can have
                   // several rows.
                   piano += r.TestoEsatto(3);
                   return true;
               });
    EXPECT_TRUE(piano.Contains("idx_fatture_anno_numero")) << piano;

    // An agenti table that exists without row 0 is left as it is.
    ASSERT_TRUE(db->EseguiScript("DELETE FROM agenti"));
    // Closes the file first. In the assignment below the right side runs before the old object is
    // released, so without this line both connections would be open at once.
    db.reset();
    db = crvTest::ApriDatabase(percorso);
    ASSERT_TRUE(db);
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM agenti"), 0);
}

TEST_F(crvAperturaDbTest, AnOlderFileIsBackedUpUpgradedAndCompleted) {
    wxString percorso = Percorso("ditta.crv");
    {
        auto db = crvTest::CreaDatabase(percorso);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->EseguiScript("UPDATE parametri_generali SET versione='8.46';"
                                     "DROP TABLE operatori;"
                                     "CREATE TABLE vecchia(x);"));
    }
    // A chain of one step replaces the program's own, so the test depends neither on the real
    // steps nor on their texts. The target is crvSchema::VERSIONE, so the step still ends at the
    // current version when that constant changes.
    std::vector<crvPassoAggiornamento> catena = {
        Passo("8.46", crvSchema::VERSIONE, "ALTER TABLE vecchia ADD COLUMN y TEXT DEFAULT ''")};
    crvDatabase db;
    crvAperturaDb apertura(db, catena);
    // Fixes the day that goes into the backup's name, making it predictable: 31 January 2025 gives
    // backup20250131.crv.
    apertura.ImpostaGiorno(wxDateTime(31, wxDateTime::Jan, 2025));
    std::vector<wxString> testi;
    apertura.ImpostaOsservatore([&](int, const wxString& t) { testi.push_back(t); });
    wxString versione;
    ASSERT_TRUE(apertura.Apri(percorso, false, versione));
    EXPECT_EQ(apertura.UltimoEsito(), crvAperturaDb::AGGIORNATO);
    EXPECT_EQ(versione, crvSchema::VERSIONE);
    // The observer hears the start, then the text of the step's row, then the closing line with
    // both versions. An additional message, or a different order, fails the comparison.
    EXPECT_EQ(testi, (std::vector<wxString>{"Inizio aggiornamento", "Aggiunta colonna",
                                            "8.46->" + wxString(crvSchema::VERSIONE) +
                                                " Aggiornamento completato"}));
    EXPECT_EQ(FileNellaCartella(), (std::vector<wxString>{"backup20250131.crv", "ditta.crv"}));
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM pragma_table_info('vecchia')"), 2);
    EXPECT_TRUE(db.EsisteTabella("operatori")); // the table pass ran after the upgrade
}

TEST_F(crvAperturaDbTest, AFailedUpgradeLeavesTheFileAtItsLastVersionAndClosed) {
    wxString percorso = Percorso("ditta.crv");
    {
        auto db = crvTest::CreaDatabase(percorso);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->EseguiScript("UPDATE parametri_generali SET versione='8.45';"
                                     "DROP TABLE operatori;"));
    }
    // The first step succeeds and the second fails on a table that does not exist. Since each step
    // is saved on its own, 8.45 to 8.46 must survive together with the table `nuova`, and only the
    // second step is undone.
    std::vector<crvPassoAggiornamento> catena = {
        Passo("8.45", "8.46", "CREATE TABLE nuova(x)"),
        Passo("8.46", crvSchema::VERSIONE, "ALTER TABLE inesistente ADD COLUMN y TEXT")};
    crvDatabase db;
    crvAperturaDb apertura(db, catena);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxString versione;
    EXPECT_FALSE(apertura.Apri(percorso, false, versione));
    // The instruction's `testoErrore` followed directly by SQLite's message, which is why that
    // text ends with a colon and a space.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'aggiunta della colonna: no such table: inesistente");
    EXPECT_FALSE(db.IsAperto());
    // The version is filled in even though the opening failed: it tells how far the file got, not
    // where it started.
    EXPECT_EQ(versione, "8.46");

    // A separate read-only connection sees only what was committed, and cannot itself alter the
    // file it is checking.
    crvDatabase controllo;
    ASSERT_TRUE(controllo.Apri(percorso, SQLITE_OPEN_READONLY));
    wxString salvata;
    controllo.LeggiTesto("SELECT versione FROM parametri_generali", {}, salvata);
    EXPECT_EQ(salvata, "8.46");
    EXPECT_TRUE(controllo.EsisteTabella("nuova"));
    EXPECT_FALSE(controllo.EsisteTabella("operatori")); // no table pass on a file not opened
}

TEST_F(crvAperturaDbTest, ASqliteFileOfAnotherProgramIsNotTouched) {
    wxString percorso = Percorso("altro.crv");
    {
        crvDatabase altro;
        ASSERT_TRUE(altro.Apri(percorso));
        ASSERT_TRUE(altro.EseguiScript("CREATE TABLE foto(id INTEGER, dati BLOB)"));
    }
    wxFFile f(percorso, "rb");
    wxString prima;
    // ISO 8859-1 turns each byte into exactly one character, so comparing the two strings compares
    // the files byte for byte. A conversion such as UTF-8 could fail on the binary content.
    f.ReadAll(&prima, wxConvISO8859_1);
    f.Close();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvDatabase db;
    crvAperturaDb apertura(db);
    wxString versione;
    // Passes true, as is done elsewhere to make a new file. Even so, an existing SQLite file
    // without the program's tables must be refused, not filled with them.
    EXPECT_FALSE(apertura.Apri(percorso, true, versione));
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore file");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Impossibile aprire il file: il file non contiene un archivio del programma"));
    wxFFile g(percorso, "rb");
    wxString dopo;
    g.ReadAll(&dopo, wxConvISO8859_1);
    EXPECT_EQ(dopo, prima);
}

// Writes rows in one transaction for ever, and says so on descriptor argomenti[1] once
// the transaction is in the file (argomenti[0]).
CRV_LAVORO_FIGLIO(ScriveUnaTransazioneSenzaFine) {
    // The descriptor arrives as text and is used under the same number, so the pipe's write end
    // must still be open in this process.
    const int canale = std::stoi(argomenti[1]);
    // A small page cache makes the transaction spill into the file before it ends.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argomenti[0].c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA cache_size=8; BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO righe_fatture(id, id_fattura, descrizione) "
                       "VALUES(NULL, ?, hex(randomblob(200)))",
                       -1, &st, nullptr);
    for (long i = 0;; ++i) {
        sqlite3_bind_int64(st, 1, i);
        // Returning here ends the job without the byte being sent. The parent, which has closed
        // its own write end, then reads end of file and fails at once.
        if (sqlite3_step(st) != SQLITE_DONE)
            return 2;
        sqlite3_reset(st);
        // Row 20000 is the 20,001st, as `i` starts from 0. With 400 characters of text each, that
        // is about 8 MB, far more than 8 pages of cache can hold, so by now SQLite must have
        // written part of the transaction to the file.
        if (i == 20000 && write(canale, "x", 1) != 1)
            return 3;
    }
}

TEST_F(crvAperturaDbTest, AWriterKilledMidTransactionLeavesNoTrace) {
    wxString percorso = Percorso("ditta.crv");
    {
        auto db = crvTest::CreaDatabase(percorso);
        ASSERT_TRUE(db);
        // These ten invoices are committed before the writer starts. They must survive its death,
        // while none of its own rows may.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(
                db->Esegui("INSERT INTO fatture(id, numero, anno) VALUES(NULL, ?, 2025)", {i + 1}));
    }
    int canale[2];
    ASSERT_EQ(pipe(canale), 0);
    const pid_t figlio = crvLavoroFiglio::Avvia(
        "ScriveUnaTransazioneSenzaFine", {percorso.utf8_string(), std::to_string(canale[1])});
    ASSERT_GE(figlio, 0);
    // The parent must give up its copy of the write end, otherwise the read below would wait for
    // ever if the child ended without writing.
    close(canale[1]);
    char c = 0;
    ASSERT_EQ(read(canale[0], &c, 1), 1);
    close(canale[0]);
    // The rollback journal proves that the transaction is still open at the moment of the kill.
    // Without it the test could pass without any recovery being needed.
    ASSERT_TRUE(wxFileName::FileExists(percorso + "-journal"));
    // SIGKILL cannot be caught, so the child has no chance to roll back. Undoing its half-written
    // pages is left to the next connection, which plays the journal back.
    kill(figlio, SIGKILL);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    // Makes sure the child died of the signal and did not return by itself through one of its
    // error codes.
    ASSERT_TRUE(WIFSIGNALED(stato));

    auto db = crvTest::ApriDatabase(percorso);
    ASSERT_TRUE(db);
    wxString integrita;
    ASSERT_TRUE(db->LeggiTesto("PRAGMA integrity_check", {}, integrita));
    EXPECT_EQ(integrita, "ok");
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM righe_fatture"), 0);
    EXPECT_EQ(Conta(*db, "SELECT COUNT(*) FROM fatture"), 10);
    EXPECT_FALSE(wxFileName::FileExists(percorso + "-journal"));
}


// A disk that fills while an opening makes the indexes of a file that holds its rows:
// they are one transaction, so none is left half made or made alone; one box gives the
// real reason, nothing is written after it, and the file opens without them. By the
// time the box appears the file is as it was, as another program sees it. The next
// opening with room makes them all.
TEST_F(crvAperturaDbTest, IndexesThatDoNotFitOnTheDiskAreAllLeftForTheNextOpening) {
    const wxString modello = Percorso("modello.crv");
    const long long fatture = crvTest::FATTURE_SENZA_INDICI;
    ASSERT_TRUE(crvTest::CreaArchivioSenzaIndici(modello));
    const unsigned long long dimensione = wxFileName::GetSize(modello).GetValue();
    // Room for the file and its journal, not for the indexes of its invoices.
    crvTest::crvDiscoPiccolo disco(Percorso("disco"), dimensione + 256 * 1024);
    if (!disco.Montato())
        GTEST_SKIP() << disco.Motivo();
    const wxString percorso = Percorso("disco") + "/ditta.crv";
    ASSERT_TRUE(wxCopyFile(modello, percorso));

    // Looks at the file through a read-only connection of its own and returns the number of
    // indexes. Those that SQLite makes by itself for keys are left out, being part of their
    // tables. Each call also checks that the file is intact and that no invoice was lost.
    auto indici = [&] {
        crvDatabase db;
        EXPECT_TRUE(db.Apri(percorso, SQLITE_OPEN_READONLY));
        long long n = -1;
        EXPECT_TRUE(db.LeggiIntero("SELECT count(*) FROM sqlite_master WHERE type='index' AND "
                                   "name NOT LIKE 'sqlite_autoindex%'",
                                   {}, n));
        wxString integrita;
        EXPECT_TRUE(db.LeggiTesto("PRAGMA integrity_check", {}, integrita));
        EXPECT_EQ(integrita, "ok");
        long long righe = 0;
        EXPECT_TRUE(db.LeggiIntero("SELECT count(*) FROM fatture", {}, righe));
        EXPECT_EQ(righe, fatture);
        return n;
    };
    ASSERT_EQ(indici(), 0);

    crvTest::crvFileDaFuori daFuori(percorso, Cartella());
    daFuori.GuardaAlBox();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    {
        crvDatabase db;
        crvAperturaDb apertura(db);
        wxString versione;
        EXPECT_TRUE(apertura.Apri(percorso, false, versione));
        EXPECT_EQ(apertura.UltimoEsito(), crvAperturaDb::APERTO);
        EXPECT_TRUE(db.IsAperto());
        // The file is usable as it is.
        long long n = 0;
        // A twentieth of the model's invoices belong to 2005. The exact count shows that queries
        // still give full answers when the index is missing, as an index affects only their speed.
        EXPECT_TRUE(db.LeggiIntero("SELECT count(*) FROM fatture WHERE anno = 2005", {}, n));
        EXPECT_EQ(n, fatture / 20);
    }
    // One box in all, although every index of the schema is missing: the failure must not be
    // reported again for each of them.
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    const crvBoxMostrato box = crvTestDialoghi::Get().Ultimo();
    EXPECT_EQ(box.titolo, "Errore DB");
    EXPECT_EQ(box.testo, wxString::FromUTF8(crvTest::TESTO_INDICE_PIENO));
    EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});
    EXPECT_EQ(indici(), 0) << "none half made, none made alone";
    EXPECT_FALSE(wxFileName::FileExists(percorso + "-journal"));

    ASSERT_TRUE(disco.Allarga(dimensione * 4 + 16 * 1024 * 1024));
    {
        // Forgets the box of the first opening, so that the zero below speaks for the second one
        // alone.
        crvTestDialoghi::Get().Azzera();
        auto db = crvTest::ApriDatabase(percorso);
        ASSERT_TRUE(db);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    }
    EXPECT_EQ(indici(), static_cast<long long>(crvSchema::Indici().size()));
}

// A disk that fills in the middle of an upgrade step: the step's box says the disk is
// full in the user's words, after the step's own text, and by the time it appears the
// file is as the step found it, as another program sees it. The backup stays; the next
// opening with room upgrades the file.
TEST_F(crvAperturaDbTest, AnUpgradeStepThatFillsTheDiskIsUndoneBeforeItsBox) {
    const wxString modello = Percorso("modello.crv");
    ASSERT_TRUE(crvTest::CreaArchivio51ConFatture(modello));
    const unsigned long long dimensione = wxFileName::GetSize(modello).GetValue();
    // Room for the file, its backup and a journal, not for a second copy of its invoices.
    crvTest::crvDiscoPiccolo disco(Percorso("disco"), 2 * dimensione + 256 * 1024);
    if (!disco.Montato())
        GTEST_SKIP() << disco.Motivo();
    const wxString percorso = disco.Cartella() + "/ditta.crv";
    ASSERT_TRUE(wxCopyFile(modello, percorso));

    crvTest::crvFileDaFuori daFuori(percorso, Cartella());
    daFuori.GuardaAlBox();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxString versione;
    {
        crvDatabase db;
        crvAperturaDb apertura(db);
        apertura.ImpostaGiorno(wxDateTime(31, wxDateTime::Jan, 2025));
        EXPECT_FALSE(apertura.Apri(percorso, false, versione));
        EXPECT_FALSE(db.IsAperto());
    }
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, wxString::FromUTF8(crvTest::TESTO_PASSO_PIENO));
    EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});
    // The step that should have left 5.1 was undone, so the version reported is still the one the
    // file came with.
    EXPECT_EQ(versione, "5.1");
    EXPECT_EQ(crvTest::FileNellaCartella(disco.Cartella()),
              (std::vector<wxString>{"backup20250131.crv", "ditta.crv"}));

    ASSERT_TRUE(disco.Allarga(4 * dimensione + 16 * 1024 * 1024));
    crvTestDialoghi::Get().Azzera();
    crvDatabase db;
    crvAperturaDb apertura(db);
    EXPECT_TRUE(apertura.Apri(percorso, false, versione));
    EXPECT_EQ(versione, crvSchema::VERSIONE);
    EXPECT_EQ(Conta(db, "SELECT count(*) FROM fatture"), 20000);
}

// Takes the upgrade lock of the file argomenti[0], says so on descriptor argomenti[1]
// and holds it until killed.
CRV_LAVORO_FIGLIO(TieneIlBloccoDiAggiornamento) {
    crvBloccoAggiornamento blocco(wxString::FromUTF8(argomenti[0]));
    // The byte is sent only after the lock has been taken, so a parent that has read it knows the
    // lock is held. If the lock is not obtained the child ends and the parent's read fails.
    if (blocco.Prova() != crvBloccoAggiornamento::PRESO ||
        write(std::stoi(argomenti[1]), "x", 1) != 1)
        return 1;
    // pause() returns whenever a signal has been handled, hence the loop. `blocco` stays in scope,
    // and so keeps the lock, until the process is killed.
    for (;;)
        pause();
}

// A backup copy that an earlier opening left unfinished (its program killed while it
// copied), of another day, is removed by the next opening; one that another program is
// writing now is left to it.
TEST_F(crvAperturaDbTest, ABackupCopyLeftUnfinishedIsRemovedByTheNextOpening) {
    const wxString percorso = Percorso("ditta.crv");
    {
        auto db = crvTest::CreaDatabase(percorso);
        ASSERT_TRUE(db);
        // A thousand rows of 4000 random bytes make the file about 4 MB, so that a limit of half
        // its size, some 2 MB, cuts the copy well after it has begun.
        ASSERT_TRUE(db->EseguiScript("UPDATE parametri_generali SET versione='8.46';"
                                     "CREATE TABLE zavorra(x);"
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                     "FROM n WHERE i<1000) INSERT INTO zavorra SELECT "
                                     "randomblob(4000) FROM n;"));
    }
    // Two different days give two different names. Today's backup is backup20250131.crv, so it
    // cannot simply overwrite the leftover of the 30th, which disappears only if the opening
    // removes it on purpose.
    const wxDateTime ieri(30, wxDateTime::Jan, 2025), oggi(31, wxDateTime::Jan, 2025);
    const wxString parziale =
        crvAggiornamentoDb::NomeParziale(crvAggiornamentoDb::NomeCopia(percorso, ieri));
    // A program killed half way through its copy, by the limit on the size of its files.
    const std::string limite = std::to_string(wxFileName::GetSize(percorso).GetValue() / 2);
    const pid_t figlio =
        crvLavoroFiglio::Avvia("CopiaDiSicurezzaSottoUnLimite",
                               {percorso.utf8_string(), crvSchema::VERSIONE,
                                ieri.FormatISODate().utf8_string(), limite, "uccide", "-1"});
    ASSERT_GE(figlio, 0);
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    // SIGXFSZ is what the system sends a process that writes past its file size limit. Checking
    // for it shows that the copy was cut short by the limit and not by some other failure.
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ) << stato;
    ASSERT_TRUE(wxFileName::FileExists(parziale));
    ASSERT_EQ(FileNellaCartella(),
              (std::vector<wxString>{"backup20250130.crv.parziale", "ditta.crv"}));

    // While another program holds the upgrade lock, its copy may be under way: kept.
    {
        int canale[2];
        ASSERT_EQ(pipe(canale), 0);
        const pid_t altro = crvLavoroFiglio::Avvia(
            "TieneIlBloccoDiAggiornamento", {percorso.utf8_string(), std::to_string(canale[1])});
        ASSERT_GE(altro, 0);
        close(canale[1]);
        char c = 0;
        ASSERT_EQ(read(canale[0], &c, 1), 1);
        close(canale[0]);
        // Called directly and not through an opening, so the file is still at 8.46 when the real
        // opening below needs something to upgrade.
        crvAggiornamentoDb::RimuoviCopieInterrotte(percorso);
        EXPECT_TRUE(wxFileName::FileExists(parziale));
        kill(altro, SIGKILL);
        // The process has to be gone before the opening below, which must find the upgrade lock
        // free to remove the leftover copy.
        waitpid(altro, nullptr, 0);
    }

    std::vector<crvPassoAggiornamento> catena = {
        Passo("8.46", crvSchema::VERSIONE, "ALTER TABLE zavorra ADD COLUMN y TEXT DEFAULT ''")};
    crvDatabase db;
    crvAperturaDb apertura(db, catena);
    apertura.ImpostaGiorno(oggi);
    wxString versione;
    ASSERT_TRUE(apertura.Apri(percorso, false, versione));
    EXPECT_EQ(versione, crvSchema::VERSIONE);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(FileNellaCartella(), (std::vector<wxString>{"backup20250131.crv", "ditta.crv"}));
}

// What the opening removes of an unfinished copy is the copy and the files SQLite keeps
// beside it; a backup that was completed, its own files, a journal whose copy is not
// there and another program's files stay.
TEST_F(crvAperturaDbTest, OnlyUnfinishedCopiesAndTheFilesBesideThemAreRemoved) {
    const wxString percorso = Percorso("ditta.crv");
    ASSERT_TRUE(crvTest::CreaDatabase(percorso));
    struct Caso {
        const char* nome;
        bool rimosso;
    };
    // The 20250127 and 20250128 journals differ only in their company: the first stays because no
    // backup20250127.crv.parziale lies beside it, the second goes together with its copy. The last
    // entries resemble a partial copy at just one end of the name, and that is not enough.
    const Caso casi[] = {
        {"backup20250128.crv.parziale", true},
        {"backup20250128.crv.parziale-journal", true},
        {"backup20250128.crv.parziale-wal", true},
        {"backup20250128.crv.parziale-shm", true},
        {"backup20250128-2.crv.parziale", true},
        {"backup20250129.crv", false},
        {"backup20250129.crv-journal", false},
        {"backup20250129.crv-wal", false},
        {"backup20250127.crv.parziale-journal", false},
        {"backup20250127.crv.parziale.bak", false},
        {"altro.crv.parziale", false},
        {"note.parziale", false},
    };
    // One letter is the whole content, so none of these is a real database and the outcome can
    // depend only on the names. The temporary wxFFile closes each file at the end of the
    // statement.
    for (const Caso& caso : casi)
        ASSERT_TRUE(wxFFile(Percorso(caso.nome), "w").Write("x"));
    // A folder with the name of a partial copy must stay as well: only files are candidates for
    // removal.
    ASSERT_TRUE(wxMkdir(Percorso("backup20250126.crv.parziale")));

    crvDatabase db;
    crvAperturaDb apertura(db);
    wxString versione;
    // The file is already at the current version, so no upgrade takes place. The leftovers are
    // therefore cleared by an ordinary opening too, not just by one that writes a backup.
    ASSERT_TRUE(apertura.Apri(percorso, false, versione));
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    for (const Caso& caso : casi)
        EXPECT_EQ(wxFileName::FileExists(Percorso(caso.nome)), !caso.rimosso) << caso.nome;
    EXPECT_TRUE(wxFileName::DirExists(Percorso("backup20250126.crv.parziale")));
    EXPECT_TRUE(wxFileName::FileExists(percorso));
    wxRmdir(Percorso("backup20250126.crv.parziale"));
}
