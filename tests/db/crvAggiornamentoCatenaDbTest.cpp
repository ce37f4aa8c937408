/*
 * Runs the database upgrade chain over real SQLite files and checks what it leaves: tables,
 * columns, row values, version, backup, labels and dialogs. The fixture fills a 4.0 file with
 * sample rows, brings it to a chosen version, then the chain or the program's opening is run on
 * it. What the observer is told collects in visti, and the database is then read back, mostly
 * through fresh connections. A loop has to delete the file before making the next one, and to
 * empty visti where labels are compared. Failure tests plant a trigger, an authorizer or a
 * half-done step first.
 */
#include "db/crvAggiornamentoDb.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "db/crvPassoAggiornamento.h"
#include "db/crvTransazione.h"
#include "db/crvSchemaVersione40.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestVersioni.h"
#include <wx/dir.h>
#include <wx/filename.h>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

using Colonne = std::vector<wxString>;
using Schema = std::map<wxString, Colonne>; // table -> column names in order

// A few rows of every kind a 4.0 file holds.
const char* const kRighe40 =
    "INSERT INTO clienti VALUES(1,'Rossi srl','Via Roma 1','Torino','10100','TO','RSS','0123',"
    "'011-9','011-8','333','r@x.it');"
    "INSERT INTO clienti VALUES(2,'Bianchi','','','','','','','','','','');"
    "INSERT INTO fornitori VALUES(1,'Verdi spa','Via Po 2','Asti','14100','AT','0456','011-111',"
    "'011-222','v@x.it','C1','Verdi','Anna','12');"
    "INSERT INTO fornitori VALUES(2,'Neri','','','','','','0333','','','','','','');"
    "INSERT INTO magazzino VALUES(1,1,'8001','A1','Vite',12.5,100,10,'pz',1.2,0.2,1.0,3,22,"
    "'L1');"
    "INSERT INTO magazzino VALUES(2,1,'8002','A2','Dado',0.75,50,5,'pz',0,0,0,1,22,'');"
    "INSERT INTO dettagli_magazzino VALUES(1,'S001','S100');"
    "INSERT INTO fatture VALUES(12,3,2009,1,'5/3/2009','Grazie',10,100,122,'Bonifico',2,'');"
    "INSERT INTO fatture VALUES(7,1,2008,2,'1/2/2008','',0,50,61,'Contanti',1,'25/12/2009');"
    "INSERT INTO fatture VALUES(8,2,2008,2,'abc',NULL,0,0,0,NULL,0,NULL);"
    "INSERT INTO righe_fatture VALUES(1,12,'A1','Vite',4,12.5,22,'','','pz',0,0,0,1,'L1');"
    "INSERT INTO righe_fatture VALUES(2,7,'A2','Dado',2,25,22,'S1','S2','pz',0,0,0,1,'');"
    "INSERT INTO ddt VALUES(1,1,2009,1,'2/3/2009','Fragile',5,10,12.2,'',1,'');"
    "INSERT INTO righe_ddt VALUES(1,1,'A1','Vite',1,10,22,'','','pz',0,0,0,1,'');"
    "INSERT INTO note_vendita VALUES(1,1,2009,1,'2009-03-02','',0,10,'Contanti');"
    "INSERT INTO righe_note_vendita VALUES(1,1,'A1','Vite',1,10,'','','pz',0,0,0,1);"
    "INSERT INTO forniture VALUES(3,44,2010,1,'7/4/2010','Urgente',5,20,24.4,'Ri.Ba.',2);"
    "INSERT INTO forniture VALUES(4,45,2010,2,'',NULL,0,0,0,NULL,0);"
    "INSERT INTO righe_forniture VALUES(1,3,'A1','Vite',2,10,22,'','','pz',0,0,0,1,'L1');";

