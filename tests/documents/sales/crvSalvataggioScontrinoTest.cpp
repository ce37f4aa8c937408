/*
 * Checks how receipts are saved and numbered by calling crvSalvataggioScontrino directly on the
 * fixture's database. Rows are built with Riga and passed to Salva, which stores those marked as
 * filled in and moves the stock of their products, or of the components when the product is a kit.
 * Saving again with the returned id updates the receipt according to the state of its rows. Failed
 * saves must leave receipts, rows and stock as they were. The last test covers the numbers, which
 * are counted separately for each day.
 */
#include "documents/sales/crvSalvataggioScontrino.h"
#include "documents/crvTestGuastoMagazzino.h"
#include "documents/crvTestDocumenti.h"

class crvSalvataggioScontrinoTest : public crvTestDocumenti {
protected:
    // Passing false for compilata makes a row that Salva has to skip, both in the table and in the
    // stock.
    static RigaScontrino Riga(const wxString& codice, const wxString& descrizione,
                              const wxString& quantita, bool compilata = true) {
        RigaScontrino r;
        r.codice = codice;
        r.descrizione = descrizione;
        r.quantita = crvNumero::Digitato(quantita);
        r.prezzo_unitario = 2.5;
        r.iva_perc = r.sconto1 = 0;
        r.stato = RIGA_NUOVA;
        r.compilata = compilata;
        return r;
    }
    // The id is taken by value, so the caller's variable does not change and the stored id is the
    // return value. The default "-1" creates a receipt; a stored id updates that one.
    wxString Salva(const arrayRigheScontrini& righe, const wxString& numero = "1",
                   const wxString& data = "2024-03-07", wxString id = "-1") {
        crvTestataScontrino t{numero, data, 12.50};
        EXPECT_TRUE(crvSalvataggioScontrino::Salva(Db(), t, id, righe));
        return id;
    }
};

TEST_F(crvSalvataggioScontrinoTest, NuovoScontrinoSoloRigheCompilate) {
    long long p = Prodotto("P1", "Penna", "A", 10);
    arrayRigheScontrini righe;
    righe.Add(Riga("P1", "Penna", "3"));
    righe.Add(Riga("P1", "Penna", "5", false));
    RigaScontrino apostrofo = Riga("X", "O'Neil", "1");
    // A number left empty is stored as 0.0. The apostrophe in the description must also come back
    // unchanged.
    apostrofo.sconto2 = crvNumero();
    righe.Add(apostrofo);
    wxString id = Salva(righe);
    EXPECT_EQ(Valore("SELECT numero||'|'||data||'|'||totale FROM scontrini WHERE id=" + id),
              "1|2024-03-07|12.5");
    EXPECT_EQ(Conta("righe_scontrini"), 2);
    EXPECT_EQ(Valore("SELECT descrizione||'|'||sconto2 FROM righe_scontrini WHERE codice='X'"),
              "O'Neil|0.0");
    // 10 - 3 = 7: the row of 5 that is not filled in moves nothing. The product is found although
    // it has a batch and the row names none.
    EXPECT_DOUBLE_EQ(Giacenza(p), 7);
    // The time itself is not compared, only that the column is filled.
    EXPECT_NE(
        Valore("SELECT ultima_modifica FROM magazzino WHERE id=" + wxString::Format("%lld", p)),
        "");
}

