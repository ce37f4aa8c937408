/*
 * Saves outgoing documents with their rows and payments, then compares the tables and the
 * warehouse stock with amounts worked out by hand. The fixture provides the header, the row and
 * payment builders and a loader that turns stored rows back into editable ones. Tests of changes
 * save once, reload, mark what they edit through the row's state and save again with the same id.
 * The remaining tests cover a failure at different stages of the save and texts that are not
 * numbers.
 */
#include "documents/purchases/crvSalvataggioUscita.h"
#include "controls/crvNumeri.h"
#include "documents/crvTestDocumenti.h"
#include "support/crvTestDialoghi.h"
#include <wx/msgdlg.h>

class crvSalvataggioUscitaTest : public crvTestDocumenti {
protected:
    // The totals here are stored as given, not worked out from the rows: in the first test the
    // rows come to 4 x 2 + 1 x 2 = 10, yet 20.0 and 31.9 are expected in the table.
    void SetUp() override {
        crvTestDocumenti::SetUp();
        testata.numero = "3";
        testata.anno = "2024";
        testata.idFornitore = "1";
        testata.dataIso = "2024-05-02";
        testata.speseSpedizione = 7.5;
        testata.imponibile = 20.00;
        testata.totale = 31.90;
        testata.importoSaldato = 10.00;
        testata.colli = "2";
        testata.riferimento = "rif. 'A'";
        testata.scaricato = true;
    }
    static RigaUscita RigaU(const wxString& codice, const wxString& descrizione,
                            const wxString& quantita, const wxString& lotto = "") {
        RigaUscita r;
        // Riga fills the part common to all documents, so the cast assigns just that base part of
        // the row. The price is fixed at 2.
        static_cast<crvRigaDocumento&>(r) = Riga(codice, descrizione, quantita, "2", lotto);
        return r;
    }
    // The amount and its settled part get the same value, so each payment made here is fully
    // settled.
    static RigaPagamentoUscita Pagamento(const wxString& data, const wxString& importo) {
        RigaPagamentoUscita p;
        p.data = data;
        p.modalita = "Bonifico";
        p.importo = crvNumero::Digitato(importo);
        p.importo_saldato = crvNumero::Digitato(importo);
        p.stato = RIGA_NUOVA;
        return p;
    }
    // Loads the stored rows as the editor does: unchanged, with their ids.
    arrayRigheUscite Caricate(const wxString& id) {
        // Only the id, code, description, quantity and lot come from the table; the other fields
        // take the builder's fixed values. Sorting by id keeps the rows in the order they were
        // inserted, so tests can address them by index.
        arrayRigheUscite righe;
        Db().Esegui("SELECT id,codice,descrizione,quantita,lotto FROM righe_uscite WHERE "
                    "id_uscita=? ORDER BY id",
                    {crvNumeri::LeggiIntero(id)}, [&](const crvRigaDb& v) {
                        RigaUscita r = RigaU(v.TestoEsatto(1), v.TestoEsatto(2), v.TestoEsatto(3),
                                             v.TestoEsatto(4));
                        r.id = v.TestoEsatto(0);
                        // The builder marks rows as new, so without this line saving them again
                        // would not treat them as the stored rows they are.
                        r.stato = RIGA_INVARIATA;
                        righe.Add(r);
                        return true;
                    });
        return righe;
    }
    crvTestataUscita testata;
};

