/*
 * Runs the date and figure rewriting functions against a real database file, then reads the tables
 * back to see what each row holds. Each function takes an open database, a query that yields the
 * rows, and an error text; it updates rows by id and returns false on failure. The text carries
 * the caller's message in and is replaced only when a row update fails, while the database's own
 * reason stays in UltimoErrore. CalcolaRigaFornitura is also checked alone, since its validity
 * flags tell which figures could be computed.
 */
#include "db/crvDatabase.h"
#include "db/crvRiscritturaRighe.h"
#include "support/crvTestAmbiente.h"
#include <cmath>

namespace {

// gtest builds a new fixture for each test, and several tests create tables of the same name, so
// each must start from a database that holds none of them.
class crvRiscritturaRigheTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test goes on with a database
        // that did not open.
        ASSERT_TRUE(db.Apri(Percorso("righe.crv")));
    }

    // Uses EXPECT because an ASSERT cannot return from a function that gives a value. The found
    // flag matters: many cells are expected to be empty, and a missing row would otherwise pass
    // for one of them.
    wxString Testo(const wxString& sql) {
        wxString v;
        bool trovato = false;
        EXPECT_TRUE(db.LeggiTesto(sql, {}, v, &trovato)) << db.UltimoErrore();
        EXPECT_TRUE(trovato) << sql;
        return v;
    }
    bool IsNull(const wxString& sql) {
        long long n = -1;
        EXPECT_TRUE(db.LeggiIntero("SELECT (" + sql + ") IS NULL", {}, n));
        return n == 1;
    }
    double Reale(const wxString& sql) {
        double v = 0;
        EXPECT_TRUE(db.LeggiReale(sql, {}, v)) << db.UltimoErrore();
        return v;
    }

    crvDatabase db;
};

} // namespace

