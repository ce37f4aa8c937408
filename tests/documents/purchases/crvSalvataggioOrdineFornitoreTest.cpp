/*
 * Saves supplier orders into a test database and reads the tables back with SQL to see what was
 * stored. The fixture supplies a filled header and a row builder, and each test passes them to the
 * one Salva call together with an id that starts at "-1". One test takes an order from creation to
 * change and shows that stock stays put, while the other breaks the second row and shows that the
 * whole save is undone.
 */
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include "documents/crvTestDocumenti.h"
#include "support/crvTestDialoghi.h"
#include <wx/msgdlg.h>

class crvSalvataggioOrdineFornitoreTest : public crvTestDocumenti {
protected:
    // The base set-up runs first, then the header is filled anew for each test. The apostrophe in
    // the additional text is deliberate data: it must come back from the database unchanged.
    void SetUp() override {
        crvTestDocumenti::SetUp();
        testata.numero = "4";
        testata.anno = "2024";
        testata.idFornitore = "1";
        testata.dataIso = "2024-06-01";
        testata.testoAggiuntivo = "consegna dell'ultimo";
        testata.modalitaPagamento = "RB 60";
    }
    // Builds a row in the new state, so a test that stands for a stored row has to set both its id
    // and its state afterwards.
    static RigaOrdineFornitore RigaO(const wxString& codice, const wxString& quantita) {
        RigaOrdineFornitore r;
        r.codice = codice;
        r.descrizione = "Prodotto " + codice;
        r.quantita = crvNumero::Digitato(quantita);
        r.iva_perc = 22;
        r.prezzo_unitario = 1.5;
        r.data_consegna = "30/06/2024";
        r.stato = RIGA_NUOVA;
        return r;
    }
    crvTestataOrdineFornitore testata;
};

TEST_F(crvSalvataggioOrdineFornitoreTest, NuovoEModificatoSenzaMuovereIlMagazzino) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    arrayRigheOrdiniFornitori righe;
    righe.Add(RigaO("A", "5"));
    righe.Add(RigaO("B", "2"));
    // An id of "-1" makes Salva insert a new order; on success it replaces the value with the key
    // of the stored one, which the second save then reuses.
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioOrdineFornitore::Salva(Db(), testata, id, righe));
    ASSERT_EQ(id, Valore("SELECT max(id) FROM ordini_fornitori"));
    EXPECT_EQ(Valore("SELECT numero||'/'||anno||' '||id_fornitore||' '||data||' '||"
                     "testo_aggiuntivo||' '||modalita_pagamento FROM ordini_fornitori"),
              "4/2024 1 2024-06-01 consegna dell'ultimo RB 60");
    // The fields are joined without separators: A, 5.0, 30/06/2024, 1.5 and 22.0 read as
    // "A5.030/06/20241.522.0". The delivery date is kept as typed, while the header's date is in
    // ISO form.
    EXPECT_EQ(Valore("SELECT group_concat(id_ordine||codice||quantita||data_consegna||"
                     "prezzo_unitario||iva_perc,' ') FROM righe_ordini_fornitori"),
              id + "A5.030/06/20241.522.0 " + id + "B2.030/06/20241.522.0");
    EXPECT_EQ(Giacenza(a), 100);

    // Changed: row A edited, row B removed, a new row C; the header's number changes.
    arrayRigheOrdiniFornitori c;
    // Ordering by id puts A at index 0 and B at index 1, which the edits below rely on.
    Db().Esegui("SELECT id,codice,quantita FROM righe_ordini_fornitori ORDER BY id", {},
                [&](const crvRigaDb& v) {
                    RigaOrdineFornitore r = RigaO(v.TestoEsatto(1), v.TestoEsatto(2));
                    // The stored id ties the row in memory to its record, so that a changed row
                    // updates it instead of adding another.
                    r.id = v.TestoEsatto(0);
                    r.stato = RIGA_INVARIATA;
                    c.Add(r);
                    return true;
                });
    ASSERT_EQ(c.GetCount(), 2u);
    c[0].quantita = 7;
    c[0].stato = RIGA_MODIFICATA;
    c.Elimina(1);
    c.Add(RigaO("C", "1"));
    testata.numero = "5";
    ASSERT_TRUE(crvSalvataggioOrdineFornitore::Salva(Db(), testata, id, c));
    EXPECT_EQ(Valore("SELECT numero FROM ordini_fornitori"), "5");
    // B's record is gone although it was removed only from the array, so Salva also carries
    // removals to the table.
    EXPECT_EQ(Valore("SELECT group_concat(codice||quantita,' ') FROM righe_ordini_fornitori"),
              "A7.0 C1.0");
    EXPECT_EQ(Giacenza(a), 100);
}

TEST_F(crvSalvataggioOrdineFornitoreTest, UnErroreAMetaNonLasciaNulla) {
    // The trigger lets row A in and stops the second one, so there is already a header and a row
    // to undo when the error comes.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_ordini_fornitori WHEN "
                            "NEW.codice = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    arrayRigheOrdiniFornitori righe;
    righe.Add(RigaO("A", "1"));
    righe.Add(RigaO("ROTTO", "1"));
    wxString id = "-1";
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvSalvataggioOrdineFornitore::Salva(Db(), testata, id, righe));
    // The id must stay "-1" after a failure, otherwise a second attempt would be taken for a
    // change to an order that does not exist.
    EXPECT_EQ(id, "-1");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio delal riga ordine (INSERT INTO righe_ordini_fornitori"));
    EXPECT_EQ(Conta("ordini_fornitori"), 0);
    EXPECT_EQ(Conta("righe_ordini_fornitori"), 0);
    // A depth of zero shows that the failed save closed its transaction rather than leaving it
    // open for the next statements.
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);
}
