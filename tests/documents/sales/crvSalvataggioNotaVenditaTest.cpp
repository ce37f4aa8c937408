/*
 * Calls the saving of sales notes directly on the fixture's database and reads the outcome back
 * with SQL and stock levels. The tests store a customer and products, build a header with Testata
 * and rows with Riga, then call Salva. An id of "-1" asks for a new note and is replaced by the
 * stored id; passing that id again updates the same note. The state of a row decides whether it is
 * inserted, updated or left alone. Two tests make the database refuse a write and check that no
 * note remains and the stock has not moved.
 */
#include "documents/sales/crvSalvataggioNotaVendita.h"
#include "documents/crvTestDocumenti.h"
#include "documents/crvTestGuastoMagazzino.h"

class crvSalvataggioNotaVenditaTest : public crvTestDocumenti {
protected:
    // The row starts as new and without an id. A test that reloads stored rows has to set both id
    // and state afterwards, or Salva would take them for rows to insert.
    static RigaNotaVendita Riga(const wxString& codice, const wxString& descrizione,
                                const wxString& quantita, const wxString& prezzo) {
        RigaNotaVendita r;
        r.codice = codice;
        r.descrizione = descrizione;
        r.quantita = crvNumero::Digitato(quantita);
        r.prezzo_unitario = crvNumero::Digitato(prezzo);
        r.seriale_inizio = "S1";
        r.seriale_fine = "S9";
        r.stato = RIGA_NUOVA;
        return r;
    }
    // The total is fixed and not worked out from the rows. In the first test they come to 3 x 2.56
    // + 1 + 1 = 9.68, yet 22.0 is read back, so the header's total is stored as given.
    crvTestataNotaVendita Testata(long long cliente) {
        crvTestataNotaVendita t;
        t.numero = "4";
        t.anno = "2024";
        t.idCliente = wxString::Format("%lld", cliente);
        t.data = "05/03/2024";
        t.testoAggiuntivo = "Consegna all'ingresso";
        t.speseSpedizione = 5;
        t.totale = 22.00;
        t.modalitaPagamento = "Contanti";
        return t;
    }
};

TEST_F(crvSalvataggioNotaVenditaTest, NuovaNotaEModifica) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("P1", "Penna", "A", 10);
    long long k = Prodotto("K", "Kit", "", 6);
    long long a = Prodotto("A", "Comp", "", 6);
    Componente(k, a, 1);
    arrayRigheNoteVendita righe;
    righe.Add(Riga("P1", "Penna", "3", "2.555"));
    righe.Add(Riga("K", "Kit", "1", "1"));
    righe.Add(Riga("N", "Nessun prodotto", "1", "1"));
    wxString id = "-1";
    // Salva writes the new id into the variable, which the queries below and the second save
    // depend on.
    ASSERT_TRUE(crvSalvataggioNotaVendita::Salva(Db(), Testata(c), id, righe));
    EXPECT_EQ(Valore("SELECT numero||'|'||anno||'|'||data||'|'||testo_aggiuntivo||'|'||"
                     "spese_spedizione||'|'||totale_ie||'|'||modalita_pagamento FROM note_vendita "
                     "WHERE id=" +
                     id),
              "4|2024|05/03/2024|Consegna all'ingresso|5.0|22.0|Contanti");
    // A new note stores its prices as the grid shows them, in cents.
    EXPECT_EQ(Valore("SELECT prezzo_unitario||'|'||seriale_inizio||'|'||seriale_fine||'|'||"
                     "ifnull(unita_misura,'NULL') FROM righe_note_vendita WHERE codice='P1'"),
              "2.56|S1|S9|NULL");
    // Code and description find the product, whatever its batch; a kit moves itself.
    EXPECT_DOUBLE_EQ(Giacenza(p), 7);
    // The kit's own stock falls from 6 to 5 while its component stays at 6. Receipts do the
    // opposite and move the components.
    EXPECT_DOUBLE_EQ(Giacenza(k), 5);
    EXPECT_DOUBLE_EQ(Giacenza(a), 6);

    arrayRigheNoteVendita caricate;
    // Ordering by id gives the rows back as they were added: index 0 is P1, 1 is the kit, 2 is the
    // row without a product. The edits below rely on those positions.
    Db().Esegui("SELECT id,codice,descrizione,quantita,prezzo_unitario FROM righe_note_vendita "
                "ORDER BY id",
                {}, [&](const crvRigaDb& r) {
                    RigaNotaVendita riga = Riga(r.TestoEsatto(1), r.TestoEsatto(2),
                                                r.TestoEsatto(3), r.TestoEsatto(4));
                    riga.id = r.TestoEsatto(0);
                    riga.stato = RIGA_INVARIATA;
                    caricate.Add(riga);
                    return true;
                });
    // The price is changed along with the quantity to show that a changed row of a stored note
    // keeps 2.555, where the new note rounded it to 2.56.
    caricate[0].quantita = 5;
    caricate[0].prezzo_unitario = 2.555;
    caricate[0].stato = RIGA_MODIFICATA;
    // The array passes the removal on to Salva, which deletes the stored row, so three rows become
    // two.
    caricate.Elimina(1);
    crvTestataNotaVendita t = Testata(c);
    t.anno = "2025";
    ASSERT_TRUE(crvSalvataggioNotaVendita::Salva(Db(), t, id, caricate));
    EXPECT_EQ(Valore("SELECT anno FROM note_vendita WHERE id=" + id), "2025");
    EXPECT_EQ(Valore("SELECT quantita||'|'||prezzo_unitario FROM righe_note_vendita WHERE "
                     "codice='P1'"),
              "5.0|2.555");
    EXPECT_EQ(Conta("righe_note_vendita"), 2);
    // Only the difference from the stored quantity moves: 3 became 5, so 7 - 2 = 5. The removed
    // kit row gives nothing back and the kit stays at 5.
    EXPECT_DOUBLE_EQ(Giacenza(p), 5);
    EXPECT_DOUBLE_EQ(Giacenza(k), 5);
}

