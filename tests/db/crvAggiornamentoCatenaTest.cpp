/*
 * Checks the program's real upgrade chain as data: no database is opened and no statement is run.
 * The versions and weights expected are set out here and compared step by step, then the texts and
 * statements are held against general rules and a sample of exact strings. Posizione() and
 * PesoTotale() are called on an upgrader whose crvDatabase is not open, as they work on the chain
 * alone. A step added to the chain also changes the version list, the weights and the totals here.
 */
#include "db/crvAggiornamentoDb.h"
#include "db/crvPassoAggiornamento.h"
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

// The weight of every step in chain order, as the progress dialog counts them.
const int kPesi[101] = {
    3, 7, 2, 3,                   // 4.0 - 4.3
    5, 5,                         // 5.0 - 5.1
    4, 3, 4, 2, 6,                // 6.0 - 6.4
    2, 4, 2, 2, 2, 2, 2, 2, 3, 2, // 7.0 - 7.9
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, // 7.10 - 7.19
    2, 6, 2, 2, 2, 2, 2, 5, 2, 2, // 7.20 - 7.29
    2, 2, 3, 2, 5, 4, 2, 2, 2, 4, // 7.30 - 7.39
    2, 2, 3,                      // 7.40 - 7.42
    4, 2, 2, 2, 2, 2, 2, 2, 2, 3, // 8.0 - 8.9
    2, 5, 3, 4, 2, 2, 2, 2, 2, 5, // 8.10 - 8.19
    5, 3, 2, 2, 2, 4, 3, 3, 2, 2, // 8.20 - 8.29
    2, 3, 2, 2, 2, 2, 2, 2, 4, 2, // 8.30 - 8.39
    2, 2, 2, 4, 2, 3, 3,          // 8.40 - 8.46
};

// Gives the version each step starts from, 4 + 2 + 5 + 43 + 47 = 101 of them. "8.47" is left out
// because it is only where the last step ends. The order has to match kPesi, which is read with
// the same index.
std::vector<wxString> VersioniSorgente() {
    std::vector<wxString> v = {"4.0", "4.1", "4.2", "4.3", "5.0", "5.1"};
    for (int i = 0; i <= 4; ++i)
        v.push_back(wxString::Format("6.%d", i));
    for (int i = 0; i <= 42; ++i)
        v.push_back(wxString::Format("7.%d", i));
    for (int i = 0; i <= 46; ++i)
        v.push_back(wxString::Format("8.%d", i));
    return v;
}

} // namespace

TEST(crvAggiornamentoCatena, StepsGoThroughEveryVersionInOrderWithTheirWeights) {
    const auto& catena = crvCatenaAggiornamenti();
    std::vector<wxString> versioni = VersioniSorgente();
    ASSERT_EQ(catena.size(), 101u);
    // Both counts must hold before the loop, which uses one index for the chain, the versions and
    // the 101 weights; a mismatch ends the test here instead of reading past an array.
    ASSERT_EQ(versioni.size(), 101u);
    for (size_t i = 0; i < catena.size(); ++i) {
        SCOPED_TRACE(catena[i].da + "->" + catena[i].a);
        EXPECT_EQ(catena[i].da, versioni[i]);
        // Each step has to end where the next one begins, so the chain has no gap; the last index,
        // 100, has no next version.
        EXPECT_EQ(catena[i].a, i + 1 < versioni.size() ? versioni[i + 1] : wxString("8.47"));
        EXPECT_EQ(catena[i].Peso(), kPesi[i]);
    }

    crvDatabase db;
    crvAggiornamentoDb agg(db, catena, "8.47");
    // PesoTotale() adds the weights from a position to the end of the chain: from "8.43" it is 4 +
    // 2 + 3 + 3 = 12. Between "8.9" and "8.10" it drops by 101 - 98 = 3, the weight of step 8.9
    // alone.
    EXPECT_EQ(agg.PesoTotale(0), 270);
    EXPECT_EQ(agg.PesoTotale(agg.Posizione("8.0")), 121);
    EXPECT_EQ(agg.PesoTotale(agg.Posizione("8.9")), 101);
    EXPECT_EQ(agg.PesoTotale(agg.Posizione("8.10")), 98);
    EXPECT_EQ(agg.PesoTotale(agg.Posizione("8.43")), 12);
    EXPECT_EQ(agg.PesoTotale(agg.Posizione("8.46")), 3);
    // whole-text versions: "7.1" and "7.10" are different steps
    EXPECT_EQ(agg.Posizione("7.1"), 12);
    // Four 4.x, two 5.x and five 6.x steps put "7.0" at 11, so "7.1" is at 12 and "7.10" at 21.
    EXPECT_EQ(agg.Posizione("7.10"), 21);
    EXPECT_EQ(agg.Posizione("7.1 "), -1);
}

