/*
 * Tests how a product is saved to the magazzino table, reading the result back from the database
 * with Campo, Numero and Conta. Nuovo either inserts a row or merges into the stored rows with the
 * same key, while Modifica overwrites the row whose id it gets. The fixture's Dati() and Stored()
 * share barcode, description and supplier, so a test that uses both unchanged takes the merge
 * path, and a test that wants an insert changes one of the three or stores nothing under that key.
 * Failure cases also check that rows and transaction depth are as they were before the call.
 */
#include "warehouse/crvSalvataggioProdotto.h"
#include "warehouse/crvTestMagazzino.h"

namespace {
class crvSalvataggioProdottoTest : public crvTestMagazzino {
protected:
    // GoogleTest builds a new fixture object for each test, so these ids are created again every
    // time and must exist before Dati() or Stored() reads them.
    void SetUp() override {
        crvTestMagazzino::SetUp();
        fornitore = Fornitore("Rossi srl");
        altro = Fornitore("Bianchi spa");
        categoria = Categoria("Vini");
    }
    // The product as typed by the user. Apart from the three key fields, its values differ from
    // those Stored() sets for the same columns (minimum stock 2 against 1, labels 4 against 2), so
    // a check can tell a written column from a kept one.
    crvDatiProdotto Dati() {
        crvDatiProdotto d;
        d.idFornitore = fornitore;
        d.codiceBarre = "800123";
        d.codice = "OL-1";
        d.descrizione = "Olio d'oliva";
        d.costoAcquisto = 4.5;
        d.costoMedio = 5;
        d.ricarico = 50;
        // The figures agree with each other: average cost 5 plus 50% is 7.5, and the gain of 2.5
        // is a third of 7.5. The 100.0 avoids integer division, which would give 33.
        d.margine = 100.0 / 3;
        d.prezzoListino = 7.5;
        d.prezzoListino2 = 7;
        d.prezzoListino3 = 6.5;
        d.quantitaPosseduta = 3;
        d.quantitaMinima = 2;
        d.ivaPerc = 22;
        d.etichetteStampate = 4;
        d.aListino = false;
        d.idCategoria = categoria;
        return d;
    }
    // Inserts a row that matches Dati() on the key and returns its id. Lot, brand and gross weight
    // are not set by Dati(), so they show whether a save leaves other columns alone. The list
    // price is left out, which is why it later reads as 0 on an untouched row.
    long long Stored() {
        return Prodotto({{"id_fornitore", fornitore},
                         {"codice_barre", "800123"},
                         {"codice", "VECCHIO"},
                         {"descrizione", "Olio d'oliva"},
                         {"quantita_posseduta", 10.0},
                         {"quantita_minima", 1.0},
                         {"prezzo_listino2", 9.0},
                         {"prezzo_listino3", 8.0},
                         {"etichette_stampate", 2},
                         {"id_categoria", -1},
                         {"lotto", "L2024"},
                         {"marchio", "Sole"},
                         {"peso_lordo", 1.2},
                         {"a_magazzino", 0}});
    }
    // Counts the whole table, so component rows made with Prodotto() are included in the expected
    // numbers.
    long long Prodotti() { return Conta("SELECT COUNT(*) FROM magazzino"); }
    long long fornitore = 0, altro = 0, categoria = 0;
};
} // namespace

TEST_F(crvSalvataggioProdottoTest, NewProductIsInsertedAndTakesTheUnlinkedComponents) {
    long long componente = Prodotto({{"id_fornitore", fornitore}, {"codice", "C"}});
    // An id_prodotto of -1 marks a component chosen before its product has an id. The insert must
    // replace it with the new id.
    ASSERT_TRUE(
        m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES (NULL,-1,?,2)", {componente}));

    crvEsitoSalvataggioProdotto esito = crvSalvataggioProdotto::Nuovo(*m_db, Dati());
    ASSERT_TRUE(esito.ok) << esito.prefisso << esito.errore;
    EXPECT_FALSE(esito.unito);
    // The component is the only row so far, so the new product gets the id right after it.
    EXPECT_EQ(esito.idProdotto, componente + 1);
    EXPECT_EQ(Prodotti(), 2);

    long long id = esito.idProdotto;
    EXPECT_EQ(Campo(id, "descrizione"), "Olio d'oliva");
    EXPECT_EQ(Campo(id, "codice"), "OL-1");
    EXPECT_EQ(Numero(id, "id_fornitore"), fornitore);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 3);
    EXPECT_EQ(Numero(id, "prezzo_listino3"), 6.5);
    EXPECT_EQ(Numero(id, "etichette_stampate"), 4);
    EXPECT_EQ(Campo(id, "a_magazzino"), "0");
    EXPECT_EQ(Numero(id, "id_categoria"), categoria);
    // The average cost typed is the whole number 5. SQLite's typeof shows how the value is stored,
    // and it must be a floating-point number, not an integer or text.
    EXPECT_EQ(Campo(id, "typeof(costo_medio)"), "real");
    EXPECT_FALSE(Campo(id, "ultima_modifica").empty());
    // Dati() gives no value for these columns; an inserted row must read as empty text here and as
    // zero in the numeric ones below.
    for (const char* vuoto : {"unita_misura_standard", "lotto", "categoria1", "categoria2",
                              "marchio", "codice_art_forn"})
        EXPECT_EQ(Campo(id, vuoto), "") << vuoto;
    for (const char* zero :
         {"peso_lordo", "tara", "peso_netto", "colli", "giacenza_iniziale", "prg_carico",
          "prg_scarico", "sconto_perc1", "sconto_perc2", "sconto_perc3", "trasporto_perc"})
        EXPECT_EQ(Numero(id, zero), 0) << zero;
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino WHERE id_prodotto = ?", {id}), 1);
}