// The tests share one file, percorso. Helpers that take no connection open their own and let it go
// on return, so a later check reads what was committed to the file, not the state of a connection
// still in use.
class crvAggiornamentoCatenaDbTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        percorso = Percorso("ditta.crv");
    }

    // A 4.0 file with rows, brought to `versione` by the steps before it.
    void CreaFile(const wxString& versione, const wxString& righe = kRighe40) {
        {
            // The inner scope ends this connection before the second one opens the same file for
            // the upgrade steps.
            crvDatabase db;
            // ASSERT_TRUE returns from the function it stands in, which must therefore return
            // void: a failure here leaves CreaFile, not the test that called it.
            ASSERT_TRUE(Apri(db));
            ASSERT_TRUE(crvSchemaVersione40::Crea(db)) << db.UltimoErrore();
            ASSERT_TRUE(db.EseguiScript(righe)) << db.UltimoErrore();
        }
        // The steps before `versione`.
        crvDatabase db;
        // The rows go in at 4.0 and then travel through the steps up to `versione`, so a file at
        // 7.1 holds rows the earlier steps have already rewritten. Rows in the form of a middle
        // version have to be added afterwards with Esegui.
        ASSERT_TRUE(Apri(db));
        wxString errore;
        ASSERT_TRUE(crvTest::PortaAllaVersione(db, versione, errore)) << errore;
    }

    // The tests need no durability: without a sync per commit the chain runs in a blink.
    bool Apri(crvDatabase& db) {
        // SQLite keeps this setting per connection and not in the file, so it has to be given
        // again at each opening.
        return db.Apri(percorso) && db.EseguiScript("PRAGMA synchronous=OFF");
    }
    // Runs statements on the file as it is.
    void Esegui(const wxString& sql) {
        // Used between CreaFile and the upgrade to add rows, triggers or half-done statements to a
        // file already at its version.
        crvDatabase db;
        ASSERT_TRUE(Apri(db));
        ASSERT_TRUE(db.EseguiScript(sql)) << db.UltimoErrore();
    }
    // Reads the file in binary mode, so no byte is translated on the way. A file that cannot be
    // opened gives an empty string.
    static std::string Byte(const wxString& file) {
        std::ifstream in(file.utf8_string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A missing file is no error: loops call this before their first file has been made.
    static void Rimuovi(const wxString& file) {
        if (wxFileName::FileExists(file))
            wxRemoveFile(file);
    }

    // Upgrades the file with the program's chain, recording what the dialog shows.
    bool Aggiorna(const wxString& versione) {
        // Leaves its results in the fixture, because the upgrade object and its connection end
        // with this call. visti is only added to: a test that upgrades twice and compares labels
        // must clear it in between.
        crvDatabase db;
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Apri(db));
        crvAggiornamentoDb agg(db, crvCatenaAggiornamenti(), "8.47");
        agg.ImpostaOsservatore([&](int v, const wxString& t) { visti.emplace_back(v, t); });
        // The upgrade changes the version it is given, so it gets a copy; what it holds at the end
        // goes to versioneFinale, after a failure as well.
        wxString v = versione;
        bool ok = agg.Aggiorna(v);
        esito = agg.UltimoEsito();
        copia = agg.PercorsoCopia();
        versioneFinale = v;
        return ok;
    }

    // Collects the names first and then asks for each table's columns, so no query runs inside the
    // callback of another. Only column names and their order are kept: two schemas that compare
    // equal may still differ in types and defaults.
    static Schema LeggiSchema(crvDatabase& db) {
        Schema schema;
        std::vector<wxString> tabelle;
        // Indexes, views and triggers have other types in sqlite_master and are left out. A
        // leftover temp table would be listed and make the comparison fail.
        db.Esegui("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", {},
                  [&](const crvRigaDb& r) {
                      tabelle.push_back(r.Testo(0));
                      return true;
                  });
        for (const wxString& t : tabelle)
            db.Esegui("PRAGMA table_info(" + t + ")", {}, [&](const crvRigaDb& r) {
                // In a table_info row, column 0 is the position and column 1 the name.
                schema[t].push_back(r.Testo(1));
                return true;
            });
        return schema;
    }

    // Opens the file read-only and without crvAperturaDb, so that looking at the schema cannot
    // change it.
    Schema SchemaDi(const wxString& file) {
        crvDatabase db;
        EXPECT_TRUE(db.Apri(file, SQLITE_OPEN_READONLY));
        return LeggiSchema(db);
    }

    // The tables and columns of a file the program creates new.
    Schema SchemaNuovo() {
        // The file has its own name and leaves percorso alone. It is not removed afterwards, so a
        // test calls this once and keeps the result; a second call would find the file already
        // there.
        wxString nuovo = Percorso("nuovo.crv");
        crvDatabase db;
        crvAperturaDb apertura(db);
        wxString v;
        // The second argument is true for a file to be created; the tests that open an existing
        // one pass false.
        EXPECT_TRUE(apertura.Apri(nuovo, true, v));
        EXPECT_EQ(v, "8.47");
        return LeggiSchema(db);
    }

    // Gives the first value of the query as text and fails the test when no row comes back. It
    // opens the file on its own, so work that another connection has not committed is not seen.
    std::string Testo(const wxString& sql) {
        crvDatabase db;
        EXPECT_TRUE(db.Apri(percorso, SQLITE_OPEN_READONLY));
        wxString v;
        bool trovato = false;
        EXPECT_TRUE(db.LeggiTesto(sql, {}, v, &trovato)) << sql << ": " << db.UltimoErrore();
        EXPECT_TRUE(trovato) << sql;
        return v.utf8_string();
    }

    // The completion labels shown, i.e. the steps that ran, in order.
    std::vector<wxString> PassiCompletati() const {
        // Keeps the labels with the completion ending and cuts them at the first blank: "7.0->7.1
        // Aggiornamento completato" gives "7.0->7.1". Labels of single statements, such as
        // "8.39->8.40 Aggiunta colonna ...", have another ending and are skipped.
        std::vector<wxString> passi;
        for (const auto& v : visti)
            if (v.second.EndsWith(" Aggiornamento completato"))
                passi.push_back(v.second.BeforeFirst(' '));
        return passi;
    }

    // Takes the expected list from the chain itself, so a new step at its end needs no change
    // here. `dentro` turns true at the step that starts from `versione` and stays so: "8.46" gives
    // just "8.46->8.47". A version from which no step starts gives an empty list.
    static std::vector<wxString> PassiDa(const wxString& versione) {
        std::vector<wxString> passi;
        bool dentro = false;
        for (const auto& p : crvCatenaAggiornamenti()) {
            dentro = dentro || p.da == versione;
            if (dentro)
                passi.push_back(p.da + "->" + p.a);
        }
        return passi;
    }

    // The file under test, the same path for the whole test.
    wxString percorso;
    // The bar's value and the label of each observer call, in order of arrival and across runs
    // until cleared.
    std::vector<std::pair<int, wxString>> visti;
    // Written by Aggiorna only. Tests that use crvAggiornamentoDb or crvAperturaDb directly ask
    // that object for its outcome instead.
    crvAggiornamentoDb::Esito esito = crvAggiornamentoDb::NESSUNO;
    wxString copia, versioneFinale;
};

} // namespace

