/*
 * Checks crvSalvataggioFattura::Salva, which stores an invoice's header, rows and instalments and
 * moves the stock as a single transaction. Most tests call it in this process and read the tables
 * back, for a new invoice, a changed one, a failing one, and for very large or non-numeric
 * figures. The last test runs the save in a child process, which reports each step through a pipe;
 * the parent kills it at a chosen step, then reopens the file and expects either the whole invoice
 * or no trace of it.
 */
#include "documents/sales/crvSalvataggioFattura.h"
#include "controls/crvNumeri.h"
#include "documents/crvTestDocumenti.h"
#include "support/crvLavoroFiglio.h"
#include "support/crvTestDialoghi.h"
#include <wx/msgdlg.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Builds a new instalment settled in full on its own date: the amount paid equals the amount due.
// Dates are given as typed, day first.
RigaPagamentoFattura Pagamento(const wxString& data, const wxString& importo) {
    RigaPagamentoFattura p;
    p.data = data;
    p.modalita = "Bonifico";
    p.importo = crvNumero::Digitato(importo);
    p.importo_saldato = crvNumero::Digitato(importo);
    p.data_saldo = data;
    p.stato = RIGA_NUOVA;
    return p;
}
} // namespace

class crvSalvataggioFatturaTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        cliente = Cliente("Rossi s.r.l.");
        testata = Testata(cliente);
    }

public:
    using crvTestDocumenti::Riga;
    // Static and public because the child job at the end of the file needs the same header without
    // having a fixture object.
    static crvTestataFattura Testata(long long cliente) {
        crvTestataFattura testata;
        testata.numero = "1";
        testata.anno = "2024";
        testata.idCliente = wxString::Format("%lld", cliente);
        testata.dataIso = "2024-03-07";
        testata.speseSpedizione = 5.5;
        testata.imponibile = 100.00;
        testata.totale = 127.50;
        testata.importoSaldato = 0.00;
        testata.colli = "2";
        testata.idAgente = "0";
        return testata;
    }

protected:
    long long cliente = 0;
    crvTestataFattura testata;
};

