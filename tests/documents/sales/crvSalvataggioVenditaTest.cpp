/*
 * Runs the code that saves a sale, and the code that makes an invoice from it, against a test
 * database, then reads tables, stock and dialogs back to judge the result. The fixture holds one
 * customer and one filled header, which the tests alter before saving. An id of "-1" means a sale
 * not yet stored, and a successful save replaces it with the new row's id. The saved lists can
 * then be reloaded, edited by row state and saved again under that id. The failure tests plant a
 * database trigger that aborts halfway, and check that no row, stock change or open transaction
 * remains.
 */
#include "documents/sales/crvSalvataggioVendita.h"
#include "controls/crvNumeri.h"
#include "documents/sales/crvFatturaDaVendita.h"
#include "documents/crvTestDocumenti.h"
#include "documents/crvTestGuastoMagazzino.h"
#include "support/crvTestDialoghi.h"
#include <wx/datetime.h>

namespace {
// Copies only the part shared through crvRigaDocumento, so whatever RigaVendita adds keeps its
// default value. The tests save such rows as new ones.
RigaVendita Vendita(const RigaFattura& f) {
    RigaVendita r;
    static_cast<crvRigaDocumento&>(r) = f;
    return r;
}

// Amounts go through crvNumero::Digitato, as typed text would. The settlement date follows the
// text of saldato: exactly "0" leaves it empty, while other text, even "0.0", copies the due date.
RigaPagamentoVendita Pagamento(const wxString& data, const wxString& importo,
                               const wxString& saldato) {
    RigaPagamentoVendita p;
    p.data = data;
    p.modalita = "Contanti";
    p.importo = crvNumero::Digitato(importo);
    p.importo_saldato = crvNumero::Digitato(saldato);
    p.data_saldo = saldato == "0" ? wxString() : data;
    p.stato = RIGA_NUOVA;
    return p;
}
} // namespace

class crvSalvataggioVenditaTest : public crvTestDocumenti {
protected:
    // The totals are set by hand and are not derived from rows. The first test's rows come to 4 x
    // 2.5 + 3 x 10 = 40, yet it expects the header's 100 to be stored.
    void SetUp() override {
        crvTestDocumenti::SetUp();
        cliente = Cliente("Rossi s.r.l.");
        testata.numero = "4";
        testata.anno = "2024";
        testata.idCliente = wxString::Format("%lld", cliente);
        testata.dataIso = "2024-03-07";
        testata.testoAggiuntivo = "consegna l'indomani";
        testata.speseSpedizione = 10;
        testata.imponibile = 100.00;
        testata.totale = 132.00;
        testata.importoSaldato = 50.00;
        testata.ricavi = 58.80;
        testata.modalitaPagamento = "Bonifico";
        testata.colli = "3";
        testata.riferimento = "Ordine 7";
        testata.idAgente = "0";
    }
    // Rows as the editor loads them from the stored sale.
    arrayRigheVendite Caricate(const wxString& tabella) {
        arrayRigheVendite a;
        // Column 0 is the row id, and columns 1 to 5 feed Riga in its argument order, so the
        // SELECT list and the indexes must change together. Ordering by id gives the list the
        // insertion order, which the tests rely on when they edit by index.
        Db().Esegui("SELECT id,codice,descrizione,quantita,prezzo_unitario,lotto FROM " + tabella +
                        " ORDER BY id",
                    {}, [&](const crvRigaDb& r) {
                        RigaVendita v =
                            Vendita(Riga(r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3),
                                         r.TestoEsatto(4), r.TestoEsatto(5)));
                        // The id ties the list row to its stored record. Starting from
                        // RIGA_INVARIATA means a test has to mark the rows it alters.
                        v.id = r.TestoEsatto(0);
                        v.stato = RIGA_INVARIATA;
                        a.Add(v);
                        return true;
                    });
        return a;
    }

    long long cliente = 0;
    crvTestataVendita testata;
};