// The schema of a new file is the yardstick, so a table or column added to one side and not to the
// other shows up here.
TEST_F(crvAggiornamentoCatenaDbTest, AVersion40FileEndsWithTheTablesAndColumnsOfANewFile) {
    CreaFile("4.0");
    ASSERT_TRUE(Aggiorna("4.0"));
    EXPECT_EQ(esito, crvAggiornamentoDb::AGGIORNATO);
    EXPECT_EQ(versioneFinale, "8.47");
    EXPECT_TRUE(wxFileName::FileExists(copia));
    // Compared before any opening's table pass could make up for a missing table.
    Schema aggiornato = SchemaDi(percorso);
    // Built after the upgraded file has been read, and in a file of its own.
    Schema nuovo = SchemaNuovo();
    ASSERT_EQ(nuovo.size(), 39u); // the 38 tables and parametri_generali
    for (const auto& [tabella, colonne] : nuovo) {
        SCOPED_TRACE(tabella);
        // The presence check comes first because operator[] on the next line would insert a
        // missing table as an empty entry and so change the size compared after the loop.
        ASSERT_TRUE(aggiornato.count(tabella));
        EXPECT_EQ(aggiornato[tabella], colonne);
    }
    EXPECT_EQ(aggiornato.size(), nuovo.size()); // no temp left, nothing extra
    // group_concat over the whole table also counts the rows: two version rows would read
    // "8.47,8.47".
    EXPECT_EQ(Testo("SELECT group_concat(versione) FROM parametri_generali"), "8.47");
    // every step ran once, in order
    EXPECT_EQ(PassiCompletati(), PassiDa("4.0"));
}

// Covers the values, where the test before covers the tables. The inputs are the rows of kRighe40.
TEST_F(crvAggiornamentoCatenaDbTest, TheRowsOfAVersion40FileAreCarriedOverAsTheStepsSay) {
    CreaFile("4.0");
    ASSERT_TRUE(Aggiorna("4.0"));
    struct Atteso {
        const char* sql;
        const char* valore;
    };
    // Joining with || gives NULL as soon as one part is NULL, hence ifnull(...,'N') where NULL is
    // expected. group_concat skips NULLs, so "8::" shows that the date 'abc' and the missing
    // payment date of invoice 8 both became empty text. Dates are read day first: '5/3/2009'
    // becomes 2009-03-05. An amount inserted as 100 reads "100.0" because its column stores reals.
    // The supply row has 2 pieces at 10, so the total is 20, and a list price of 0 against a cost
    // of 10 gives a markup of -100.
    const Atteso attesi[] = {
        // customers keep their data; the added texts read empty, the date NULL
        {"SELECT ragione_sociale || '|' || tel || '|' || fax || '|' || campo_aggiuntivo_testo1 || "
         "campo_aggiuntivo_testo4 || categoria || '|' || ifnull(campo_aggiuntivo_data1,'N') "
         "FROM clienti WHERE id=1",
         "Rossi srl|011-8|011-9||N"},
        // suppliers: telephone and fax exchanged, sigla NULL
        {"SELECT tel || '|' || fax || '|' || ifnull(sigla,'N') FROM fornitori WHERE id=1",
         "011-222|011-111|N"},
        {"SELECT tel || '|' || fax FROM fornitori WHERE id=2", "|0333"},
        // invoices: dates rewritten, values kept through both rebuilds
        {"SELECT group_concat(id || ':' || data || ':' || data_pagamento, ';') FROM "
         "(SELECT * FROM fatture ORDER BY id)",
         "7:2008-02-01:2009-12-25;8::;12:2009-03-05:"},
        {"SELECT numero || '|' || anno || '|' || id_cliente || '|' || testo_aggiuntivo || '|' || "
         "totale_ie || '|' || totale_ic || '|' || modalita_pagamento || '|' || totale_colli "
         "FROM fatture WHERE id=12",
         "3|2009|1|Grazie|100.0|122.0|Bonifico|2"},
        {"SELECT riferimento || '|' || ragione_sociale_altra_dest || '|' || "
         "ifnull(data_inizio_tras,'N') || '|' || id_agente || '|' || campo_aggiuntivo_testo1 || "
         "'|' || importo_saldato || '|' || nota_credito || '|' || contratto || '|' || "
         "ifnull(data_inizio_contratto,'N') || '|' || importo_contratto_anno1 || '|' || ritenuta "
         "FROM fatture WHERE id=7",
         "||N|0||0.0|0|0|N|0.0|0"},
        {"SELECT count(*) FROM righe_fatture WHERE sconto=0 AND sconto2=0 AND codice_barre='' "
         "AND previdenza=0",
         "2"},
        // delivery notes: transport and destination empty, not invoiced
        {"SELECT data || '|' || porto || '|' || cap_altra_dest || '|' || fatturato FROM ddt",
         "2/3/2009|||no"},
        {"SELECT riferimento || '|' || codice_barre FROM righe_ddt", "|"},
        {"SELECT data || '|' || modalita_pagamento FROM note_vendita", "2009-03-02|Contanti"},
        {"SELECT count(*) FROM righe_note_vendita", "1"},
        // products: average cost from the purchase cost, the added columns at their defaults
        {"SELECT costo_medio || '|' || prezzo_listino || '|' || giacenza_iniziale || '|' || "
         "sconto_perc1 || '|' || margine || '|' || categoria1 || '|' || a_magazzino || '|' || "
         "id_categoria || '|' || etichette_stampate || '|' || prezzo_listino3 || '|' || marchio "
         "|| '|' || codice_art_forn FROM magazzino WHERE id=1",
         "12.5|0.0|0.0|0.0|0.0||1|-1|0|0.0||"},
        {"SELECT count(*) FROM magazzino WHERE ultima_modifica GLOB "
         "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'",
         "2"},
        {"SELECT seriale_inizio || seriale_fine FROM dettagli_magazzino", "S001S100"},
        // supplies: rebuilt, dates rewritten
        {"SELECT group_concat(id || ':' || numero || ':' || data || ':' || "
         "ifnull(testo_aggiuntivo,'N') || ':' || importo_saldato || ':' || scaricato, ';') FROM "
         "(SELECT * FROM forniture ORDER BY id)",
         "3:44:2010-04-07:Urgente:0.0:0;4:45::N:0.0:0"},
        // supply rows: recomputed with the list price 0 they got, the margin left alone
        {"SELECT totale || '|' || costo_medio || '|' || margine || '|' || ricarico || '|' || "
         "prezzo_base || '|' || sconto FROM righe_forniture",
         "20.0|10.0|0.0|-100.0|10.0|0.0"},
        // the placeholder agent, with NULL in its later column
        {"SELECT count(*) || '|' || ifnull(zona_assegnata,'N') FROM agenti WHERE id=0", "1|N"},
        {"SELECT count(*) FROM agenti", "1"},
    };
    // EXPECT lets the remaining queries run after a mismatch, and the query is printed with it.
    for (const Atteso& a : attesi)
        EXPECT_EQ(Testo(a.sql), a.valore) << a.sql;
}