// A date with slashes is turned round and padded: '5/3/2009' gives 2009-03-05. The year keeps its
// digits, so '5/3/09' gives 09-03-05, and the length of the month is not checked, so '31/02/2009'
// gives 2009-02-31. Day 0 gives an empty text, and so does a date without slashes, even one
// already in year-month-day form: converting a fresh copy of converted rows would empty them. Row
// 10 holds a quote and SQL text, which must stay data and comes out empty.
TEST_F(crvRiscritturaRigheTest, InvoiceDatesAreRewrittenFromTheCopyWhateverTheyHold) {
    ASSERT_TRUE(db.EseguiScript(
        "CREATE TABLE fatture(id INTEGER PRIMARY KEY,numero INTEGER,data DATE,data_pagamento "
        "DATE);"
        "INSERT INTO fatture VALUES(12,1,'5/3/2009','');"
        "INSERT INTO fatture VALUES(7,2,'1/2/2008',NULL);"
        "INSERT INTO fatture VALUES(8,3,'2008-02-01','31/02/2009');"
        "INSERT INTO fatture VALUES(9,4,'5/3/09','0/3/2009');"
        "INSERT INTO fatture VALUES(10,5,'1/2/2008'');DROP TABLE fatture;--','25/12/2009');"
        "CREATE TABLE temp(id INTEGER PRIMARY KEY,data DATE,data_pagamento DATE);"
        "INSERT INTO temp SELECT id,data,data_pagamento from fatture;"
        // the copy is what counts: a later change to fatture is overwritten
        "UPDATE fatture SET data='x' WHERE id=12;"));
    wxString errore = "prima";
    ASSERT_TRUE(crvRiscritturaRighe::ConvertiDateFatture(db, "SELECT * FROM temp", errore))
        << db.UltimoErrore();
    // Success must leave the caller's text alone.
    EXPECT_EQ(errore, "prima");
    struct Caso {
        int id;
        const char *data, *pagamento;
    };
    for (const Caso& c :
         {Caso{12, "2009-03-05", ""}, Caso{7, "2008-02-01", ""}, Caso{8, "", "2009-02-31"},
          Caso{9, "09-03-05", ""}, Caso{10, "", "2009-12-25"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Testo(wxString::Format("SELECT data FROM fatture WHERE id=%d", c.id)), c.data);
        EXPECT_EQ(Testo(wxString::Format("SELECT data_pagamento FROM fatture WHERE id=%d", c.id)),
                  c.pagamento);
    }
    // In id order (7, 8, 9, 10, 12) the numbers read 2,3,4,5,1: each row is still there, and the
    // column that is not a date has kept its value.
    EXPECT_EQ(Testo("SELECT group_concat(numero) FROM (SELECT numero FROM fatture ORDER BY id)"),
              "2,3,4,5,1");
}

// Supplies follow the invoice rule, not the instalment one: row 4 is already in year-month-day
// form, has no slash and is emptied.
TEST_F(crvRiscritturaRigheTest, SupplyDatesAreRewrittenFromTheirCopy) {
    ASSERT_TRUE(db.EseguiScript("CREATE TABLE forniture(id INTEGER PRIMARY KEY,data DATE);"
                                "INSERT INTO forniture VALUES(3,'7/4/2010');"
                                "INSERT INTO forniture VALUES(4,'2010-04-07');"
                                "CREATE TABLE temp(id INTEGER PRIMARY KEY,data DATE);"
                                "INSERT INTO temp SELECT id,data from forniture;"));
    wxString errore;
    ASSERT_TRUE(crvRiscritturaRighe::ConvertiDataForniture(db, "SELECT * FROM temp", errore));
    EXPECT_EQ(Testo("SELECT data FROM forniture WHERE id=3"), "2010-04-07");
    EXPECT_EQ(Testo("SELECT data FROM forniture WHERE id=4"), "");
}

// Here the query reads the very table being updated, and a value without a slash is left as it is,
// so '2009-03-05', an empty text and NULL survive. A value with a slash that is no date is still
// emptied: 'abc/def', or '5/13/2009' with its month 13.
TEST_F(crvRiscritturaRigheTest, InstalmentDatesChangeOnlyWhileTheyHoldASlash) {
    using Funzione = bool (*)(crvDatabase&, const wxString&, wxString&);
    struct Tabella {
        const char* nome;
        const char* chiave;
        Funzione data;  // rewrites `data`, or null
        Funzione saldo; // rewrites `data_saldo`
    };
    // Sales instalments have no function for `data`, so that column must come through with its
    // slashes.
    const Tabella tabelle[] = {
        {"pagamenti_fatture", "id_fattura", &crvRiscritturaRighe::ConvertiDataPagamentiFatture,
         &crvRiscritturaRighe::ConvertiDataSaldoPagamentiFatture},
        {"pagamenti_forniture", "id_fornitura",
         &crvRiscritturaRighe::ConvertiDataPagamentiForniture,
         &crvRiscritturaRighe::ConvertiDataSaldoPagamentiForniture},
        {"pagamenti_vendite", "id_vendita", nullptr,
         &crvRiscritturaRighe::ConvertiDataSaldoPagamentiVendite},
    };
    for (const Tabella& t : tabelle) {
        SCOPED_TRACE(t.nome);
        wxString nome(t.nome);
        ASSERT_TRUE(db.EseguiScript(
            "CREATE table " + nome + "(id INTEGER PRIMARY KEY," + t.chiave +
            " INTEGER,data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,"
            "data_saldo DATE);"
            "INSERT INTO " +
            nome +
            " VALUES(1,5,'5/3/2009','Bonifico',10,0,'31/02/2009');"
            "INSERT INTO " +
            nome +
            " VALUES(2,5,'abc/def','Rimessa',10,0,'2009-03-05');"
            "INSERT INTO " +
            nome +
            " VALUES(3,5,'',NULL,10,0,NULL);"
            "INSERT INTO " +
            nome + " VALUES(4,5,'2008-02-01',NULL,10,0,'5/13/2009');"));
        wxString errore;
        // The two conversions run one after the other on the same rows, so the final text also
        // shows that neither disturbs the other's column.
        if (t.data) {
            ASSERT_TRUE(t.data(db, "SELECT * FROM " + nome, errore)) << db.UltimoErrore();
        }
        ASSERT_TRUE(t.saldo(db, "SELECT * FROM " + nome, errore)) << db.UltimoErrore();
        // NULL is written as N to tell it from an empty text, which shows as nothing between the
        // bars: row 3 reads "|N|N", an empty date followed by two NULLs.
        wxString dati =
            Testo("SELECT group_concat(ifnull(data,'N') || '|' || ifnull(data_saldo,'N') "
                  "|| '|' || ifnull(modalita,'N'), ';') FROM " +
                  nome);
        EXPECT_EQ(dati, t.data ? "2009-03-05|2009-02-31|Bonifico;|2009-03-05|Rimessa;|N|N;"
                                 "2008-02-01||N"
                               : "5/3/2009|2009-02-31|Bonifico;abc/def|2009-03-05|Rimessa;|N|N;"
                                 "2008-02-01||N");
    }
}

// For quantity 2, price 10 and list price 15 the total is 20, the cost is the price, the markup is
// (15 - 10) * 100 / 10 = 50 and the margin is 50 * 100 / (50 + 100) = 33.33. With no quantity, or
// a price of zero or less, markup and margin are written as 0. With list price 0 the markup is
// -100, the margin's divisor becomes 0, and the old margin stays.
TEST_F(crvRiscritturaRigheTest, SupplyRowsGetTheirFiguresAtFullPrecision) {
    ASSERT_TRUE(db.EseguiScript(
        "CREATE TABLE righe_forniture(id INTEGER PRIMARY KEY,quantita FLOAT,prezzo_unitario "
        "FLOAT,iva_perc FLOAT,prezzo_listino FLOAT,totale FLOAT DEFAULT '0',costo_medio FLOAT "
        "DEFAULT '0',margine FLOAT DEFAULT '0',ricarico FLOAT DEFAULT '0');"));
    struct Caso {
        crvValore quantita, prezzo, listino;
        double totale, costo, margine, ricarico;
    };
    // Margin starts at 7 and not at 0, so that a margin left alone can be told from one written as
    // 0.
    const double kVecchio = 7; // what margine held before
    const Caso casi[] = {
        {2, 10, 15, 20, 10, 100.0 / 3, 50},
        {1000, 1234.5, 1500, 1234500, 1234.5,
         (265.5 * 100 / 1234.5) * 100 / (265.5 * 100 / 1234.5 + 100), 265.5 * 100 / 1234.5},
        {0, 10, 15, 0, 10, 0, 0},           // no quantity: no markup
        {2, 0, 15, 0, 0, 0, 0},             // no price
        {2, -5, 15, -10, -5, 0, 0},         // a negative price
        {2, 10, 0, 20, 10, kVecchio, -100}, // list price 0: the margin would divide by zero
        {"3,5", "2abc", nullptr, 7, 2, kVecchio, -100}, // texts read by their leading number
        {"2", "1.234,56", "2.469,12", 2469.12, 1234.56, 50, 100}, // with thousands marks
        {nullptr, "", 15, 0, 0, 0, 0},
    };
    long long id = 1;
    for (const Caso& c : casi)
        ASSERT_TRUE(db.Esegui("INSERT INTO righe_forniture VALUES(?,?,?,22,?,0,0,?,0)",
                              {id++, c.quantita, c.prezzo, c.listino, kVecchio}));
    wxString errore;
    ASSERT_TRUE(crvRiscritturaRighe::RicalcolaRigheForniture(
        db, "SELECT id,quantita,prezzo_unitario,iva_perc,prezzo_listino from righe_forniture;",
        errore))
        << db.UltimoErrore();
    // Ids were given from 1 in the order of the cases, so the same count finds each case's row
    // again.
    id = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(id);
        wxString dove = wxString::Format(" FROM righe_forniture WHERE id=%lld", id++);
        EXPECT_DOUBLE_EQ(Reale("SELECT totale" + dove), c.totale);
        EXPECT_DOUBLE_EQ(Reale("SELECT costo_medio" + dove), c.costo);
        EXPECT_DOUBLE_EQ(Reale("SELECT margine" + dove), c.margine);
        EXPECT_DOUBLE_EQ(Reale("SELECT ricarico" + dove), c.ricarico);
        // stored as numbers, never as text
        EXPECT_EQ(Testo("SELECT typeof(margine) || typeof(totale)" + dove), "realreal");
    }
    // no six-digit rounding: 33.3333333... not 33.3333
    EXPECT_GT(Reale("SELECT margine FROM righe_forniture WHERE id=1"), 33.33333333);
    // A margin divided by zero would be stored as an infinity, which the limit of 1e300 catches.
    EXPECT_EQ(Reale("SELECT count(*) FROM righe_forniture WHERE abs(margine) > 1e300 OR "
                    "margine != margine"),
              0);
}