TEST_F(crvSalvataggioProdottoTest, SameBarcodeDescriptionAndSupplierMergeIntoTheStoredRow) {
    long long id = Stored();
    ASSERT_TRUE(m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES (NULL,-1,1,1)"));

    crvEsitoSalvataggioProdotto esito = crvSalvataggioProdotto::Nuovo(*m_db, Dati());
    ASSERT_TRUE(esito.ok) << esito.errore;
    EXPECT_TRUE(esito.unito);
    EXPECT_EQ(esito.idProdotto, id);
    EXPECT_EQ(Prodotti(), 1);
    // Stock is added up, 10 stored plus 3 typed, while the prices and the markup below are
    // replaced by the typed values.
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 13);
    EXPECT_EQ(Numero(id, "prezzo_listino"), 7.5);
    EXPECT_EQ(Numero(id, "costo_acquisto"), 4.5);
    EXPECT_EQ(Numero(id, "costo_medio"), 5);
    EXPECT_EQ(Numero(id, "ricarico"), 50);
    EXPECT_EQ(Campo(id, "a_magazzino"), "1"); // even with "Prodotto a listino" off
    // What the merge does not write keeps its stored value, the batch among them.
    EXPECT_EQ(Campo(id, "codice"), "VECCHIO");
    // The typed minimum is 2 and the stored one is 1, so 1 proves that the merge skipped this
    // column. The checks below work the same way.
    EXPECT_EQ(Numero(id, "quantita_minima"), 1);
    EXPECT_EQ(Numero(id, "prezzo_listino2"), 9);
    EXPECT_EQ(Numero(id, "prezzo_listino3"), 8);
    EXPECT_EQ(Numero(id, "etichette_stampate"), 2);
    EXPECT_EQ(Numero(id, "id_categoria"), -1);
    EXPECT_EQ(Campo(id, "lotto"), "L2024");
    EXPECT_EQ(Campo(id, "marchio"), "Sole");
    EXPECT_EQ(Numero(id, "peso_lordo"), 1.2);
    // A merged product takes no component rows.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino WHERE id_prodotto = -1"), 1);
}

TEST_F(crvSalvataggioProdottoTest, MergeKeyCases) {
    // Another supplier: a new row.
    Stored();
    // Barcode and description still match the stored row; only the supplier differs, and that is
    // enough to get a second row.
    crvDatiProdotto d = Dati();
    d.idFornitore = altro;
    ASSERT_TRUE(crvSalvataggioProdotto::Nuovo(*m_db, d).ok);
    EXPECT_EQ(Prodotti(), 2);

    // Without barcode, description and supplier decide.
    d.codiceBarre = "";
    d.descrizione = "Aceto";
    // This row is created with no barcode, to be matched by the empty one in d. The merge adds the
    // typed 3 to its stock of 1, giving 4.
    long long senzaCodice =
        Prodotto({{"id_fornitore", altro}, {"descrizione", "Aceto"}, {"quantita_posseduta", 1.0}});
    crvEsitoSalvataggioProdotto esito = crvSalvataggioProdotto::Nuovo(*m_db, d);
    ASSERT_TRUE(esito.ok);
    EXPECT_EQ(esito.idProdotto, senzaCodice);
    EXPECT_EQ(Numero(senzaCodice, "quantita_posseduta"), 4);
}