TEST_F(crvSalvataggioScontrinoTest, KitMuoveIComponentiPerLaLoroQuantita) {
    long long k = Prodotto("K", "Kit", "", 4);
    long long a = Prodotto("A", "Comp A", "", 10);
    long long b = Prodotto("B", "Comp B", "", 8);
    long long p = Prodotto("P", "Semplice", "", 5);
    Componente(k, a, 2);
    // An empty value stores the component without a quantity.
    Componente(k, b, crvValore());
    arrayRigheScontrini righe;
    // The kit is on two rows, 2 and 1, to check that their movements add up to 3 kits.
    righe.Add(Riga("K", "Kit", "2"));
    righe.Add(Riga("K", "Kit", "1"));
    righe.Add(Riga("P", "Semplice", "1"));
    Salva(righe);
    // The kit's own stock does not move, only that of its components.
    EXPECT_DOUBLE_EQ(Giacenza(k), 4);
    EXPECT_DOUBLE_EQ(Giacenza(a), 4); // 3 kits x 2
    EXPECT_DOUBLE_EQ(Giacenza(b), 5); // NULL counts as 1
    EXPECT_DOUBLE_EQ(Giacenza(p), 4);
}

TEST_F(crvSalvataggioScontrinoTest, ModificaPerStatoEDifferenzaDiGiacenza) {
    long long p = Prodotto("P1", "Penna", "", 10);
    long long q = Prodotto("Q1", "Quaderno", "", 10);
    arrayRigheScontrini righe;
    righe.Add(Riga("P1", "Penna", "2"));
    righe.Add(Riga("Q1", "Quaderno", "1"));
    wxString id = Salva(righe);
    ASSERT_DOUBLE_EQ(Giacenza(p), 8);

    // Loaded again: the first row changed to 5, the second removed, a new one added.
    arrayRigheScontrini caricate;
    Db().Esegui("SELECT id,codice,descrizione,quantita FROM righe_scontrini ORDER BY id", {},
                [&](const crvRigaDb& r) {
                    RigaScontrino riga = Riga(r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3));
                    riga.id = r.TestoEsatto(0);
                    // Riga marks rows as new, so the state has to be reset, or the reloaded rows
                    // would be inserted a second time.
                    riga.stato = RIGA_INVARIATA;
                    caricate.Add(riga);
                    return true;
                });
    ASSERT_EQ(caricate.GetCount(), 2u);
    caricate[0].quantita = 5;
    caricate[0].stato = RIGA_MODIFICATA;
    caricate.Elimina(1);
    caricate.Add(Riga("Q1", "Quaderno", "4"));
    // Uses the id of the first save with another number and date, so the header is updated in
    // place.
    Salva(caricate, "3", "2024-03-08", id);

    EXPECT_EQ(Valore("SELECT numero||'|'||data FROM scontrini WHERE id=" + id), "3|2024-03-08");
    EXPECT_EQ(Valore("SELECT group_concat(codice||'x'||quantita,',') FROM righe_scontrini"),
              "P1x5.0,Q1x4.0");
    // The change from 2 to 5 takes only the 3 more: 8 - 3 = 5.
    EXPECT_DOUBLE_EQ(Giacenza(p), 5);
    // The removed row gives nothing back; the new one moves its quantity.
    EXPECT_DOUBLE_EQ(Giacenza(q), 5);
}