TEST_F(crvSalvataggioFatturaTest, NuovaFatturaConRigheMagazzinoEPagamenti) {
    long long vite = Prodotto("V10", "Vite 10", "L1", 100);
    arrayRigheFatture righe;
    righe.Add(Riga("V10", "Vite 10", "4", "2.5", "L1"));
    righe.Add(Riga("", "Trasporto l'ultimo giorno", "1", "90"));
    arrayRighePagamentiFatture pagamenti;
    // The date is typed as 7/3/2024 and expected in the table as 2024-03-07, for the due date and
    // the settlement alike.
    pagamenti.Add(Pagamento("7/3/2024", "127.50"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioFattura::Salva(Db(), testata, id, righe, pagamenti));
    ASSERT_EQ(id, Valore("SELECT max(id) FROM fatture"));

    // The final "00" stands for two flags, nota_credito and ritenuta. Both must be stored as 0: a
    // NULL in either would make the whole text NULL.
    EXPECT_EQ(Valore("SELECT numero||'/'||anno||' '||id_cliente||' '||data||' '||spese_spedizione||"
                     "' '||totale_colli||' '||id_agente||' '||nota_credito||ritenuta FROM fatture"),
              wxString::Format("1/2024 %lld 2024-03-07 5.5 2 0 00", cliente));
    EXPECT_EQ(Conta("righe_fatture WHERE id_fattura=" + id), 2);
    EXPECT_EQ(Valore("SELECT descrizione FROM righe_fatture WHERE codice=''"),
              "Trasporto l'ultimo giorno");
    EXPECT_EQ(Valore("SELECT data||' '||data_saldo||' '||importo FROM pagamenti_fatture"),
              "2024-03-07 2024-03-07 127.5");
    EXPECT_EQ(Giacenza(vite), 96);
}

TEST_F(crvSalvataggioFatturaTest, FatturaModificataScriveSoloLeRigheCambiate) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    long long b = Prodotto("B", "Prodotto B", "", 100);
    arrayRigheFatture righe;
    righe.Add(Riga("A", "Prodotto A", "5", "1"));
    righe.Add(Riga("B", "Prodotto B", "2", "1"));
    righe.Add(Riga("A", "Prodotto A", "1", "1"));
    arrayRighePagamentiFatture pagamenti;
    pagamenti.Add(Pagamento("1/1/2024", "10"));
    pagamenti.Add(Pagamento("1/2/2024", "20"));
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioFattura::Salva(Db(), testata, id, righe, pagamenti));
    ASSERT_EQ(Giacenza(a), 94);

    // Reload as the editor does, then change: row 0 to quantity 3, row 1 to product A,
    // remove row 2, add a row, drop a new row, change an instalment, remove the other.
    arrayRigheFatture caricate;
    // No filter on the invoice is needed, since the test has stored just one. The order by id
    // keeps row 0 the first one saved.
    Db().Esegui("SELECT id,codice,descrizione,quantita FROM righe_fatture ORDER BY id", {},
                [&](const crvRigaDb& r) {
                    RigaFattura f = Riga(r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3), "1");
                    f.id = r.TestoEsatto(0);
                    // The state must be set by hand, as Riga builds rows for a new document; the
                    // tests mark as changed only the rows they edit.
                    f.stato = RIGA_INVARIATA;
                    caricate.Add(f);
                    return true;
                });
    arrayRighePagamentiFatture pagCaricati;
    Db().Esegui("SELECT id,importo FROM pagamenti_fatture ORDER BY id", {},
                [&](const crvRigaDb& r) {
                    // Only the id and the amount are read back; both instalments get the same date
                    // here, whatever was stored.
                    RigaPagamentoFattura p = Pagamento("1/1/2024", r.TestoEsatto(1));
                    p.id = r.TestoEsatto(0);
                    p.stato = RIGA_INVARIATA;
                    pagCaricati.Add(p);
                    return true;
                });
    // An ASSERT, because the changes below index the rows directly.
    ASSERT_EQ(caricate.GetCount(), 3u);
    caricate[0].quantita = 3;
    caricate[0].stato = RIGA_MODIFICATA;
    caricate[1].codice = "A";
    caricate[1].descrizione = "Prodotto A";
    caricate[1].quantita = 1;
    caricate[1].stato = RIGA_MODIFICATA;
    caricate.Elimina(2);
    // After the removal this row has index 2 and the next one index 3, which is the one dropped.
    caricate.Add(Riga("B", "Prodotto B", "10", "1"));
    caricate.Add(Riga("B", "Prodotto B", "50", "1"));
    caricate.Elimina(3); // new and removed: no statement, no stock
    pagCaricati[0].importo = 15;
    pagCaricati[0].stato = RIGA_MODIFICATA;
    pagCaricati.Elimina(1);
    testata.totale = 99.00;
    ASSERT_TRUE(crvSalvataggioFattura::Salva(Db(), testata, id, caricate, pagCaricati));

    EXPECT_EQ(Conta("fatture"), 1);
    EXPECT_EQ(Valore("SELECT totale_ic FROM fatture"), "99.0");
    // The inner SELECT fixes the order of the rows before group_concat joins them; an aggregate
    // over the bare table promises none.
    EXPECT_EQ(Valore("SELECT group_concat(codice||quantita,' ') FROM (SELECT * FROM righe_fatture "
                     "ORDER BY id)"),
              "A3.0 A1.0 B10.0");
    // A: 100 -5 -1 (first save), +2 (row 0 from 5 to 3), -1 (row 1 now A); the
    // removed row gives nothing back. B: 100 -2, +2 back (row 1 left B), -10 (new row).
    EXPECT_EQ(Giacenza(a), 95);
    EXPECT_EQ(Giacenza(b), 90);
    // The first instalment went from 10 to 15, the second is gone.
    EXPECT_EQ(Valore("SELECT group_concat(importo,' ') FROM pagamenti_fatture"), "15.0");
}