// A file that starts in the middle must skip the steps already done and run the rest, and still
// end with the schema of a new file.
TEST_F(crvAggiornamentoCatenaDbTest, FilesAtMiddleVersionsRunExactlyTheStepsAfterTheirVersion) {
    Schema nuovo = SchemaNuovo();
    for (const char* versione :
         {"5.1", "6.4", "7.1", "7.10", "7.30", "8.0", "8.19", "8.30", "8.46"}) {
        SCOPED_TRACE(versione);
        // CreaFile makes its tables from nothing and cannot work on the file of the previous
        // round.
        Rimuovi(percorso);
        // PassiCompletati reads the whole of visti, so the steps of the round before would be
        // counted too.
        visti.clear();
        CreaFile(versione);
        ASSERT_TRUE(Aggiorna(versione));
        EXPECT_EQ(versioneFinale, "8.47");
        EXPECT_EQ(PassiCompletati(), PassiDa(versione));
        Schema aggiornato = SchemaDi(percorso);
        // A missing table compares as an empty list of columns and fails here under its name; the
        // size check after the loop catches tables that are too many.
        for (const auto& [tabella, colonne] : nuovo)
            EXPECT_EQ(aggiornato[tabella], colonne) << tabella;
        EXPECT_EQ(aggiornato.size(), nuovo.size());
        Rimuovi(copia);
    }
}

// The rows of CreaFile have passed through the earlier steps. These are written in the form their
// version used, so what changes them is a later step.
TEST_F(crvAggiornamentoCatenaDbTest, RowsWrittenAtMiddleVersionsAreRewrittenByTheLaterSteps) {
    struct Caso {
        const char* versione;
        const char* righe; // written at that version
        const char* sql;   // read at 8.47
        const char* valore;
    };
    // Worked figures for 8.14: 2 pieces at 10 with list price 15 give total 20, margin (15-10)/15
    // = 33.33 and markup (15-10)/10 = 50. With '1.234,56' and '2.469,12' the total is 2469.12, the
    // margin 50 and the markup 100. At 8.16 and 8.17 only the settlement date is still rewritten,
    // so the payment date keeps its slashes. At 8.30 three values in the result prove that the
    // NULL became 0.0, as group_concat would have left it out.
    const Caso casi[] = {
        {"7.14",
         "INSERT INTO fatture(id,numero,id_agente) VALUES(20,9,-1);"
         "INSERT INTO fatture(id,numero,id_agente) VALUES(21,9,3);",
         "SELECT group_concat(id_agente) FROM (SELECT id_agente FROM fatture WHERE id>=20 "
         "ORDER BY id)",
         "0,3"},
        {"8.4",
         "INSERT INTO pagamenti_forniture VALUES(1,3,'5/3/2009','Bonifico',10,0,'1/1/2010');"
         "INSERT INTO pagamenti_forniture VALUES(2,3,'2009-03-06','Bonifico',10,0,'');",
         "SELECT group_concat(data || ':' || data_saldo, ';') FROM pagamenti_forniture",
         "2009-03-05:2010-01-01;2009-03-06:"},
        {"8.9",
         "INSERT INTO pagamenti_fatture VALUES(1,12,'5/3/2009','Bonifico',10,0,'6/3/2009');"
         "INSERT INTO pagamenti_fatture VALUES(2,12,'x/y','Bonifico',10,0,'');",
         "SELECT group_concat(data || ':' || data_saldo, ';') FROM pagamenti_fatture",
         "2009-03-05:2009-03-06;:"},
        {"8.14",
         "INSERT INTO righe_forniture(id,id_fornitura,quantita,prezzo_unitario,prezzo_listino) "
         "VALUES(5,3,2,10,15);",
         "SELECT totale || '|' || costo_medio || '|' || round(margine,10) || '|' || ricarico || "
         "'|' || prezzo_base FROM righe_forniture WHERE id=5",
         "20.0|10.0|33.3333333333|50.0|10.0"},
        // Prices an earlier version kept as typed, with thousands marks: the figures are
        // worked from 1234.56, not from 1.234.
        {"8.14",
         "INSERT INTO righe_forniture(id,id_fornitura,quantita,prezzo_unitario,prezzo_listino) "
         "VALUES(7,3,'2','1.234,56','2.469,12');",
         "SELECT totale || '|' || costo_medio || '|' || round(margine,10) || '|' || "
         "round(ricarico,10) FROM righe_forniture WHERE id=7",
         "2469.12|1234.56|50.0|100.0"},
        {"8.16", "INSERT INTO pagamenti_vendite VALUES(1,1,'5/3/2009','Bonifico',10,0,'7/3/2009');",
         "SELECT data || ':' || data_saldo FROM pagamenti_vendite", "5/3/2009:2009-03-07"},
        {"8.17",
         "INSERT INTO pagamenti_fatture VALUES(1,12,'5/3/2009','Bonifico',10,0,'8/3/2009');"
         "INSERT INTO pagamenti_fatture VALUES(2,12,'5/3/2009','Bonifico',10,0,'2009-03-09');",
         "SELECT group_concat(data || ':' || data_saldo, ';') FROM pagamenti_fatture",
         "5/3/2009:2009-03-08;5/3/2009:2009-03-09"},
        {"8.19",
         "INSERT INTO preventivi VALUES(30,5,2011,1,'2011-01-02','Offerta',1,2,3,'Bonifico',4,"
         "'R','D','I','C','10100','TO');",
         "SELECT group_concat(id || numero || anno || testo_aggiuntivo || totale_ic || "
         "prov_altra_dest) FROM preventivi",
         "3052011Offerta3.0TO"},
        {"8.30",
         "UPDATE fatture SET importo_saldato=NULL WHERE id=7;"
         "UPDATE fatture SET importo_saldato=120.5 WHERE id=12;",
         "SELECT group_concat(importo_saldato) FROM (SELECT importo_saldato FROM fatture ORDER "
         "BY id)",
         "0.0,0.0,120.5"},
        {"8.43", "INSERT INTO righe_forniture(id,id_fornitura,prezzo_unitario) VALUES(6,3,12.5);",
         "SELECT prezzo_base || '|' || sconto FROM righe_forniture WHERE id=6", "12.5|0.0"},
    };
    // visti is not cleared here because nothing in this test reads it.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.versione);
        Rimuovi(percorso);
        CreaFile(c.versione);
        // Has to come after CreaFile: only then do the tables have the columns these statements
        // name.
        Esegui(c.righe);
        ASSERT_TRUE(Aggiorna(c.versione));
        EXPECT_EQ(Testo(c.sql), c.valore);
        Rimuovi(copia);
    }
}