TEST_F(crvSalvataggioScontrinoTest, UnErroreNonLasciaNulla) {
    long long p = Prodotto("P1", "Penna", "", 10);
    // Only the second row is refused, so the first one and its stock movement have to be undone as
    // well.
    ASSERT_TRUE(
        Db().Esegui("CREATE TRIGGER no_righe BEFORE INSERT ON righe_scontrini WHEN "
                    "NEW.codice = 'ROTTA' BEGIN SELECT RAISE(ABORT,'riga rifiutata'); END"));
    arrayRigheScontrini righe;
    righe.Add(Riga("P1", "Penna", "3"));
    righe.Add(Riga("ROTTA", "Rotta", "1"));
    wxString id = "-1", errore;
    crvTestataScontrino t{"1", "2024-03-07", 5};
    EXPECT_FALSE(crvSalvataggioScontrino::Salva(Db(), t, id, righe, false, &errore));
    EXPECT_EQ(id, "-1");
    EXPECT_TRUE(errore.StartsWith("Errore durante il salvataggio della riga scontrino (INSERT"))
        << errore;
    EXPECT_TRUE(errore.EndsWith("riga rifiutata")) << errore;
    EXPECT_EQ(Conta("scontrini"), 0);
    EXPECT_EQ(Conta("righe_scontrini"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
}

// A failed stock update of a new receipt's product names its statement; a stored
// receipt's shows only SQLite's message. Nothing is stored.
TEST_F(crvSalvataggioScontrinoTest, UnAggiornamentoDelMagazzinoFallitoMostraLIstruzioneSeNuovo) {
    long long p = Prodotto("P1", "Penna", "", 10);
    arrayRigheScontrini salvate;
    salvate.Add(Riga("P1", "Penna", "1"));
    wxString idSalvato = Salva(salvate);
    ASSERT_DOUBLE_EQ(Giacenza(p), 9);
    // Has to come after the first save, which needs a working stock update to bring 10 down to 9.
    ASSERT_TRUE(Db().Esegui(crvTestGuastoMagazzino::INNESCO));
    const struct {
        bool nuovo;
        wxString atteso;
    } casi[] = {
        {true, crvTestGuastoMagazzino::ConIstruzione()},
        {false, crvTestGuastoMagazzino::SenzaIstruzione()},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nuovo ? "nuovo" : "salvato");
        arrayRigheScontrini righe;
        // The row is new in both cases, so the message depends on whether the receipt is new and
        // not on the row.
        righe.Add(Riga("P1", "Penna", "3"));
        wxString id = caso.nuovo ? wxString("-1") : idSalvato, errore;
        crvTestataScontrino t{caso.nuovo ? "2" : "1", "2024-03-07", 5};
        EXPECT_FALSE(crvSalvataggioScontrino::Salva(Db(), t, id, righe, false, &errore));
        EXPECT_EQ(errore, caso.atteso);
        // These values are those left by the first save, and they must hold after each of the two
        // failures.
        EXPECT_EQ(Conta("scontrini"), 1);
        EXPECT_EQ(Conta("righe_scontrini"), 1);
        EXPECT_DOUBLE_EQ(Giacenza(p), 9);
    }
}

TEST_F(crvSalvataggioScontrinoTest, NumeriDelGiorno) {
    // Three receipts on the 7th leave a gap between 2 and 7, and the 9 belongs to the day before.
    for (auto [numero, data] : {std::pair<int, const char*>{1, "2024-03-07"},
                                {2, "2024-03-07"},
                                {7, "2024-03-07"},
                                {9, "2024-03-06"}})
        ASSERT_TRUE(Db().Esegui("INSERT INTO scontrini VALUES(NULL,?,?,0)", {numero, data}));
    long numero = 0;
    ASSERT_TRUE(crvSalvataggioScontrino::ProssimoNumero(Db(), "2024-03-07", numero));
    // One more than the day's highest number, 7 + 1. The gap at 3 is not filled and the 9 of the
    // 6th does not count. A day without receipts starts at 1.
    EXPECT_EQ(numero, 8);
    ASSERT_TRUE(crvSalvataggioScontrino::ProssimoNumero(Db(), "2024-03-08", numero));
    EXPECT_EQ(numero, 1);
    bool usato = false;
    ASSERT_TRUE(crvSalvataggioScontrino::IsNumeroUsato(Db(), 7, "2024-03-07", usato));
    EXPECT_TRUE(usato);
    ASSERT_TRUE(crvSalvataggioScontrino::IsNumeroUsato(Db(), 7, "2024-03-08", usato));
    EXPECT_FALSE(usato);
    // Without the table the query fails, and the return value reports that, apart from the answer
    // in usato. This comes last because nothing can use the table afterwards.
    ASSERT_TRUE(Db().Esegui("DROP TABLE scontrini"));
    EXPECT_FALSE(crvSalvataggioScontrino::IsNumeroUsato(Db(), 7, "2024-03-08", usato));
}
