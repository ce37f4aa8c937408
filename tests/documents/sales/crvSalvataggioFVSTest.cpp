/*
 * Checks crvSalvataggioFVS::Salva on a real database: what it writes to fvs and righe_fvs, how it
 * moves the stock and what is left when a statement fails. A test builds header and rows in memory
 * and calls Salva with the id "-1" for a new document; Salva puts the stored id in that variable,
 * and a second call with it changes the same document. For such a change the rows are first read
 * back with Caricate as unchanged, then edited and marked, because a row's state decides what is
 * done with it.
 */
#include "documents/sales/crvSalvataggioFVS.h"
#include "controls/crvNumeri.h"
#include "documents/crvTestDocumenti.h"
#include "documents/crvTestGuastoMagazzino.h"
#include "support/crvTestDialoghi.h"
#include <wx/msgdlg.h>

namespace {
// Copies just the part that both row types inherit from crvRigaDocumento, so that rows built by
// the fixture's Riga can serve as FVS rows. What RigaFVS adds to it keeps its defaults.
RigaFVS RigaF(const RigaFattura& r) {
    RigaFVS f;
    static_cast<crvRigaDocumento&>(f) = r;
    return f;
}
} // namespace

class crvSalvataggioFVSTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        cliente = Cliente("Rossi s.r.l.");
        testata.numero = "7";
        testata.anno = "2024";
        testata.idCliente = wxString::Format("%lld", cliente);
        testata.dataIso = "2024-03-07";
        testata.speseSpedizione = 5.5;
        testata.imponibile = 100.00;
        testata.totale = 127.50;
        testata.dataPagamentoIso = "2024-04-30";
        // An apostrophe would end a text literal in SQL; the first test expects it back whole.
        testata.riferimento = "Ordine dell'anno";
        testata.modalitaPagamento = "Bonifico";
        testata.idAgente = "0";
    }
    RigaFVS R(const wxString& codice, const wxString& descrizione, const wxString& quantita,
              const wxString& prezzo, const wxString& lotto = "") {
        return RigaF(Riga(codice, descrizione, quantita, prezzo, lotto));
    }
    // The rows as the editor loads them: stored, unchanged.
    arrayRigheFVS Caricate(const wxString& id) {
        // The order by id makes the indexes match the order in which the rows were saved: [0] is
        // the first one.
        arrayRigheFVS a;
        Db().Esegui("SELECT id,codice,descrizione,quantita,lotto FROM righe_fvs WHERE "
                    "id_fattura=? ORDER BY id",
                    {id}, [&](const crvRigaDb& r) {
                        // The price isn't read back: a reloaded row has a price of 1, whatever was
                        // stored.
                        RigaFVS f = R(r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3), "1",
                                      r.TestoEsatto(4));
                        f.id = r.TestoEsatto(0);
                        // A row left in this state moves no stock: in the kit test below the
                        // product V stays at 6 after the second save.
                        f.stato = RIGA_INVARIATA;
                        a.Add(f);
                        return true;
                    });
        return a;
    }
    long long cliente = 0;
    crvTestataFattura testata;
};