// A table is emptied row by row before it is dropped, in the same step: a DROP of a
// full table is one long operation the upgrade window cannot be drawn through. Every
// table dropped holds rows here; at its DROP it is empty, and the rows went by a DELETE.
TEST_F(crvAggiornamentoCatenaDbTest, EveryTableIsEmptiedBeforeItIsDropped) {
    struct Eliminata {
        wxString passo, tabella;
        // The count starts at -1, so a count that could not be read fails the check for 0 and is
        // not taken for an empty table.
        long long rimaste = -1, cancellate = 0;
    };
    // What the trace callback needs. The callback is a plain C function pointer, so its lambda can
    // capture nothing and gets this through the context pointer.
    struct Traccia {
        sqlite3* db;
        wxString versione;
        std::vector<Eliminata> eliminate;
    };
    // Rows are added where the sample data leaves the dropped table empty: ordini_cliente,
    // righe_ordini_cliente and preventivi. Without them the check for deleted rows would have
    // nothing to count.
    struct Caso {
        const char* versione;
        const char* righe; // written at that version, before the upgrade
        std::vector<wxString> attese; // the drops of its first steps, in order
    } casi[] = {
        {"4.0", "", {"fatture", "temp", "temp"}},
        {"6.2", "INSERT INTO ordini_cliente(id,numero) VALUES(1,1);", {"ordini_cliente"}},
        {"7.1", "", {"temp"}},
        {"7.27",
         "INSERT INTO ordini_cliente(id,numero) VALUES(1,1);"
         "INSERT INTO righe_ordini_cliente(id,id_ordine) VALUES(1,1);",
         {"ordini_cliente", "righe_ordini_cliente"}},
        {"7.34", "", {"forniture", "temp", "temp"}},
        {"8.19", "INSERT INTO preventivi(id,numero) VALUES(1,1);",
         {"preventivi", "temp", "fatture", "temp"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.versione);
        Rimuovi(percorso);
        CreaFile(c.versione);
        Esegui(c.righe);
        crvDatabase db;
        ASSERT_TRUE(Apri(db));
        // Has to outlive the trace, which keeps a pointer to it.
        Traccia traccia{db.Handle(), c.versione, {}};
        // At the start of each DROP, the rows its table still holds and the rows the
        // statement before it deleted.
        sqlite3_trace_v2(
            db.Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* contesto, void*, void* x) {
                Traccia& t = *static_cast<Traccia*>(contesto);
                // For this kind of event SQLite passes the statement's SQL text as the last
                // argument.
                const wxString sql = wxString::FromUTF8(static_cast<const char*>(x));
                // The count made below is traced as well and comes back into this callback; as it
                // is no DROP it ends here, so the recursion stops at once.
                if (!sql.StartsWith("DROP TABLE "))
                    return 0;
                Eliminata e;
                // "DROP TABLE " is 11 characters long: "DROP TABLE temp;" gives "temp".
                e.tabella = sql.Mid(11).BeforeFirst(';');
                // SQLite reports the rows changed by the last finished INSERT, UPDATE or DELETE. A
                // positive number at a DROP therefore means the rows went just before it.
                e.cancellate = sqlite3_changes64(t.db);
                const wxString conta = "SELECT count(*) FROM " + e.tabella;
                sqlite3_stmt* st = nullptr;
                // The trace fires as the DROP begins, while the table still exists and can be
                // counted on the same connection.
                if (sqlite3_prepare_v2(t.db, conta.utf8_str().data(), -1, &st, nullptr) ==
                        SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_ROW)
                    e.rimaste = sqlite3_column_int64(st, 0);
                // Runs after a failed prepare too: st is then null, which sqlite3_finalize
                // accepts.
                sqlite3_finalize(st);
                t.eliminate.push_back(e);
                return 0;
            },
            &traccia);
        // Built here and not through the fixture's Aggiorna, because the trace belongs to this
        // connection.
        crvAggiornamentoDb agg(db, crvCatenaAggiornamenti(), "8.47");
        wxString v = c.versione;
        ASSERT_TRUE(agg.Aggiorna(v));
        // Ends the trace while its context is still alive; closing the connection comes later.
        sqlite3_trace_v2(db.Handle(), 0, nullptr, nullptr);
        Rimuovi(agg.PercorsoCopia());
        // Fatal, because the expected drops are then compared position by position.
        ASSERT_GE(traccia.eliminate.size(), c.attese.size());
        for (size_t i = 0; i < traccia.eliminate.size(); ++i) {
            const Eliminata& e = traccia.eliminate[i];
            SCOPED_TRACE(e.tabella);
            EXPECT_EQ(e.rimaste, 0);
            // `attese` names the drops of the first steps only. For the later ones it is enough
            // that the table is empty, since it may have had no rows to delete.
            if (i < c.attese.size()) {
                EXPECT_EQ(e.tabella, c.attese[i]);
                EXPECT_GT(e.cancellate, 0);
            }
        }
    }
}