// Arguments are quantity, price and list price, and each figure has its own flag, so one that
// fails does not hold back the others.
TEST(crvRiscritturaRighe, FiguresThatCannotBeComputedAreFlagged) {
    auto c = crvRiscritturaRighe::CalcolaRigaFornitura(2, 10, 0);
    EXPECT_FALSE(c.margineValido);
    EXPECT_TRUE(c.ricaricoValido && c.totaleValido && c.costoMedioValido);
    // The product 1e300 * 1e300 overflows, but the cost is just the price and stays finite.
    c = crvRiscritturaRighe::CalcolaRigaFornitura(1e300, 1e300, 1e300);
    EXPECT_FALSE(c.totaleValido);
    EXPECT_TRUE(c.costoMedioValido);
    // The price is tiny yet above zero, so the markup is attempted and overflows; the margin is
    // derived from it and fails too.
    c = crvRiscritturaRighe::CalcolaRigaFornitura(2, 1e-320, 1e300);
    EXPECT_FALSE(c.ricaricoValido);
    EXPECT_FALSE(c.margineValido);
}

// The trigger refuses only id 7, between two rows that would succeed, so row 9 shows whether the
// loop stopped.
TEST_F(crvRiscritturaRigheTest, AFailedRowUpdateNamesItselfAndStops) {
    ASSERT_TRUE(db.EseguiScript(
        "CREATE TABLE fatture(id INTEGER PRIMARY KEY,data DATE,data_pagamento DATE);"
        "INSERT INTO fatture VALUES(5,'2/2/2008','');"
        "INSERT INTO fatture VALUES(7,'1/2/2008','');"
        "INSERT INTO fatture VALUES(9,'3/2/2008','');"
        "CREATE TABLE temp(id INTEGER PRIMARY KEY,data DATE,data_pagamento DATE);"
        "INSERT INTO temp SELECT * FROM fatture;"
        "CREATE TRIGGER blocco BEFORE UPDATE ON fatture WHEN NEW.id = 7 BEGIN "
        "SELECT RAISE(ABORT, 'bloccato'); END;"
        "CREATE TABLE righe_forniture(id INTEGER PRIMARY KEY,quantita FLOAT,prezzo_unitario "
        "FLOAT,iva_perc FLOAT,prezzo_listino FLOAT,totale FLOAT,costo_medio FLOAT,margine "
        "FLOAT,ricarico FLOAT);"
        "INSERT INTO righe_forniture VALUES(4,2,10,22,15,0,0,0,0);"
        "CREATE TRIGGER blocco2 BEFORE UPDATE ON righe_forniture BEGIN "
        "SELECT RAISE(ABORT, 'fermo'); END;"));
    wxString errore = "Errore durante la la lettura della tabella temporanea: ";
    EXPECT_FALSE(crvRiscritturaRighe::ConvertiDateFatture(db, "SELECT * FROM temp", errore));
    // The caller's message about reading is gone, replaced by one that quotes the failing UPDATE
    // with its converted values.
    EXPECT_EQ(errore, "Errore durante l'aggiornamento della data fattura (UPDATE fatture SET "
                      "data='2008-02-01',data_pagamento='' WHERE (fatture.id = 7);): ");
    EXPECT_EQ(db.UltimoErrore(), "bloccato");
    // the rows after the failing one are not written (the step rolls back anyway)
    EXPECT_EQ(Testo("SELECT data FROM fatture WHERE id=9"), "3/2/2008");

    errore.clear();
    EXPECT_FALSE(crvRiscritturaRighe::RicalcolaRigheForniture(
        db, "SELECT id,quantita,prezzo_unitario,iva_perc,prezzo_listino from righe_forniture;",
        errore));
    // The message shows the margin with fifteen digits; the stored value is held to full precision
    // by the figures test above.
    EXPECT_EQ(errore, "Errore durante l'aggiornamento della riga_fornitura (UPDATE righe_forniture "
                      "SET totale=20,costo_medio=10,margine=33.3333333333333,ricarico=50 WHERE "
                      "(righe_forniture.id = 4);): ");
    EXPECT_EQ(db.UltimoErrore(), "fermo");
}

// When the query itself fails no row is reached, so the caller's message about reading is the
// right one and must come back unchanged.
TEST_F(crvRiscritturaRigheTest, AFailedQueryKeepsTheStepsText) {
    wxString errore = "Errore durante la la lettura della tabella pagamenti_vendite: ";
    EXPECT_FALSE(crvRiscritturaRighe::ConvertiDataSaldoPagamentiVendite(
        db, "SELECT * FROM pagamenti_vendite", errore));
    EXPECT_EQ(errore, "Errore durante la la lettura della tabella pagamenti_vendite: ");
    EXPECT_TRUE(db.UltimoErrore().Contains("no such table")) << db.UltimoErrore();
}