TEST_F(crvSalvataggioVenditaTest, NuovaVenditaConRigheSpesePagamentiEMagazzino) {
    long long vite = Prodotto("V10", "Vite 10", "L1", 100);
    long long kit = Prodotto("KIT", "Kit", "", 5);
    long long a = Prodotto("CA", "Componente A", "", 50);
    long long b = Prodotto("CB", "Componente B", "", 50);
    // Each kit takes two of this component, so three kits take 6 and leave 44 of 50. The other
    // component counts once, which leaves 47.
    Componente(kit, a, 2.0);
    Componente(kit, b, crvValore()); // NULL counts as one
    arrayRigheVendite righe, spese;
    righe.Add(Vendita(Riga("V10", "Vite 10", "4", "2.5", "L1")));
    righe.Add(Vendita(Riga("KIT", "Kit", "3", "10")));
    // Same code and lot as the first sold row, so a wrongly moved expense would show as 95 instead
    // of 96.
    spese.Add(Vendita(Riga("V10", "Vite 10", "1", "60", "L1")));
    arrayRighePagamentiVendite pagamenti;
    pagamenti.Add(Pagamento("07/03/2024", "50", "50"));
    pagamenti.Add(Pagamento("00/13/2024", "82", "0"));
    // Salva receives id by reference and changes it from "-1" to the stored id, which the queries
    // below use to find the rows.
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioVendita::Salva(Db(), testata, id, righe, spese, pagamenti));
    ASSERT_EQ(id, Valore("SELECT max(id) FROM vendite"));

    // In SQL a NULL operand makes the whole || chain NULL, so this one comparison also proves that
    // none of these columns was left NULL. The brackets make the empty last field visible.
    EXPECT_EQ(Valore("SELECT numero||'/'||anno||' '||id_cliente||' '||data||' '||testo_aggiuntivo||"
                     "'|'||spese_spedizione||' '||totale_ie||' '||totale_ic||' '||"
                     "importo_saldato||' '||ricavi||' '||totale_colli||' '||riferimento||' '||"
                     "id_agente||' ['||campo_aggiuntivo_testo1||']' FROM vendite"),
              wxString::Format("4/2024 %lld 2024-03-07 consegna l'indomani|10.0 100.0 132.0 50.0 "
                               "58.8 3 Ordine 7 0 []",
                               cliente));
    EXPECT_EQ(Conta("righe_vendite WHERE id_vendita=" + id), 2);
    EXPECT_EQ(Conta("righe_spese_vendite WHERE id_vendita=" + id), 1);
    // A due date that is no calendar date is stored empty.
    EXPECT_EQ(Valore("SELECT group_concat(data||'>'||data_saldo,' ') FROM (SELECT * FROM "
                     "pagamenti_vendite ORDER BY id)"),
              "2024-03-07>2024-03-07 >");
    // The expense row moves nothing; the kit moves its components, not itself.
    EXPECT_EQ(Giacenza(vite), 96);
    EXPECT_EQ(Giacenza(kit), 5);
    EXPECT_EQ(Giacenza(a), 44);
    EXPECT_EQ(Giacenza(b), 47);
}