TEST(crvAggiornamentoCatena, EveryLabelNamesItsStepAndEveryStatementHasItsErrorText) {
    std::set<wxString> vuote; // the rows that keep the text shown before them
    for (const auto& passo : crvCatenaAggiornamenti()) {
        // The closing space is part of the prefix: without it "8.3->8.4" would also accept a label
        // beginning "8.3->8.40".
        const wxString nome = passo.da + "->" + passo.a + " ";
        SCOPED_TRACE(nome);
        if (!passo.etichettaVersione.empty()) {
            EXPECT_TRUE(passo.etichettaVersione.StartsWith(nome)) << passo.etichettaVersione;
        }
        for (const auto& riga : passo.righe) {
            // An empty label is recorded by step, once however many rows lack one, and the check
            // after the loop accepts it for "6.2" alone.
            if (riga.etichetta.empty())
                vuote.insert(passo.da);
            else
                EXPECT_TRUE(riga.etichetta.StartsWith(nome)) << riga.etichetta;
            for (const auto& istruzione : riga.istruzioni) {
                EXPECT_FALSE(istruzione.sql.empty());
                // The prefix stops at "dura" because it has to match both "Errore durante" and the
                // "Errore durate" of step 7.10.
                EXPECT_TRUE(istruzione.testoErrore.StartsWith("Errore dura"))
                    << istruzione.testoErrore;
                // This table holds the file's version, which the upgrader saves itself after a
                // step's rows, so a step's own SQL must leave it alone.
                EXPECT_FALSE(istruzione.sql.Contains("parametri_generali")) << istruzione.sql;
                // statements hold no outside value, so none has a parameter
                EXPECT_FALSE(istruzione.sql.Contains("?")) << istruzione.sql;
                EXPECT_EQ(bool(istruzione.riscrittura), bool(istruzione.azione));
            }
        }
    }
    EXPECT_EQ(vuote, std::set<wxString>{"6.2"});
}