TEST_F(crvSalvataggioFatturaTest, UnErroreAMetaNonLasciaNulla) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    // The abort cancels only the INSERT that set it off, and the transaction stays open. Whatever
    // else disappears has been rolled back by Salva.
    ASSERT_TRUE(
        Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_fatture WHEN "
                    "NEW.codice = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    arrayRigheFatture righe;
    righe.Add(Riga("A", "Prodotto A", "5", "1"));
    righe.Add(Riga("ROTTO", "riga che non entra", "1", "1"));
    righe.Add(Riga("A", "Prodotto A", "5", "1"));
    arrayRighePagamentiFatture pagamenti;
    pagamenti.Add(Pagamento("1/1/2024", "10"));
    wxString id = "-1";
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvSalvataggioFattura::Salva(Db(), testata, id, righe, pagamenti));
    // Still "-1", so that saving again stores a new invoice rather than changing one that doesn't
    // exist.
    EXPECT_EQ(id, "-1");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio delal riga fattura (INSERT INTO righe_fatture"));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("): guasto di prova"));
    EXPECT_EQ(Conta("fatture"), 0);
    EXPECT_EQ(Conta("righe_fatture"), 0);
    EXPECT_EQ(Conta("pagamenti_fatture"), 0);
    EXPECT_EQ(Giacenza(a), 100);
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);

    // Saved without the faulty row, then changed with it: the header update is undone.
    righe.Elimina(1);
    ASSERT_TRUE(crvSalvataggioFattura::Salva(Db(), testata, id, righe, pagamenti));
    arrayRigheFatture altre;
    altre.Add(Riga("ROTTO", "x", "1", "1"));
    testata.numero = "99";
    wxString errore;
    EXPECT_FALSE(crvSalvataggioFattura::Salva(Db(), testata, id, altre, {}, false, &errore));
    EXPECT_TRUE(errore.EndsWith("guasto di prova"));
    // The number 99 in the changed header must not survive the failure of a row.
    EXPECT_EQ(Valore("SELECT numero FROM fatture"), "1");
    // Two rows of 5 from the good save: 100 - 10.
    EXPECT_EQ(Giacenza(a), 90);
}

TEST_F(crvSalvataggioFatturaTest, GrandiImportiEGiacenzeAlCentesimo) {
    long long p = Prodotto("G", "Grande", "", 1234567);
    arrayRigheFatture righe;
    righe.Add(Riga("G", "Grande", "1", "12345678.90"));
    arrayRighePagamentiFatture pagamenti;
    pagamenti.Add(Pagamento("1/1/2024", "12345678.90"));
    testata.imponibile = 12345678.90;
    // 12345678.90 x 1.22 is 15061728.258, to the cent 15061728.26.
    testata.totale = 15061728.26;
    testata.importoSaldato = 12345678.90;
    wxString id = "-1";
    ASSERT_TRUE(crvSalvataggioFattura::Salva(Db(), testata, id, righe, pagamenti));
    // Opens the database afresh, so that the figures are read by a new connection and not by the
    // one that wrote them.
    Riapri();
    // The format fixes two decimals; SQLite's own conversion to text would give 12345678.9.
    EXPECT_EQ(Valore("SELECT printf('%.2f %.2f %.2f',totale_ie,totale_ic,importo_saldato) FROM "
                     "fatture"),
              "12345678.90 15061728.26 12345678.90");
    EXPECT_EQ(Valore("SELECT printf('%.2f',prezzo_unitario) FROM righe_fatture"), "12345678.90");
    EXPECT_EQ(Valore("SELECT printf('%.2f',importo_saldato) FROM pagamenti_fatture"),
              "12345678.90");
    EXPECT_EQ(Giacenza(p), 1234566);
}