TEST_F(crvSalvataggioFVSTest, NuovaFVSNelleSueTabelleConLaGiacenza) {
    long long vite = Prodotto("V10", "Vite 10", "L1", 100);
    arrayRigheFVS righe;
    righe.Add(R("V10", "Vite 10", "4", "2.5", "L1"));
    righe.Add(R("", "Trasporto l'ultimo giorno", "1", "90"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioFVS::Salva(Db(), testata, id, righe));
    ASSERT_EQ(id, Valore("SELECT max(id) FROM fvs"));
    // In SQLite || gives NULL as soon as one operand is NULL, so this comparison also shows that
    // none of these columns is NULL, the empty other destination included.
    EXPECT_EQ(Valore("SELECT numero||'/'||anno||' '||id_cliente||' '||data||' '||spese_spedizione||"
                     "' '||totale_ie||' '||totale_ic||' '||data_pagamento||' '||riferimento||' '||"
                     "id_agente||' '||modalita_pagamento||'|'||ragione_sociale_altra_dest FROM fvs"),
              wxString::Format("7/2024 %lld 2024-03-07 5.5 100.0 127.5 2024-04-30 Ordine "
                               "dell'anno 0 Bonifico|",
                               cliente));
    EXPECT_EQ(Conta("righe_fvs WHERE id_fattura=" + id), 2);
    EXPECT_EQ(Valore("SELECT descrizione||' '||previdenza||' '||sconto FROM righe_fvs WHERE "
                     "codice=''"),
              "Trasporto l'ultimo giorno 0.0 0.0");
    // Only the row with a product code moves stock: 100 - 4.
    EXPECT_EQ(Giacenza(vite), 96);
    // Counts can't be negative, so a sum of zero means that both invoice tables are empty.
    EXPECT_EQ(Conta("fatture") + Conta("righe_fatture"), 0);
}

TEST_F(crvSalvataggioFVSTest, ModificaScriveSoloLeRigheCambiateEDaIndietroIlProdottoLasciato) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    long long b = Prodotto("B", "Prodotto B", "", 100);
    arrayRigheFVS righe;
    righe.Add(R("A", "Prodotto A", "5", "1"));
    righe.Add(R("B", "Prodotto B", "2", "1"));
    righe.Add(R("A", "Prodotto A", "1", "1"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioFVS::Salva(Db(), testata, id, righe));
    ASSERT_EQ(Giacenza(a), 94);
    // Values planted behind the editor's back, to tell which columns a later save rewrites and
    // which it leaves alone.
    ASSERT_TRUE(Db().Esegui("UPDATE righe_fvs SET codice_barre='800', previdenza=4"));
    ASSERT_TRUE(Db().Esegui("UPDATE fvs SET citta_altra_dest='Altrove'"));

    arrayRigheFVS c = Caricate(id);
    ASSERT_EQ(c.GetCount(), 3u);
    c[0].quantita = 3;
    // A barcode in the editor's record is not written: the stored one stays, and a
    // new row stores none.
    c[0].codice_barre = "999";
    c[0].stato = RIGA_MODIFICATA;
    c[1].codice = "A"; // another product: B gets its 2 back, A gives 1
    c[1].descrizione = "Prodotto A";
    c[1].quantita = 1;
    c[1].codice_barre = "999";
    c[1].stato = RIGA_MODIFICATA;
    // The array then counts two rows, so the two added below get the indexes 2 and 3.
    c.Elimina(2);
    c.Add(R("B", "Prodotto B", "10", "1"));
    c[c.GetCount() - 1].codice_barre = "777";
    c.Add(R("B", "Prodotto B", "50", "1"));
    c.Elimina(3); // new and removed: no statement, no stock
    testata.totale = 99.00;
    ASSERT_TRUE(crvSalvataggioFVS::Salva(Db(), testata, id, c));

    EXPECT_EQ(Conta("fvs"), 1);
    // The header is rewritten in full: the city planted above is replaced by an empty text.
    EXPECT_EQ(Valore("SELECT totale_ic||'|'||citta_altra_dest FROM fvs"), "99.0|");
    // The inner SELECT puts the rows in order before group_concat joins them. "A3.0:8004.0" reads
    // as code A, quantity 3.0, then barcode 800 and previdenza 4.0, both still as planted; the new
    // row has no barcode and 0.0.
    EXPECT_EQ(Valore("SELECT group_concat(codice||quantita||':'||codice_barre||previdenza,' ') "
                     "FROM (SELECT * FROM righe_fvs ORDER BY id)"),
              "A3.0:8004.0 A1.0:8004.0 B10.0:0.0");
    // A: 100 -5 -1, then +2 (row 0 from 5 to 3), -1 (row 1 now A); the removed row gives
    // nothing back. B: 100 -2, +2 (row 1 left B), -10 (new row).
    EXPECT_EQ(Giacenza(a), 95);
    EXPECT_EQ(Giacenza(b), 90);
}

TEST_F(crvSalvataggioFVSTest, UnKitMuoveIComponentiPerLaQuantitaDellaRigaPerQuellaDelComponente) {
    long long kit = Prodotto("KIT", "Kit", "", 50);
    long long c1 = Prodotto("C1", "Componente 1", "", 100);
    long long c2 = Prodotto("C2", "Componente 2", "", 100);
    long long vite = Prodotto("V", "Vite", "", 10);
    Componente(kit, c1, 2.0);
    Componente(kit, c2, crvValore()); // no quantity: counts as 1
    arrayRigheFVS righe;
    righe.Add(R("KIT", "Kit", "3", "10"));
    righe.Add(R("V", "Vite", "4", "1"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioFVS::Salva(Db(), testata, id, righe));
    // The kit's own stock doesn't move. Its 3 pieces take 3 x 2 = 6 of C1 and 3 x 1 = 3 of C2.
    EXPECT_EQ(Giacenza(kit), 50);
    EXPECT_EQ(Giacenza(c1), 94);
    EXPECT_EQ(Giacenza(c2), 97);
    EXPECT_EQ(Giacenza(vite), 6);

    // A changed kit row moves the components by the difference, as a new row does.
    arrayRigheFVS c = Caricate(id);
    c[0].quantita = 5;
    c[0].stato = RIGA_MODIFICATA;
    ASSERT_TRUE(crvSalvataggioFVS::Salva(Db(), testata, id, c));
    EXPECT_EQ(Giacenza(kit), 50);
    // From 3 kits to 5 the difference is 2: C1 gives 2 x 2 = 4 more, C2 gives 2 x 1 = 2 more.
    EXPECT_EQ(Giacenza(c1), 90);
    EXPECT_EQ(Giacenza(c2), 95);
    EXPECT_EQ(Giacenza(vite), 6);
}

// Unlike an invoice's, a new FVS's failed stock update shows only SQLite's message.
TEST_F(crvSalvataggioFVSTest, UnAggiornamentoDelMagazzinoFallitoNonMostraLIstruzione) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    ASSERT_TRUE(Db().Esegui(crvTestGuastoMagazzino::INNESCO));
    arrayRigheFVS righe;
    righe.Add(R("A", "Prodotto A", "5", "1"));
    wxString id = "-1";
    // The error box opens inside Salva, so its answer has to be ready before the call.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvSalvataggioFVS::Salva(Db(), testata, id, righe));
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, crvTestGuastoMagazzino::SenzaIstruzione());
    // The failure comes from the stock, yet the header and the row must go with it.
    EXPECT_EQ(Conta("fvs") + Conta("righe_fvs"), 0);
    EXPECT_EQ(Giacenza(a), 100);
}