TEST(crvAggiornamentoCatena, TextsThatReadOddlyAreKeptAsTheProgramAlwaysShowedThem) {
    // One expected text, found by the step's starting version, its row and the statement in that
    // row, both counted from 0. A null sql or errore means that part is not compared.
    struct Atteso {
        const char* passo;
        size_t riga, istruzione;
        const char* etichetta;
        const char* sql;
        const char* errore;
    };
    // A sample of each kind of text, typos and missing separators included.
    const Atteso attesi[] = {
        {"6.3", 0, 0, "6.3->6.4 Aggiunta colonna prezzo_unitario alla tabella righe_ordini_cliente",
         "ALTER TABLE righe_ordini_cliente ADD prezzo_unitario FLOAT DEFAULT '0';",
         "Errore durante l'aggiunta della colonna prezzo_unitario a ordini_cliente: "},
        {"6.4", 1, 0, "6.4->7.0 Aggiunta colonna indirizzo_altra_dest alla tabella fatture",
         "ALTER TABLE fatture ADD indirizzo_altra_dest VARCHAR(150) DEFAULT '';",
         "Errore durante l'aggiunta delle colonna indirizzo_altra_dest alla tabella fatture: "},
        {"6.0", 1, 0, "6.0->6.1 Aggiornamento date", "SELECT * FROM temp",
         "Errore durante la la lettura della tabella temporanea: "},
        {"7.4", 0, 0, "7.4->7.5 Creazione tabella pagamenti_fatture",
         "CREATE table pagamenti_fatture(id INTEGER PRIMARY KEY,id_fattura INTEGER,data "
         "DATE,modalita VARCHAR(100),importo FLOAT);",
         "Errore durante la creazione della tabella pagamenti_fatture"},
        {"7.6", 0, 5,
         "7.6->7.7 Aggiunta colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_"
         "esteriore,causale_trasporto,porto alla tabella fatture",
         "ALTER TABLE fatture ADD porto VARCHAR(10);",
         "Errore durante l'aggiunta delle colonne data_inizio_tras,ora_inizio_tras,trasporto_"
         "mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture: "},
        {"7.10", 0, 0, "7.10->7.11 Aggiunta tabella agenti", nullptr,
         "Errore durate la creazione della tabella agenti: "},
        {"7.27", 0, 1, "7.27->7.28 Rimozione tabella ordini_clienti", "DROP TABLE ordini_cliente",
         "Errore durante la rimozione della tabella ordini_cliente: "},
        // emptied row by row before the drop, under the drop's text
        {"7.27", 0, 0, "7.27->7.28 Rimozione tabella ordini_clienti",
         "DELETE FROM ordini_cliente WHERE 1;",
         "Errore durante la rimozione della tabella ordini_cliente: "},
        {"8.8", 0, 0, "8.8->8.9 Creazione tabella righe_scontrini", nullptr,
         "Errore durante la creazione della tabella righe_scontrini"},
        {"8.14", 0, 0, "8.14->8.15 Aggiornamento totali e marigni forniture",
         "SELECT id,quantita,prezzo_unitario,iva_perc,prezzo_listino from righe_forniture;",
         nullptr},
        {"8.25", 1, 0, "8.25->8.26 Aggiunta data_inizio_contratto contratto alla tabella fatture",
         "ALTER TABLE fatture ADD data_inizio_contratto DATE;", nullptr},
        {"8.31", 0, 0, "8.31->8.32 Aggiunta colonna ultima_madofica alla tabella magazzino",
         "ALTER TABLE magazzino ADD ultima_modifica DATE DEFAULT '';",
         "Errore durante l'aggiunta della colonna ultima_modifica su magazzino: "},
        {"8.45", 0, 0, "8.45->8.46 Aggiunta colonna scaricati alla tabella forniture",
         "ALTER TABLE forniture ADD scaricato BOOLEAN DEFAULT '0';",
         "Errore durante l'aggiunta della scaricati alla tabella forniture: "},
    };
    const auto& catena = crvCatenaAggiornamenti();
    crvDatabase db;
    crvAggiornamentoDb agg(db, catena, "8.47");
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(a.passo);
        // at() throws when a row or statement is missing, so a shortened step fails the test
        // rather than reading outside the vector.
        const auto& riga = catena[agg.Posizione(a.passo)].righe.at(a.riga);
        EXPECT_EQ(riga.etichetta, a.etichetta);
        const auto& istruzione = riga.istruzioni.at(a.istruzione);
        if (a.sql) {
            EXPECT_EQ(istruzione.sql, a.sql);
        }
        if (a.errore) {
            EXPECT_EQ(istruzione.testoErrore, a.errore);
        }
    }
    // the two steps that only move the version on still show their label
    for (const char* v : {"8.15", "8.35"}) {
        const auto& passo = catena[agg.Posizione(v)];
        // A row without statements is valid: it carries the label and still counts in the weight,
        // which is 2 for both of these steps.
        ASSERT_EQ(passo.righe.size(), 1u);
        EXPECT_TRUE(passo.righe[0].istruzioni.empty());
    }
    EXPECT_EQ(catena[agg.Posizione("8.15")].righe[0].etichetta,
              "8.15->8.16 Aggiornamento iva Brannic");
    EXPECT_EQ(catena[agg.Posizione("8.35")].righe[0].etichetta,
              "8.35->8.36 Aggiornamento iva Ostervan");
    EXPECT_EQ(catena[agg.Posizione("6.0")].etichettaVersione, "6.0->6.1 Impostazioni finali");
    EXPECT_EQ(catena[agg.Posizione("6.0")].righe[2].etichetta, "6.0->6.1 Impostazioni finali");
}