TEST_F(crvSalvataggioVenditaTest, VenditaModificataScriveSoloQuelCheCambia) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    long long b = Prodotto("B", "Prodotto B", "", 100);
    arrayRigheVendite righe, spese;
    righe.Add(Vendita(Riga("A", "Prodotto A", "5", "1")));
    righe.Add(Vendita(Riga("B", "Prodotto B", "2", "1")));
    spese.Add(Vendita(Riga("A", "Prodotto A", "1", "3")));
    spese.Add(Vendita(Riga("", "Trasporto", "1", "20")));
    arrayRighePagamentiVendite pagamenti;
    pagamenti.Add(Pagamento("01/01/2024", "10", "10"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioVendita::Salva(Db(), testata, id, righe, spese, pagamenti));
    // 100 - 5: the expense row for the same product takes nothing.
    ASSERT_EQ(Giacenza(a), 95);

    arrayRigheVendite r2 = Caricate("righe_vendite"), s2 = Caricate("righe_spese_vendite");
    ASSERT_EQ(r2.GetCount(), 2u);
    r2[0].quantita = 2; // 5 -> 2 gives 3 back
    r2[0].stato = RIGA_MODIFICATA;
    r2.Elimina(1); // removed: deleted, nothing given back
    r2.Add(Vendita(Riga("B", "Prodotto B", "10", "1")));
    // Index 1 is Trasporto, second by id. Product and expense rows go through the same three
    // cases: one changed, one removed, one added.
    s2[1].prezzo_unitario = 25;
    s2[1].stato = RIGA_MODIFICATA;
    s2.Elimina(0);
    s2.Add(Vendita(Riga("", "Imballo", "1", "4")));
    arrayRighePagamentiVendite p2;
    // A changed header saved under the existing id must update the sale in place, hence the count
    // of one and the number 5 below.
    testata.numero = "5";
    ASSERT_TRUE(crvSalvataggioVendita::Salva(Db(), testata, id, r2, s2, p2));

    EXPECT_EQ(Conta("vendite"), 1);
    EXPECT_EQ(Valore("SELECT numero FROM vendite"), "5");
    // The old B row of 2 is gone and the new one follows A, since it received a later id.
    EXPECT_EQ(Valore("SELECT group_concat(codice||quantita,' ') FROM (SELECT * FROM righe_vendite "
                     "ORDER BY id)"),
              "A2.0 B10.0");
    EXPECT_EQ(Valore("SELECT group_concat(descrizione||prezzo_unitario,' ') FROM (SELECT * FROM "
                     "righe_spese_vendite ORDER BY id)"),
              "Trasporto25.0 Imballo4.0");
    // Instalments not in the editor's lists are left as they were.
    EXPECT_EQ(Conta("pagamenti_vendite"), 1);
    // 95 after the first save, plus the 3 given back.
    EXPECT_EQ(Giacenza(a), 98);
    // 100 - 2 from the first save - 10 from the new row. The deleted row's 2 are not returned,
    // otherwise this would be 90.
    EXPECT_EQ(Giacenza(b), 88);
}

TEST_F(crvSalvataggioVenditaTest, UnErroreAMetaNonLasciaNullaEIlMagazzinoResta) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    // The expense rows are written after the rows and their stock.
    ASSERT_TRUE(
        Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_spese_vendite WHEN "
                    "NEW.descrizione = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    arrayRigheVendite righe, spese;
    righe.Add(Vendita(Riga("A", "Prodotto A", "5", "1")));
    spese.Add(Vendita(Riga("", "ROTTO", "1", "1")));
    arrayRighePagamentiVendite pagamenti;
    pagamenti.Add(Pagamento("01/01/2024", "10", "10"));
    wxString id = "-1";
    // The answer has to be set beforehand, because the error dialog opens inside Salva.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvSalvataggioVendita::Salva(Db(), testata, id, righe, spese, pagamenti));
    // The id must stay "-1" after a failure, so that a further attempt is still treated as a new
    // sale.
    EXPECT_EQ(id, "-1");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    // The message has the failing operation, then the statement in brackets, then the database's
    // reason. Checking the start and the end leaves the rest of the statement free to change.
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio della riga spese vendita (INSERT INTO righe_spese_vendite"));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("): guasto di prova"));
    // The sale and its product row are already written when the trigger fires, so zero counts here
    // come from the rollback and not from an early exit.
    for (const char* t : {"vendite", "righe_vendite", "righe_spese_vendite", "pagamenti_vendite"})
        EXPECT_EQ(Conta(t), 0) << t;
    EXPECT_EQ(Giacenza(a), 100);
    // A depth above zero would mean a transaction was left open, and later writes would fall
    // inside it.
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);
}

// A new sale's failed product update names its statement; nothing is stored.
TEST_F(crvSalvataggioVenditaTest, UnAggiornamentoDelMagazzinoFallitoMostraLIstruzione) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    // The trigger is planted after the product exists, so it is there only for what the save does.
    ASSERT_TRUE(Db().Esegui(crvTestGuastoMagazzino::INNESCO));
    arrayRigheVendite righe, spese;
    righe.Add(Vendita(Riga("A", "Prodotto A", "5", "1")));
    arrayRighePagamentiVendite pagamenti;
    wxString id = "-1";
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvSalvataggioVendita::Salva(Db(), testata, id, righe, spese, pagamenti));
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, crvTestGuastoMagazzino::ConIstruzione());
    EXPECT_EQ(Conta("vendite") + Conta("righe_vendite"), 0);
    EXPECT_EQ(Giacenza(a), 100);
}