// Every row under the key is merged, and each takes the quantity of the last one read
// (by id) plus the typed one; a row of another supplier is not touched.
TEST_F(crvSalvataggioProdottoTest, MergeWithSeveralMatchesUpdatesThemAllFromTheLastOneRead) {
    long long primo = Stored();
    long long secondo = Stored();
    long long estraneo = Stored();
    // Makes the two matching rows differ: the last one read has stock 1, so both must end at 1 + 3
    // = 4, and the first does not go from 10 to 13. The separate lots show that each row keeps its
    // own.
    ASSERT_TRUE(m_db->Esegui(
        "UPDATE magazzino SET quantita_posseduta = 1, lotto = 'B' WHERE id = ?", {secondo}));
    // This row has the highest id. If the supplier were ignored it would be the last one read, and
    // the others would get 10 + 3 = 13.
    ASSERT_TRUE(
        m_db->Esegui("UPDATE magazzino SET id_fornitore = ? WHERE id = ?", {altro, estraneo}));
    crvEsitoSalvataggioProdotto esito = crvSalvataggioProdotto::Nuovo(*m_db, Dati());
    ASSERT_TRUE(esito.ok);
    EXPECT_TRUE(esito.unito);
    // With several matches, the id returned is that of the last row read.
    EXPECT_EQ(esito.idProdotto, secondo);
    EXPECT_EQ(Prodotti(), 3);
    for (long long id : {primo, secondo}) {
        EXPECT_EQ(Numero(id, "quantita_posseduta"), 4) << id;
        EXPECT_EQ(Numero(id, "prezzo_listino"), 7.5) << id;
        EXPECT_EQ(Numero(id, "ricarico"), 50) << id;
        EXPECT_EQ(Campo(id, "a_magazzino"), "1") << id;
        EXPECT_EQ(Campo(id, "codice"), "VECCHIO") << id;
    }
    EXPECT_EQ(Campo(primo, "lotto"), "L2024");
    EXPECT_EQ(Campo(secondo, "lotto"), "B");
    EXPECT_EQ(Numero(estraneo, "quantita_posseduta"), 10);
    EXPECT_EQ(Numero(estraneo, "prezzo_listino"), 0);
    EXPECT_EQ(Campo(estraneo, "a_magazzino"), "0");
}

// The supplier is looked up inside the save's transaction: one that is gone stops a
// new, merged or changed product before anything is written.
TEST_F(crvSalvataggioProdottoTest, AMissingSupplierWritesNothing) {
    long long id = Stored();
    ASSERT_TRUE(m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES (NULL,-1,?,1)", {id}));
    // The stored product still holds this supplier's id, so the delete leaves it pointing at a row
    // that no longer exists.
    ASSERT_TRUE(m_db->Esegui("DELETE FROM fornitori WHERE id = ?", {fornitore}));
    crvDatiProdotto nuovo = Dati();
    nuovo.descrizione = "Aceto";
    // One case for each way of saving: the changed description finds no match and would insert,
    // plain Dati() would merge, and the last goes through Modifica.
    const struct {
        const char* caso;
        bool modifica;
        crvDatiProdotto dati;
    } casi[] = {{"insert", false, nuovo}, {"merge", false, Dati()}, {"change", true, Dati()}};
    for (const auto& c : casi) {
        crvEsitoSalvataggioProdotto esito =
            c.modifica ? crvSalvataggioProdotto::Modifica(*m_db, id, c.dati)
                       : crvSalvataggioProdotto::Nuovo(*m_db, c.dati);
        EXPECT_FALSE(esito.ok) << c.caso;
        EXPECT_TRUE(esito.fornitoreMancante) << c.caso;
        // A transaction left open would also carry over into the next case of the loop.
        EXPECT_EQ(m_db->ProfonditaTransazione(), 0) << c.caso;
    }
    // One check for each path: an insert would make 2 rows, a merge would raise the stock to 13,
    // and a change would replace the code. The last line shows that the component was not linked
    // either.
    EXPECT_EQ(Prodotti(), 1);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 10);
    EXPECT_EQ(Campo(id, "codice"), "VECCHIO");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino WHERE id_prodotto = -1"), 1);

    // Another supplier that exists saves.
    crvDatiProdotto d = Dati();
    // The row's stored supplier is still missing here, so success shows that the lookup uses the
    // typed supplier and not the stored one.
    d.idFornitore = altro;
    crvEsitoSalvataggioProdotto esito = crvSalvataggioProdotto::Modifica(*m_db, id, d);
    EXPECT_TRUE(esito.ok);
    EXPECT_FALSE(esito.fornitoreMancante);
    EXPECT_EQ(Numero(id, "id_fornitore"), altro);
}