// Refuses the copy into temp and checks that the step leaves no trace, neither in the version nor
// in the tables.
TEST_F(crvAggiornamentoCatenaDbTest, AFailedCopyIntoTempStopsTheRebuildBeforeAnythingIsDropped) {
    CreaFile("5.1");
    crvDatabase db;
    ASSERT_TRUE(Apri(db));
    // The copy of the invoices is refused, as a full disk or a locked file would.
    sqlite3_set_authorizer(
        db.Handle(),
        [](void*, int azione, const char* tabella, const char*, const char*, const char*) {
            // SQLite asks the authorizer while it prepares a statement, and DENY makes the
            // preparation fail. Only inserts into temp are refused, so creating that table still
            // goes through and the failure falls on the copy. For some actions the name is null,
            // hence the test before the comparison.
            return azione == SQLITE_INSERT && tabella && wxString(tabella) == "temp" ? SQLITE_DENY
                                                                                     : SQLITE_OK;
        },
        nullptr);
    // The authorizer is set on this connection, so the fixture's Aggiorna, which opens another,
    // would not meet it.
    crvAggiornamentoDb agg(db, crvCatenaAggiornamenti(), "8.47");
    // The answer is given beforehand because the box is shown, and has to be answered, inside
    // Aggiorna.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxString v = "5.1";
    EXPECT_FALSE(agg.Aggiorna(v));
    sqlite3_set_authorizer(db.Handle(), nullptr, nullptr);
    EXPECT_EQ(agg.UltimoEsito(), crvAggiornamentoDb::PASSO_FALLITO);
    // The caller's version must not move when the first step fails.
    EXPECT_EQ(v, "5.1");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::FromUTF8("Errore durante il riempimento della tabella temporanea: "
                                 "permessi insufficienti per usare il file."));
    // From here on the file is read through new connections, which see only what was committed.
    db.Chiudi();

    EXPECT_EQ(Testo("SELECT versione FROM parametri_generali"), "5.1");
    // Each entry is the id followed directly by its date as typed: 7 with 1/2/2008, 8 with abc, 12
    // with 5/3/2009.
    EXPECT_EQ(Testo("SELECT group_concat(id || data) FROM fatture"), "71/2/2008,8abc,125/3/2009");
    EXPECT_EQ(Testo("SELECT count(*) FROM sqlite_master WHERE name='temp'"), "0");
    // The old declaration of the invoice table is still in place, so it was neither dropped nor
    // rebuilt.
    EXPECT_NE(Testo("SELECT sql FROM sqlite_master WHERE name='fatture'").find("TIMESTAMP"),
              std::string::npos);
    // the backup holds the file as it was
    ASSERT_TRUE(wxFileName::FileExists(agg.PercorsoCopia()));
    crvDatabase backup;
    ASSERT_TRUE(backup.Apri(agg.PercorsoCopia(), SQLITE_OPEN_READONLY));
    wxString versioneCopia;
    ASSERT_TRUE(backup.LeggiTesto("SELECT versione FROM parametri_generali", {}, versioneCopia));
    EXPECT_EQ(versioneCopia, "5.1");
}

// Here the failure comes after some rows have already been changed, where the test before fails
// ahead of any change to them.
TEST_F(crvAggiornamentoCatenaDbTest, AFailedRowRewriteLeavesThePreviousVersionAndItsData) {
    CreaFile("6.0");
    // RAISE(ABORT) undoes only the statement that fired the trigger. That invoice 7, updated by an
    // earlier statement, also gets its old dates back shows that the whole step was rolled back.
    Esegui("CREATE TRIGGER blocco BEFORE UPDATE ON fatture WHEN NEW.id = "
           "8 BEGIN SELECT RAISE(ABORT, 'bloccato'); END;");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(Aggiorna("6.0"));
    EXPECT_EQ(esito, crvAggiornamentoDb::PASSO_FALLITO);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'aggiornamento della data fattura (UPDATE fatture SET "
              "data='',data_pagamento='' WHERE (fatture.id = 8);): bloccato");
    // No completion label may appear for a step that was undone.
    EXPECT_TRUE(PassiCompletati().empty());
    EXPECT_EQ(Testo("SELECT versione FROM parametri_generali"), "6.0");
    // invoice 7, rewritten before 8 failed, is back as it was
    EXPECT_EQ(Testo("SELECT group_concat(data || ':' || ifnull(data_pagamento,'N')) FROM fatture"),
              "1/2/2008:25/12/2009,abc:N,5/3/2009:");
    EXPECT_EQ(Testo("SELECT count(*) FROM sqlite_master WHERE name='temp'"), "0");
    EXPECT_TRUE(wxFileName::FileExists(copia));
}