TEST_F(crvSalvataggioFVSTest, UnErroreAMetaNonLasciaNullaNeDellaFVSNeDelMagazzino) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    // RAISE(ABORT) undoes just the statement that failed and leaves the transaction open. That the
    // earlier writes vanish too is therefore the work of Salva, not of the trigger.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_fvs WHEN "
                            "NEW.codice = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    arrayRigheFVS righe;
    // A good row comes before the faulty one, so that a row has already been handled when the save
    // fails.
    righe.Add(R("A", "Prodotto A", "5", "1"));
    righe.Add(R("ROTTO", "riga che non entra", "1", "1"));
    righe.Add(R("A", "Prodotto A", "5", "1"));
    wxString id = "-1";
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvSalvataggioFVS::Salva(Db(), testata, id, righe));
    // The id must go back to, or stay at, "-1": with any other value a second attempt would be
    // taken for a change to a stored document.
    EXPECT_EQ(id, "-1");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio della riga fvs (INSERT INTO righe_fvs"));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("): guasto di prova"));
    EXPECT_EQ(Conta("fvs") + Conta("righe_fvs"), 0);
    EXPECT_EQ(Giacenza(a), 100);
    // A transaction left open here would swallow the next save.
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);

    // Stored without the faulty row, then changed with it: the header update is undone,
    // and the words are those of a row added to a stored FVS.
    righe.Elimina(1);
    ASSERT_TRUE(crvSalvataggioFVS::Salva(Db(), testata, id, righe));
    arrayRigheFVS altre = Caricate(id);
    altre.Add(R("ROTTO", "x", "1", "1"));
    altre[0].quantita = 1;
    altre[0].stato = RIGA_MODIFICATA;
    testata.numero = "99";
    wxString errore;
    // With these last two arguments the message comes back in errore, so no dialog answer is
    // prepared.
    EXPECT_FALSE(crvSalvataggioFVS::Salva(Db(), testata, id, altre, false, &errore));
    EXPECT_TRUE(errore.StartsWith("Errore durante il salvataggio delal riga fvs (")) << errore;
    EXPECT_EQ(Valore("SELECT numero FROM fvs"), "7");
    EXPECT_EQ(Valore("SELECT group_concat(quantita,' ') FROM righe_fvs"), "5.0 5.0");
    // 100 - 5 - 5 from the good save. The failed one would have given back 4 for the first row,
    // from 5 to 1, and that is undone as well.
    EXPECT_EQ(Giacenza(a), 90);
}