TEST_F(crvSalvataggioVenditaTest, TestiCheNonSonoNumeriNonEntranoNelleColonneNumeriche) {
    // Ten thousand nines exceed the range of a double. The expected result is 0, not infinity.
    wxString lunghissimo(L'9', 10000);
    // Each text is paired with the whole number expected in the database: leading digits are kept,
    // as "12abc" gives 12, and a text that starts with no digit gives 0.
    struct {
        wxString testo;
        const char* numero;
    } casi[] = {
        {"12abc", "12"},
        {"7'); DROP TABLE vendite; --", "7"},
        {"'; DELETE FROM clienti; --", "0"},
        {lunghissimo, "0"},
        {"x" + lunghissimo, "0"},
    };
    long long n = 0;
    for (auto& c : casi) {
        testata.numero = wxString::Format("%lld", ++n);
        // Shipping is parsed here because its field is already numeric. The year and the package
        // count are handed over as raw text, so Salva itself must turn them into numbers.
        testata.speseSpedizione = crvNumeri::LeggiReale(c.testo);
        testata.colli = c.testo;
        testata.anno = c.testo;
        arrayRigheVendite righe, spese;
        RigaVendita s = Vendita(Riga("", "Spesa", "1", "1"));
        s.prezzo_unitario = s.sconto = crvNumero::Digitato(c.testo);
        spese.Add(s);
        arrayRighePagamentiVendite pagamenti;
        pagamenti.Add(Pagamento("01/01/2024", c.testo, c.testo));
        wxString id = "-1";
        ASSERT_TRUE(crvSalvataggioVendita::Salva(Db(), testata, id, righe, spese, pagamenti));
        // Every value is a number: its type, not only its text.
        EXPECT_EQ(Valore("SELECT typeof(anno)||typeof(totale_colli)||typeof(spese_spedizione) FROM "
                         "vendite WHERE id=" + id),
                  "integerintegerreal");
        EXPECT_EQ(Valore("SELECT CAST(spese_spedizione AS INTEGER) FROM vendite WHERE id=" + id),
                  c.numero);
        EXPECT_EQ(Valore("SELECT CAST(importo_saldato AS INTEGER)||' '||typeof(importo_saldato) "
                         "FROM pagamenti_vendite WHERE id_vendita=" + id),
                  wxString(c.numero) + " real");
        EXPECT_EQ(Valore("SELECT CAST(prezzo_unitario AS INTEGER)||typeof(sconto) FROM "
                         "righe_spese_vendite WHERE id_vendita=" + id),
                  wxString(c.numero) + "real");
    }
    // All five sales are still there and the one customer from SetUp too, so the SQL inside the
    // texts was stored as data and not run.
    EXPECT_EQ(Conta("vendite"), 5);
    EXPECT_EQ(Conta("clienti"), 1);
}

// Adds nothing to the fixture; it only gives the invoice tests a suite name of their own.
class crvFatturaDaVenditaTest : public crvSalvataggioVenditaTest {};