TEST_F(crvSalvataggioFatturaTest, TestiCheNonSonoNumeriNonEntranoNelleColonneNumeriche) {
    wxString lunghissimo(L'9', 10000);
    struct {
        wxString testo;
        const char* numero; // what the number column holds
    } casi[] = {
        {"12abc", "12"},
        {"1'); DROP TABLE righe_fatture; --", "1"},
        {"'; DELETE FROM clienti; --", "0"},
        {lunghissimo, "0"}, // too large for a number: reads as 0
        {"abc", "0"},
    };
    long long n = 0;
    for (auto& c : casi) {
        crvTestataFattura t = testata;
        // Number, year and parcels are handed over as raw text, so turning them into numbers is up
        // to Salva; the figures that are numeric fields are converted here first.
        t.numero = c.testo;
        t.anno = c.testo;
        t.speseSpedizione = crvNumeri::LeggiReale(c.testo);
        t.colli = c.testo;
        arrayRigheFatture righe;
        RigaFattura r = Riga("A", "Prodotto A", c.testo, c.testo);
        righe.Add(r);
        arrayRighePagamentiFatture pagamenti;
        RigaPagamentoFattura p = Pagamento("1/1/2024", "1");
        p.importo_saldato = crvNumero::Digitato(c.testo);
        pagamenti.Add(p);
        // Each pass must store a new invoice, so the id starts again from "-1".
        wxString id = "-1";
        ASSERT_TRUE(crvSalvataggioFattura::Salva(Db(), t, id, righe, pagamenti)) << c.testo;
        ++n;
        wxString dove = " WHERE id=" + id;
        EXPECT_EQ(Valore("SELECT numero FROM fatture" + dove), c.numero);
        // typeof tells how the value was really stored: a numeric column of SQLite would accept
        // text that it can't convert.
        EXPECT_EQ(Valore("SELECT typeof(numero)||typeof(anno)||typeof(spese_spedizione)||"
                         "typeof(totale_colli) FROM fatture" +
                         dove),
                  "integerintegerrealinteger");
        EXPECT_EQ(Valore("SELECT typeof(quantita)||typeof(prezzo_unitario) FROM righe_fatture "
                         "WHERE id_fattura=" +
                         id),
                  "realreal");
        EXPECT_EQ(
            Valore("SELECT typeof(importo_saldato) FROM pagamenti_fatture WHERE id_fattura=" + id),
            "real");
    }
    EXPECT_EQ(Conta("fatture"), n);
    EXPECT_EQ(Conta("righe_fatture"), n);
    EXPECT_EQ(Conta("clienti"), 1);
    // The digits at the start of "12abc" count for the shipping costs too, as 12.0.
    EXPECT_EQ(Valore("SELECT spese_spedizione FROM fatture WHERE numero=12"), "12.0");
}

// A save killed at any moment leaves either the whole invoice with its stock moves
// or nothing of it. The child saves 500 rows; a temporary trigger (on the child's
// connection only) tells the parent how far the save has gone, and the parent kills
// the child with SIGKILL at that point.
namespace {
// An SQL function without arguments, called by the child's triggers. Its user data is the address
// of the pipe's descriptor, to which it writes one 'r' for each call.
void Avanza(sqlite3_context* ctx, int, sqlite3_value**) {
    int fd = *static_cast<int*>(sqlite3_user_data(ctx));
    char c = 'r';
    // If the signal can't be written the child ends at once, with no destructors run and so no
    // orderly close of the database.
    if (write(fd, &c, 1) != 1)
        _exit(3);
    // Slows the save by at least 200 microseconds a step, which gives the parent time to act
    // before the child gets much further.
    usleep(200);
    // The result is of no use to the trigger, whose SELECT discards it.
    sqlite3_result_null(ctx);
}
} // namespace

// Saves an invoice of 500 rows for the customer argomenti[1] in the file argomenti[0];
// on descriptor argomenti[2] an 'r' for each row written and each stock write, then 'F'
// (saved) or 'E'; then waits to be killed.
CRV_LAVORO_FIGLIO(SalvaUnaFatturaLunga) {
    crvDatabase db;
    if (!db.Apri(wxString::FromUTF8(argomenti[0])))
        return 2;
    int fd = std::stoi(argomenti[2]);
    // SQLite keeps the address of fd, not its value, so fd has to live for as long as the triggers
    // can fire. The function must be registered before the save, or the triggers would fail for
    // want of it.
    sqlite3_create_function(db.Handle(), "avanza", 0, SQLITE_UTF8, &fd, Avanza, nullptr,
                            nullptr);
    db.EseguiScript("CREATE TEMP TRIGGER t1 AFTER INSERT ON main.righe_fatture BEGIN "
                    "SELECT avanza(); END; CREATE TEMP TRIGGER t2 AFTER UPDATE ON "
                    "main.magazzino BEGIN SELECT avanza(); END;");
    arrayRigheFatture righe;
    // The 500 rows share 50 products, P0 to P49, so each product is sold ten times, one piece a
    // time.
    for (int i = 0; i < 500; ++i)
        righe.Add(crvSalvataggioFatturaTest::Riga(wxString::Format("P%d", i % 50), "Prodotto", "1", "2"));
    wxString id = "-1";
    const bool ok = crvSalvataggioFattura::Salva(
        db, crvSalvataggioFatturaTest::Testata(std::stoll(argomenti[1])), id, righe, {}, false);
    // Sent once Salva has returned, so an 'F' means that the transaction is already closed.
    const char fine = ok ? 'F' : 'E';
    if (write(fd, &fine, 1) != 1)
        return 3;
    // pause() returns after a handled signal, hence the loop. The child must not end by itself:
    // the parent expects a death by signal.
    for (;;)
        pause();
}