TEST_F(crvSalvataggioFVSTest, TestiCheNonSonoNumeriNonEntranoNelleColonneNumeriche) {
    // Ten thousand nines are far beyond the largest double, about 1.8 x 10^308.
    wxString lunghissimo(L'9', 10000);
    struct {
        wxString testo;
        const char* numero;
    } casi[] = {
        {"12abc", "12"},
        {"1'); DROP TABLE righe_fvs; --", "1"},
        {"'; DELETE FROM clienti; --", "0"},
        {lunghissimo, "0"},
        {"abc", "0"},
    };
    long long n = 0;
    for (auto& c : casi) {
        crvTestataFattura t = testata;
        t.numero = t.anno = c.testo;
        // This field is a number already, so the text is converted here; the number and the year
        // go to Salva as text.
        t.speseSpedizione = crvNumeri::LeggiReale(c.testo);
        t.testoAggiuntivo = c.testo;
        arrayRigheFVS righe;
        righe.Add(R("A", "Prodotto A", c.testo, c.testo));
        righe[0].sconto = righe[0].sconto2 = righe[0].iva_perc = crvNumero::Digitato(c.testo);
        // Reset on each pass, or the second text would change the first document instead of adding
        // one.
        wxString id = "-1";
        ASSERT_TRUE(crvSalvataggioFVS::Salva(Db(), t, id, righe)) << c.testo;
        ++n;
        wxString dove = " WHERE id=" + id;
        EXPECT_EQ(Valore("SELECT numero FROM fvs" + dove), c.numero);
        // SQLite can keep text in a column declared numeric, so the type of the stored value is
        // asked for, not that of the column.
        EXPECT_EQ(Valore("SELECT typeof(numero)||typeof(anno)||typeof(spese_spedizione) FROM fvs" +
                         dove),
                  "integerintegerreal");
        // In a text column the same characters must come back unaltered.
        EXPECT_EQ(Valore("SELECT testo_aggiuntivo FROM fvs" + dove), c.testo);
        EXPECT_EQ(Valore("SELECT typeof(quantita)||typeof(prezzo_unitario)||typeof(sconto)||"
                         "typeof(sconto2)||typeof(iva_perc) FROM righe_fvs WHERE id_fattura=" +
                         id),
                  "realrealrealrealreal");
    }
    // One document and one row for each pass, and the customer still there: the SQL inside the
    // texts was stored or dropped, never run.
    EXPECT_EQ(Conta("fvs"), n);
    EXPECT_EQ(Conta("righe_fvs"), n);
    EXPECT_EQ(Conta("clienti"), 1);
    EXPECT_EQ(Conta("fatture"), 0);
}