TEST_F(crvSalvataggioNotaVenditaTest, UnErroreNonLasciaNulla) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("P1", "Penna", "", 10);
    // The trigger refuses only the code ROTTA, so the good row is accepted and the failure comes
    // from the second one.
    ASSERT_TRUE(
        Db().Esegui("CREATE TRIGGER no_righe BEFORE INSERT ON righe_note_vendita WHEN "
                    "NEW.codice = 'ROTTA' BEGIN SELECT RAISE(ABORT,'riga rifiutata'); END"));
    arrayRigheNoteVendita righe;
    righe.Add(Riga("P1", "Penna", "3", "1"));
    righe.Add(Riga("ROTTA", "Rotta", "1", "1"));
    wxString id = "-1", errore;
    EXPECT_FALSE(crvSalvataggioNotaVendita::Salva(Db(), Testata(c), id, righe, false, &errore));
    // The id must stay "-1", so that another attempt with the same variable still counts as a new
    // note.
    EXPECT_EQ(id, "-1");
    EXPECT_TRUE(
        errore.StartsWith("Errore durante il salvataggio della riga nota di vendita (INSERT"))
        << errore;
    EXPECT_EQ(Conta("note_vendita"), 0);
    EXPECT_EQ(Conta("righe_note_vendita"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
}

// A sales note's failed stock update shows only SQLite's message, new or not.
TEST_F(crvSalvataggioNotaVenditaTest, UnAggiornamentoDelMagazzinoFallitoNonMostraLIstruzione) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("P1", "Penna", "", 10);
    // Set up after the product is stored and before the save, so that the stock update inside
    // Salva is the statement that fails.
    ASSERT_TRUE(Db().Esegui(crvTestGuastoMagazzino::INNESCO));
    arrayRigheNoteVendita righe;
    righe.Add(Riga("P1", "Penna", "3", "1"));
    wxString id = "-1", errore;
    EXPECT_FALSE(crvSalvataggioNotaVendita::Salva(Db(), Testata(c), id, righe, false, &errore));
    EXPECT_EQ(errore, crvTestGuastoMagazzino::SenzaIstruzione());
    EXPECT_EQ(Conta("note_vendita"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
}

// A sales note moves the stock of its products and nothing else of them: their date
// of last change stays as it was, for new and changed rows alike.
TEST_F(crvSalvataggioNotaVenditaTest, LaDataDiUltimaModificaDeiProdottiResta) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("P1", "Penna", "", 10);
    // A fixed time in the past makes any new stamp show up as a difference.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET ultima_modifica='2020-01-02 03:04:05'"));
    arrayRigheNoteVendita righe;
    righe.Add(Riga("P1", "Penna", "3", "2"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioNotaVendita::Salva(Db(), Testata(c), id, righe));
    EXPECT_DOUBLE_EQ(Giacenza(p), 7);
    EXPECT_EQ(Valore("SELECT ultima_modifica FROM magazzino"), "2020-01-02 03:04:05");

    arrayRigheNoteVendita caricate;
    // Stands for the stored row changed from 3 to 5, tied to it by the id read from the table. The
    // stock goes from 7 to 5, so this save does update the product, and the date still has to
    // stay.
    RigaNotaVendita r = Riga("P1", "Penna", "5", "2");
    r.id = Valore("SELECT id FROM righe_note_vendita");
    r.stato = RIGA_MODIFICATA;
    caricate.Add(r);
    ASSERT_TRUE(crvSalvataggioNotaVendita::Salva(Db(), Testata(c), id, caricate));
    EXPECT_DOUBLE_EQ(Giacenza(p), 5);
    EXPECT_EQ(Valore("SELECT ultima_modifica FROM magazzino"), "2020-01-02 03:04:05");
}