class crvSalvataggioFatturaInterrotto : public crvSalvataggioFatturaTest {
protected:
    // Kills the child after `passi` progress signals (rows inserted, then stock
    // writes); -1 lets it finish.
    void SalvaEUccidi(int passi) {
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        // The child gets the database path, the customer and the number of the pipe's writing end,
        // all as text.
        const pid_t figlio = crvLavoroFiglio::Avvia(
            "SalvaUnaFatturaLunga",
            {PercorsoDb().utf8_string(), std::to_string(cliente), std::to_string(tubo[1])});
        ASSERT_GE(figlio, 0);
        // The parent must give up its own writing end. Otherwise read would never report the end
        // of the pipe if the child died early, and the loop below would wait forever.
        close(tubo[1]);
        int letti = 0;
        char c = 0;
        while (read(tubo[0], &c, 1) == 1) {
            // Stops at any letter other than 'r', or at the signal asked for. With -1 the signals
            // aren't counted, and only the final letter or the end of the pipe stops the loop.
            if (c != 'r' || (passi >= 0 && ++letti >= passi))
                break;
        }
        // SIGKILL can't be caught, so the child has no chance to roll back or close anything.
        kill(figlio, SIGKILL);
        int stato = 0;
        // Waits until the child is really gone, so that its locks on the file are released before
        // the parent opens it.
        waitpid(figlio, &stato, 0);
        close(tubo[0]);
        // Tells the kill from a child that ended by itself, such as with the code 2 for a database
        // it couldn't open.
        EXPECT_TRUE(WIFSIGNALED(stato));
        if (passi < 0) {
            EXPECT_EQ(c, 'F');
        }
    }

    // Reopens the file and checks that it holds all of the save or none of it. The changes of an
    // unfinished transaction are discarded by SQLite when the file is next read.
    void TuttoONiente(bool tutto) {
        Riapri();
        EXPECT_EQ(Conta("fatture"), tutto ? 1 : 0);
        EXPECT_EQ(Conta("righe_fatture"), tutto ? 500 : 0);
        // 50 products with 100 pieces each make 5000; the invoice takes 500 x 1 and leaves 4500. A
        // sum in between would mean stock moved without its invoice.
        EXPECT_EQ(Valore("SELECT sum(quantita_posseduta) FROM magazzino"),
                  tutto ? "4500.0" : "5000.0");
        EXPECT_EQ(Valore("PRAGMA integrity_check"), "ok");
    }
};

TEST_F(crvSalvataggioFatturaInterrotto, TuttaLaFatturaONiente) {
    for (int i = 0; i < 50; ++i)
        Prodotto(wxString::Format("P%d", i), "Prodotto", "", 100);
    m_db.reset(); // the child works on the file alone
    // The points are the first row, the middle of the rows, the last row, and 20 signals into the
    // stock writes. Each kill must leave the file as it was, so the next save starts from the same
    // stock.
    for (int passi : {1, 250, 500, 520}) {
        SalvaEUccidi(passi);
        TuttoONiente(false);
        // TuttoONiente has opened the database again, so it is closed once more before the next
        // child starts.
        m_db.reset();
    }
    // The uninterrupted save proves that the empty results above come from the kills and not from
    // a save that never works.
    SalvaEUccidi(-1);
    TuttoONiente(true);
}