TEST_F(crvSalvataggioUscitaTest, NuovaUscitaConRigheGiacenzeEPagamenti) {
    long long vite = Prodotto("V10", "Vite 10", "L1", 100);
    arrayRigheUscite righe;
    righe.Add(RigaU("V10", "Vite 10", "4", "L1"));
    // A row without a code has no product to take from, yet it is stored like the others.
    righe.Add(RigaU("", "Reso senza codice", "1"));
    arrayRighePagamentiUscite pagamenti;
    // The date is typed day first and without zeros; it must reach the table as 2024-05-02.
    pagamenti.Add(Pagamento("2/5/2024", "10"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioUscita::Salva(Db(), testata, id, righe, pagamenti));
    ASSERT_EQ(id, Valore("SELECT max(id) FROM uscite"));
    // In SQLite joining a NULL makes the whole text NULL, so this match also proves that the
    // fields left unset are stored as empty text, shown by the "[]", and the agent as 0.
    EXPECT_EQ(Valore("SELECT numero||'/'||anno||' '||id_fornitore||' '||data||' '||"
                     "spese_spedizione||' '||totale_ie||' '||totale_ic||' '||totale_colli||' '||"
                     "riferimento||' '||id_agente||' '||importo_saldato||' '||scaricato||' ['||"
                     "data_pagamento||porto||campo_aggiuntivo_testo1||']' FROM uscite"),
              "3/2024 1 2024-05-02 7.5 20.0 31.9 2 rif. 'A' 0 10.0 1 []");
    EXPECT_EQ(Conta("righe_uscite WHERE id_uscita=" + id), 2);
    EXPECT_EQ(Valore("SELECT lotto||' '||quantita||' '||prezzo_unitario FROM righe_uscite WHERE "
                     "codice='V10'"),
              "L1 4.0 2.0");
    EXPECT_EQ(Valore("SELECT id_uscita||' '||data||' '||importo FROM pagamenti_uscite"),
              id + " 2024-05-02 10.0");
    EXPECT_EQ(Giacenza(vite), 96);
}

TEST_F(crvSalvataggioUscitaTest, RigheCambiateRestituisconoIlVecchioProdotto) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    long long b = Prodotto("B", "Prodotto B", "", 100);
    arrayRigheUscite righe;
    righe.Add(RigaU("A", "Prodotto A", "5"));
    righe.Add(RigaU("B", "Prodotto B", "2"));
    righe.Add(RigaU("A", "Prodotto A", "1"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioUscita::Salva(Db(), testata, id, righe, {}));
    // Two rows draw on the same product: 100 - 5 - 1 = 94.
    ASSERT_EQ(Giacenza(a), 94);

    arrayRigheUscite c = Caricate(id);
    ASSERT_EQ(c.GetCount(), 3u);
    c[0].quantita = 3; // 5 -> 3: two come back
    c[0].stato = RIGA_MODIFICATA;
    RigaUscita ora = RigaU("A", "Prodotto A", "2"); // row 1 turns from B into A
    // The new content keeps the old record's id, which is how the save can find what the row held
    // before and give back the 2 of B.
    ora.id = c[1].id;
    ora.stato = RIGA_MODIFICATA;
    c.Sostituisci(1, ora);
    c.Elimina(2); // removed: nothing comes back
    c.Add(RigaU("B", "Prodotto B", "10"));
    ASSERT_TRUE(crvSalvataggioUscita::Salva(Db(), testata, id, c, {}));
    // A: 100 -5 -1, +2, -2; B: 100 -2, +2, -10.
    EXPECT_EQ(Giacenza(a), 94);
    EXPECT_EQ(Giacenza(b), 90);
    EXPECT_EQ(Conta("righe_uscite"), 3);
    // The changed rows keep their records, so the former B row still stands second, now as A with
    // 2.
    EXPECT_EQ(Valore("SELECT group_concat(codice||quantita,' ') FROM righe_uscite"),
              "A3.0 A2.0 B10.0");
}

// A kit's own stock never moves in this test; what moves is each component, by the kits' quantity
// times the component's. Three kits take 3 x 4 = 12 screws (100 to 88) and 3 x 1 nuts (100 to 97).
TEST_F(crvSalvataggioUscitaTest, UnKitMuoveIComponentiPerLaQuantitaDiOgnuno) {
    long long kit = Prodotto("KIT", "Kit", "", 50);
    long long vite = Prodotto("V", "Vite", "", 100);
    long long dado = Prodotto("D", "Dado", "", 100);
    Componente(kit, vite, 4.0);
    Componente(kit, dado, crvValore()); // no quantity: counts as one
    arrayRigheUscite righe;
    righe.Add(RigaU("KIT", "Kit", "3"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioUscita::Salva(Db(), testata, id, righe, {}));
    EXPECT_EQ(Giacenza(kit), 50);
    EXPECT_EQ(Giacenza(vite), 88);
    EXPECT_EQ(Giacenza(dado), 97);

    // 3 -> 5 kits: two more of each; then the row becomes a screw: the kits give
    // their components back and the screws leave by the full quantity.
    arrayRigheUscite c = Caricate(id);
    // Only the difference of two kits moves: 2 x 4 screws take 88 to 80, and 2 nuts take 97 to 95.
    c[0].quantita = 5;
    c[0].stato = RIGA_MODIFICATA;
    ASSERT_TRUE(crvSalvataggioUscita::Salva(Db(), testata, id, c, {}));
    EXPECT_EQ(Giacenza(vite), 80);
    EXPECT_EQ(Giacenza(dado), 95);
    // Loading again gives a row that holds the saved quantity of 5 and is back in the unchanged
    // state.
    c = Caricate(id);
    RigaUscita v = RigaU("V", "Vite", "7");
    v.id = c[0].id;
    v.stato = RIGA_MODIFICATA;
    c.Sostituisci(0, v);
    ASSERT_TRUE(crvSalvataggioUscita::Salva(Db(), testata, id, c, {}));
    // The five kits return 5 x 4 = 20 screws, 80 to 100, before the 7 leave; the nuts return to
    // 100 in the same way.
    EXPECT_EQ(Giacenza(vite), 100 - 7);
    EXPECT_EQ(Giacenza(dado), 100);
    EXPECT_EQ(Giacenza(kit), 50);
}

TEST_F(crvSalvataggioUscitaTest, UnErroreAMetaNonLasciaNulla) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    struct {
        // The trigger's timing, table and condition; the loop adds the name and the body that
        // aborts.
        const char* innesco;
        const char* inizio; // the box text starts so
    } casi[] = {
        {"BEFORE INSERT ON righe_uscite WHEN NEW.codice='ROTTO'",
         "Errore durante il salvataggio delal riga uscita (INSERT INTO righe_uscite"},
        {"BEFORE INSERT ON pagamenti_uscite",
         "Errore durante il salvataggio dei pagamenti uscita (INSERT INTO pagamenti_uscite"},
        // A new document's product update names its statement.
        {"BEFORE UPDATE ON magazzino",
         "Errore durante l'aggiornamento del magazzino: UPDATE magazzino SET "
         "quantita_posseduta = ?,ultima_modifica=datetime('now') WHERE (magazzino.id = ?); - "
         "guasto di prova"},
    };
    for (auto& c : casi) {
        SCOPED_TRACE(c.innesco);
        ASSERT_TRUE(Db().Esegui(wxString("CREATE TRIGGER guasto ") + c.innesco +
                                " BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
        arrayRigheUscite righe;
        righe.Add(RigaU("A", "Prodotto A", "5"));
        // This code trips only the first trigger. In the other cases it is an ordinary row, and
        // the failure comes from the payment or from the update of A's stock.
        righe.Add(RigaU("ROTTO", "riga che non entra", "1"));
        arrayRighePagamentiUscite pagamenti;
        pagamenti.Add(Pagamento("1/1/2024", "10"));
        wxString id = "-1";
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        EXPECT_FALSE(crvSalvataggioUscita::Salva(Db(), testata, id, righe, pagamenti));
        EXPECT_EQ(id, "-1");
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(c.inizio))
            << crvTestDialoghi::Get().Ultimo().testo;
        EXPECT_EQ(Conta("uscite"), 0);
        EXPECT_EQ(Conta("righe_uscite"), 0);
        EXPECT_EQ(Conta("pagamenti_uscite"), 0);
        // Whichever stage fails, the stock of A must read as if the save had never started.
        EXPECT_EQ(Giacenza(a), 100);
        EXPECT_EQ(Db().ProfonditaTransazione(), 0);
        // The trigger's name is the same in each round, so it has to go before the next one can be
        // created.
        ASSERT_TRUE(Db().Esegui("DROP TRIGGER guasto"));
    }
}

// Feeds texts that are no plain numbers to the numeric fields. The leading digits count, so
// "12abc" gives 12; a text that starts with something else gives 0, and so do ten thousand nines,
// which are too many to hold.
TEST_F(crvSalvataggioUscitaTest, TestiCheNonSonoNumeriNonEntranoNelleColonneNumeriche) {
    wxString lunghissimo(L'9', 10000);
    struct {
        wxString testo;
        const char* numero;
    } casi[] = {
        {"12abc", "12"},
        {"1'); DROP TABLE righe_uscite; --", "1"},
        {"'; DELETE FROM fornitori; --", "0"},
        {lunghissimo, "0"},
    };
    for (auto& c : casi) {
        SCOPED_TRACE(c.testo.Left(30));
        testata.speseSpedizione = crvNumeri::LeggiReale(c.testo);
        // The packages field takes the raw text, unlike the costs above, so turning it into a
        // number is left to the save.
        testata.colli = c.testo;
        arrayRigheUscite righe;
        RigaUscita r = RigaU("", "x", c.testo);
        r.prezzo_unitario = r.sconto = r.iva_perc = crvNumero::Digitato(c.testo);
        righe.Add(r);
        arrayRighePagamentiUscite pagamenti;
        pagamenti.Add(Pagamento("1/1/2024", c.testo));
        wxString id = "-1";
        ASSERT_TRUE(crvSalvataggioUscita::Salva(Db(), testata, id, righe, pagamenti));
        // Documents pile up from round to round, so each query is limited to the one just saved.
        wxString sel = " WHERE id_uscita=" + id;
        for (const wxString& q :
             {"spese_spedizione AS x FROM uscite WHERE id=" + id,
              "totale_colli AS x FROM uscite WHERE id=" + id,
              "quantita AS x FROM righe_uscite" + sel, "sconto AS x FROM righe_uscite" + sel,
              "prezzo_unitario AS x FROM righe_uscite" + sel,
              "importo AS x FROM pagamenti_uscite" + sel}) {
            // SQLite can keep text even in a numeric column, so the type of the stored value is
            // asked for and not just its content.
            wxString v = Valore("SELECT typeof(x)||' '||x FROM (SELECT " + q + ")");
            EXPECT_FALSE(v.StartsWith("text")) << q << ": " << v;
        }
        EXPECT_EQ(Valore("SELECT CAST(quantita AS INTEGER) FROM righe_uscite" + sel), c.numero);
    }
    // The supplier is still there, so the DELETE inside one of the texts was handled as data and
    // not run.
    EXPECT_EQ(Conta("fornitori"), 1);
}