// Each step stands on its own: a failure undoes the step it happens in and keeps those completed
// before it.
TEST_F(crvAggiornamentoCatenaDbTest, AFailureMidChainKeepsTheStepsBeforeIt) {
    CreaFile("4.0");
    // The steps up to 7.1 pass with this trigger in place; the first one it stops is the step that
    // exchanges the suppliers' telephone and fax.
    Esegui("CREATE TRIGGER blocco BEFORE UPDATE ON fornitori BEGIN "
           "SELECT RAISE(ABORT, 'bloccato'); END;");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(Aggiorna("4.0"));
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la la lettura della tabella temporanea: bloccato");
    std::vector<wxString> attesi = PassiDa("4.0");
    attesi.resize(12); // up to 7.0->7.1
    EXPECT_EQ(PassiCompletati(), attesi);
    EXPECT_EQ(Testo("SELECT versione FROM parametri_generali"), "7.1");
    // The numbers as inserted: the exchange was undone with its step.
    EXPECT_EQ(Testo("SELECT tel || '|' || fax FROM fornitori WHERE id=1"), "011-111|011-222");
    // A temp table left beside preventivi would make this 2.
    EXPECT_EQ(Testo("SELECT count(*) FROM sqlite_master WHERE name IN ('temp','preventivi')"), "1");
    EXPECT_EQ(Testo("SELECT count(*) FROM pragma_table_info('fatture') WHERE "
                    "name='prov_altra_dest'"),
              "1");

    // once the cause is gone the next run goes on from 7.1
    Esegui("DROP TRIGGER blocco;");
    // The second run's labels are compared alone, from 7.1 on.
    visti.clear();
    // The version given is the one the failed run left in the file.
    ASSERT_TRUE(Aggiorna("7.1"));
    EXPECT_EQ(PassiCompletati(), PassiDa("7.1"));
    // Exchanged exactly once; a second exchange would bring back the values checked above.
    EXPECT_EQ(Testo("SELECT tel || '|' || fax FROM fornitori WHERE id=1"), "011-222|011-111");
}

// Builds the expected labels from the chain in the order they are shown: the opening one, then for
// each step its rows, its version label and its completion. Empty labels are not shown.
TEST_F(crvAggiornamentoCatenaDbTest, TheDialogShowsEveryLabelInOrder) {
    CreaFile("4.0");
    ASSERT_TRUE(Aggiorna("4.0"));
    std::vector<wxString> attese = {"Inizio aggiornamento"};
    for (const auto& p : crvCatenaAggiornamenti()) {
        for (const auto& r : p.righe)
            if (!r.etichetta.empty())
                attese.push_back(r.etichetta);
        if (!p.etichettaVersione.empty())
            attese.push_back(p.etichettaVersione);
        attese.push_back(p.da + "->" + p.a + " Aggiornamento completato");
    }
    std::vector<wxString> testi;
    for (const auto& v : visti) {
        testi.push_back(v.second);
        EXPECT_EQ(v.first, 0); // 270 units of work: the bar's unit is 0
    }
    EXPECT_EQ(testi, attese);
}

// The counterpart of the run from 4.0. There 100 / 270 is 0 in whole numbers and the bar stays
// still; here 100 / 20 is 5, and 20 units bring it to 100.
TEST_F(crvAggiornamentoCatenaDbTest, TheBarReachesItsEndWhenTheStepsFillIt) {
    CreaFile("8.39"); // 20 units of work, 5 each
    ASSERT_TRUE(Aggiorna("8.39"));
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(visti.empty());
    int prima = 0;
    for (const auto& v : visti) {
        // The bar may stand still between two labels but must not go back.
        EXPECT_GE(v.first, prima) << v.second;
        prima = v.first;
    }
    EXPECT_EQ(visti.back().first, 100);
    EXPECT_EQ(visti.back().second, "8.46->8.47 Aggiornamento completato");
    // Entry 0 is the opening label. The first row's label comes with the bar still at 0, so it is
    // shown before its work is counted.
    EXPECT_EQ(visti[1], std::make_pair(0, wxString("8.39->8.40 Aggiunta colonna ritenuta alla "
                                                   "tabella fatture")));
}

// The same upgrade reached through the program's own opening, whose table pass is part of the
// result here, unlike in the schema test at the top.
TEST_F(crvAggiornamentoCatenaDbTest, TheProgramsOpeningBringsAVersion40FileToTheCurrentVersion) {
    CreaFile("4.0");
    crvDatabase db;
    crvAperturaDb apertura(db);
    wxString v;
    ASSERT_TRUE(apertura.Apri(percorso, false, v));
    EXPECT_EQ(apertura.UltimoEsito(), crvAperturaDb::AGGIORNATO);
    EXPECT_EQ(v, "8.47");
    // Read through the connection the opening left in use, then closed before Testo opens the
    // file.
    Schema aggiornato = LeggiSchema(db);
    db.Chiudi();
    EXPECT_EQ(aggiornato, SchemaNuovo());
    EXPECT_EQ(Testo("SELECT data FROM fatture WHERE id=12"), "2009-03-05");
}