TEST_F(crvSalvataggioProdottoTest, MergedStockKeepsEveryDigitAndANullStockCountsZero) {
    long long id = Stored();
    // Seven digits are enough to expose a sum passed through text with six significant digits,
    // which would turn 1234568 into 1.23457e+06.
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET quantita_posseduta = 1234567"));
    crvDatiProdotto d = Dati();
    d.quantitaPosseduta = 1;
    ASSERT_TRUE(crvSalvataggioProdotto::Nuovo(*m_db, d).ok);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 1234568);

    // In SQL, NULL plus 2.5 is NULL, so an empty stock has to be read as 0 before adding.
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET quantita_posseduta = NULL"));
    d.quantitaPosseduta = 2.5;
    ASSERT_TRUE(crvSalvataggioProdotto::Nuovo(*m_db, d).ok);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 2.5);
}

TEST_F(crvSalvataggioProdottoTest, ChangedProductKeepsTheColumnsTheEditorDoesNotShow) {
    long long id = Stored();
    crvDatiProdotto d = Dati();
    d.codice = "NUOVO";
    d.descrizione = "Olio extravergine";
    d.idFornitore = altro;
    crvEsitoSalvataggioProdotto esito = crvSalvataggioProdotto::Modifica(*m_db, id, d);
    ASSERT_TRUE(esito.ok) << esito.errore;
    EXPECT_EQ(Prodotti(), 1);
    EXPECT_EQ(Campo(id, "codice"), "NUOVO");
    EXPECT_EQ(Campo(id, "descrizione"), "Olio extravergine");
    EXPECT_EQ(Numero(id, "id_fornitore"), altro);
    // Modifica replaces the stock with the typed 3, where a merge would have given 13.
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 3);
    EXPECT_EQ(Numero(id, "quantita_minima"), 2);
    EXPECT_EQ(Numero(id, "prezzo_listino2"), 7);
    EXPECT_EQ(Numero(id, "etichette_stampate"), 4);
    // Here the column follows aListino, unlike in a merge, which sets it to 1 regardless.
    EXPECT_EQ(Campo(id, "a_magazzino"), "0");
    EXPECT_EQ(Numero(id, "id_categoria"), categoria);
    EXPECT_FALSE(Campo(id, "ultima_modifica").empty());
    EXPECT_EQ(Campo(id, "lotto"), "L2024");
    EXPECT_EQ(Campo(id, "marchio"), "Sole");
    EXPECT_EQ(Numero(id, "peso_lordo"), 1.2);
}

TEST_F(crvSalvataggioProdottoTest, AFailedStepWritesNothing) {
    long long componente = Prodotto({{"codice", "C"}});
    ASSERT_TRUE(
        m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES (NULL,-1,?,1)", {componente}));
    // The component re-link fails after the insert ran: the insert is undone.
    ASSERT_TRUE(m_db->EseguiScript("CREATE TRIGGER no_link BEFORE UPDATE ON dipendenze_magazzino "
                                   "BEGIN SELECT RAISE(ABORT, 'link refused'); END;"));
    crvEsitoSalvataggioProdotto esito = crvSalvataggioProdotto::Nuovo(*m_db, Dati());
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.prefisso, "Errore durante la scrittura della dipendenza: ");
    EXPECT_TRUE(esito.errore.Contains("link refused"));
    // Only the component is left. A second row would mean that the insert outlived the failed
    // re-link.
    EXPECT_EQ(Prodotti(), 1);
    EXPECT_EQ(m_db->ProfonditaTransazione(), 0);

    // With this row stored, the same Dati() now merges instead of inserting. The first trigger
    // stays in place but does not matter, since a merge leaves the component rows alone.
    long long id = Stored();
    ASSERT_TRUE(m_db->EseguiScript("CREATE TRIGGER no_change BEFORE UPDATE ON magazzino "
                                   "BEGIN SELECT RAISE(ABORT, 'change refused'); END;"));
    esito = crvSalvataggioProdotto::Nuovo(*m_db, Dati());
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(esito.prefisso.StartsWith("Errore durante l'aggiornamento del magazzino: "));
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 10);

    // The trigger on magazzino also stops this update, but the prefix differs from the merge's, so
    // the message tells which operation failed.
    esito = crvSalvataggioProdotto::Modifica(*m_db, id, Dati());
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.prefisso, "Errore durante la modifica del prodotto: ");
    EXPECT_EQ(Campo(id, "codice"), "VECCHIO");
}