TEST_F(crvFatturaDaVenditaTest, LaFatturaPrendeRigheETotaliESegnaLaVendita) {
    long long a = Prodotto("A", "l'olio", "", 100);
    arrayRigheVendite righe, spese;
    righe.Add(Vendita(Riga("A", "l'olio", "2", "50")));
    RigaVendita r = Vendita(Riga("", "Servizio", "1", "0"));
    // An empty discount must reach the invoice as 0.0. A NULL would make this row's text NULL, and
    // group_concat would drop it from the result.
    r.sconto = crvNumero();
    righe.Add(r);
    spese.Add(Vendita(Riga("", "Costo", "1", "60")));
    wxString id = "-1";
    testata.dataPagamentoIso = "2024-03-15";
    ASSERT_TRUE(crvSalvataggioVendita::Salva(Db(), testata, id, righe, spese, {}));
    ASSERT_EQ(Giacenza(a), 98);
    long anno = wxDateTime::Now().GetYear();
    // An existing number 41 in the current year makes 42 the next one. The invoice takes its year
    // from today, not from the sale's 2024.
    ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(numero,anno) VALUES(41,?)", {anno}));

    crvFatturaDaVendita::Risultato ris;
    ASSERT_TRUE(crvFatturaDaVendita::Crea(Db(), testata, id, righe, ris));
    EXPECT_EQ(ris.numero, 42);
    EXPECT_EQ(ris.anno, anno);
    // Most of the header is copied from the sale, with three differences to keep: the date is
    // today's, the reference is empty although the sale has "Ordine 7", and the settled amount is
    // 0 although the sale has 50.
    EXPECT_EQ(Valore(wxString::Format(
                  "SELECT numero||'/'||anno||' '||id_cliente||' '||data||' '||testo_aggiuntivo||"
                  "'|'||spese_spedizione||' '||totale_ie||' '||totale_ic||' '||"
                  "modalita_pagamento||' '||totale_colli||' '||data_pagamento||' ['||"
                  "riferimento||'] '||id_agente||' '||importo_saldato FROM fatture WHERE id=%lld",
                  ris.id)),
              wxString::Format("42/%ld %lld %s consegna l'indomani|10.0 100.0 132.0 Bonifico 3 "
                               "2024-03-15 [] 0 0.0",
                               anno, cliente, wxDateTime::Now().Format("%Y-%m-%d")));
    EXPECT_EQ(Valore(wxString::Format("SELECT group_concat(descrizione||' '||quantita||' '||"
                                      "prezzo_unitario||' '||sconto,'|') FROM (SELECT * FROM "
                                      "righe_fatture WHERE id_fattura=%lld ORDER BY id)",
                                      ris.id)),
              "l'olio 2.0 50.0 0.0|Servizio 1.0 0.0 0.0");
    EXPECT_EQ(crvFatturaDaVendita::SegnoSalvato(Db(), id), wxString::Format("Fattura 42/%ld", anno));
    // The sale itself, its stock and its expense rows stay as they were.
    EXPECT_EQ(Giacenza(a), 98);
    EXPECT_EQ(Conta("righe_vendite"), 2);
    EXPECT_EQ(Conta("righe_spese_vendite"), 1);
    // A later save of the sale keeps the mark.
    ASSERT_TRUE(crvSalvataggioVendita::Salva(Db(), testata, id, Caricate("righe_vendite"),
                                             Caricate("righe_spese_vendite"), {}));
    EXPECT_EQ(crvFatturaDaVendita::SegnoSalvato(Db(), id), wxString::Format("Fattura 42/%ld", anno));
}

TEST_F(crvFatturaDaVenditaTest, UnErroreAMetaNonLasciaFatturaNeSegno) {
    arrayRigheVendite righe, spese;
    righe.Add(Vendita(Riga("A", "buona", "1", "1")));
    // The good row comes first, so the failure arrives when the invoice and one of its rows have
    // been written.
    righe.Add(Vendita(Riga("ROTTO", "cattiva", "1", "1")));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioVendita::Salva(Db(), testata, id, righe, spese, {}));
    ASSERT_TRUE(
        Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_fatture WHEN "
                    "NEW.codice = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    crvFatturaDaVendita::Risultato ris;
    wxString errore;
    // The reason is returned through errore, and the result must keep id 0 so that no caller takes
    // it for a stored invoice.
    EXPECT_FALSE(crvFatturaDaVendita::Crea(Db(), testata, id, righe, ris, false, &errore));
    EXPECT_TRUE(errore.StartsWith("Errore durante il salvataggio delal riga fattura ("));
    EXPECT_TRUE(errore.EndsWith("guasto di prova"));
    EXPECT_EQ(ris.id, 0);
    EXPECT_EQ(Conta("fatture"), 0);
    EXPECT_EQ(Conta("righe_fatture"), 0);
    EXPECT_EQ(crvFatturaDaVendita::SegnoSalvato(Db(), id), "");
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);

    // A sale never stored makes its invoice and marks nothing.
    ASSERT_TRUE(Db().Esegui("DROP TRIGGER guasto"));
    ASSERT_TRUE(crvFatturaDaVendita::Crea(Db(), testata, "-1", righe, ris));
    // The failed attempt used up no number: the first invoice that is really stored gets 1.
    EXPECT_EQ(ris.numero, 1);
    EXPECT_EQ(Conta("righe_fatture"), 2);
    // Crea was given "-1", so the stored sale with the same rows must remain without a mark.
    EXPECT_EQ(crvFatturaDaVendita::SegnoSalvato(Db(), id), "");
}