// Earlier versions ran a step's statements one by one, without a transaction: a file
// left by one that stopped mid-step stands at the older version with the first
// statements of the next step done. The opening counts a statement whose work is in
// the file as done; a table or column there declared otherwise still stops it.
TEST_F(crvAggiornamentoCatenaDbTest, AStepAnEarlierVersionLeftHalfDoneGoesOnOrStopsByTheFile) {
    // Must match the chain's own declaration in types and defaults as well as names, since the
    // opening compares them; the cases below that alter it expect to be stopped.
    const wxString collaboratori =
        "CREATE TABLE collaboratori(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),"
        "indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),cf "
        "VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email "
        "VARCHAR(50),campo_aggiuntivo_testo1 VARCHAR(50),campo_aggiuntivo_testo2 VARCHAR(50),"
        "campo_aggiuntivo_testo3 VARCHAR(50),campo_aggiuntivo_testo4 VARCHAR(50),categoria "
        "VARCHAR(10),campo_aggiuntivo_data1 DATE);";
    // Every statement of the step from `versione`, as the chain runs them.
    auto TestoPasso = [](const wxString& versione) {
        wxString testo;
        for (const auto& passo : crvCatenaAggiornamenti())
            if (passo.da == versione)
                for (const auto& riga : passo.righe)
                    for (const auto& istruzione : riga.istruzioni)
                        testo += istruzione.sql;
        return testo;
    };
    struct Caso {
        const char* nome;
        const char* versione;
        // Run after CreaFile, with the version in the file left as it was.
        wxString fatto;            // what the earlier version ran of the next step
        const char* box;           // "" when the file opens
        // Both default to null, so a case without a final query can leave them out. They are read
        // only when the file opens.
        const char* sql = nullptr; // read at the end
        const char* valore = nullptr;
    };
    // The cases with an empty box hold work that matches the chain, and the run must go on to
    // 8.47. The others differ in type, default or columns, and SQLite's own error must come up. In
    // the 7.32 case the added cost column counts as done while the copy that follows still runs,
    // giving the purchase costs 12.5 and 0.75.
    const Caso casi[] = {
        {"the column of 7.33->7.34 added", "7.33",
         "ALTER TABLE righe_ordini_cliente ADD codice_barre VARCHAR(20) DEFAULT '';", ""},
        {"the table of 8.44->8.45 made", "8.44", collaboratori, ""},
        {"the first statement of 7.32->7.33, whose copy of the cost follows", "7.32",
         "ALTER TABLE magazzino ADD costo_medio FLOAT DEFAULT '0';", "",
         "SELECT group_concat(costo_medio) FROM magazzino", "12.5,0.75"},
        {"the first of the two columns of 8.45->8.46", "8.45",
         "ALTER TABLE forniture ADD scaricato BOOLEAN DEFAULT '0';", ""},
        {"the first column of the whole chain, from 4.0", "4.0",
         "ALTER TABLE clienti ADD campo_aggiuntivo_testo1 VARCHAR(50) DEFAULT '';", ""},
        {"every statement of 8.13->8.14 run, one of them \"CREATE table\", only the version "
         "left",
         "8.13", TestoPasso("8.13"), ""},
        {"a whole chain from 4.0, nothing done by hand", "4.0", "", ""},
        {"the column there with another type", "7.33",
         "ALTER TABLE righe_ordini_cliente ADD codice_barre INTEGER DEFAULT 0;",
         "Errore durante l'aggiunta della colonna codice_barre alla tabella "
         "righe_ordini_cliente: duplicate column name: codice_barre"},
        {"the column there without its default", "7.33",
         "ALTER TABLE righe_ordini_cliente ADD codice_barre VARCHAR(20);",
         "Errore durante l'aggiunta della colonna codice_barre alla tabella "
         "righe_ordini_cliente: duplicate column name: codice_barre"},
        {"the table there with other columns", "8.44",
         "CREATE TABLE collaboratori(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200));",
         "Errore durate la creazione della tabella collaboratori: table collaboratori already "
         "exists"},
        {"the table there with a column of another type", "8.44",
         [&] {
             wxString altra = collaboratori;
             // wxString's Replace changes the string in place and returns a count, so it works on
             // a copy that is then returned.
             altra.Replace("campo_aggiuntivo_data1 DATE", "campo_aggiuntivo_data1 TEXT");
             return altra;
         }(),
         "Errore durate la creazione della tabella collaboratori: table collaboratori already "
         "exists"},
    };
    const Schema nuovo = SchemaNuovo();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Rimuovi(percorso);
        visti.clear();
        // Boxes shown in an earlier round would otherwise be counted in this one.
        crvTestDialoghi::Get().Azzera();
        CreaFile(c.versione);
        // The case without prepared statements is a plain chain from 4.0, kept as a control.
        if (!c.fatto.empty())
            Esegui(c.fatto);
        // Taken after the preparation and before the opening, so that a difference can only come
        // from the opening.
        const std::string prima = Byte(percorso);

        crvDatabase db;
        crvAperturaDb apertura(db);
        apertura.ImpostaOsservatore([&](int v, const wxString& t) { visti.emplace_back(v, t); });
        wxString v;
        // Given in the cases that expect no box too; if one appears there, the check on the boxes
        // shown reports its text.
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        const bool aperto = apertura.Apri(percorso, false, v);
        // Closed in both outcomes before the file is read again, by its bytes or through Testo.
        db.Chiudi();
        if (c.box[0] == '\0') {
            EXPECT_TRUE(aperto);
            EXPECT_EQ(apertura.UltimoEsito(), crvAperturaDb::AGGIORNATO);
            EXPECT_EQ(v, "8.47");
            EXPECT_TRUE(crvTestDialoghi::Get().Mostrati().empty())
                << crvTestDialoghi::Get().Ultimo().testo;
            // The half-done step is listed as completed like the rest: its statements already in
            // the file are counted as done, but the step itself is not skipped.
            EXPECT_EQ(PassiCompletati(), PassiDa(c.versione));
            EXPECT_EQ(SchemaDi(percorso), nuovo);
            if (c.sql) {
                EXPECT_EQ(Testo(c.sql), c.valore);
            }
        } else {
            EXPECT_FALSE(aperto);
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, c.box);
            EXPECT_TRUE(PassiCompletati().empty());
            // the file as the earlier version left it
            EXPECT_EQ(Testo("SELECT versione FROM parametri_generali"), c.versione);
            // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary
            // files.
            EXPECT_TRUE(Byte(percorso) == prima);
        }
        // the backups of the cases, one a day, would pile up beside the file
        wxArrayString copie;
        // Found by name, because copia is filled only by the fixture's Aggiorna, which this test
        // does not call. With wxDIR_FILES alone, subfolders are not searched.
        wxDir::GetAllFiles(wxFileName(percorso).GetPath(), &copie, "backup*", wxDIR_FILES);
        for (const wxString& f : copie)
            Rimuovi(f);
    }
}
