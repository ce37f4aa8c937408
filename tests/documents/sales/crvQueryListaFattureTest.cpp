/*
 * Runs the SQL that crvQueryListaFatture builds from a crvFiltriFatture on a real database and
 * compares the invoices it lists, in order, with an expected text. Each test stores its invoices,
 * then changes one filter object step by step and reads the list again with Elenco. A filter stays
 * in force until it is cleared, so the steps can't be reordered freely.
 */
#include "documents/sales/crvQueryListaFatture.h"
#include "documents/crvTestDocumenti.h"

class crvQueryListaFattureTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        rossi = Cliente("Rossi s.r.l.");
        bianchi = Cliente("Bianchi & figli");
    }
    // Stores an invoice and returns its id. The net total is worked out from the gross one at 22%,
    // so 122 gives 100. saldato is a crvValore so that a test can also store NULL.
    long long Fattura(long numero, long anno, long long cliente, const char* data, double totale,
                      const crvValore& saldato, int notaCredito = 0) {
        EXPECT_TRUE(Db().Esegui(
            "INSERT INTO fatture(numero,anno,id_cliente,data,totale_ie,"
            "totale_ic,importo_saldato,nota_credito,id_agente) "
            "VALUES(?,?,?,?,?,?,?,?,0)",
            {numero, anno, cliente, data, totale / 1.22, totale, saldato, notaCredito}));
        return Db().UltimoId();
    }
    void Riga(long long fattura, const char* codice, const char* descrizione) {
        EXPECT_TRUE(Db().Esegui("INSERT INTO righe_fatture(id_fattura,codice,descrizione) "
                                "VALUES(?,?,?)",
                                {fattura, codice, descrizione}));
    }
    // "numero/anno" of each listed invoice, in list order.
    wxString Elenco(const crvFiltriFatture& f) {
        crvQueryListaFatture q(f);
        wxString e;
        EXPECT_TRUE(Db().Esegui(q.Testo(), q.Parametri(), [&](const crvRigaDb& r) {
            // Relies on the query giving the number as its first column and the year as its
            // second. An empty list gives an empty text.
            e += (e.empty() ? "" : " ") + r.TestoEsatto(0) + "/" + r.TestoEsatto(1);
            return true;
        })) << Db().UltimoErrore();
        return e;
    }
    long long rossi = 0, bianchi = 0;
};

TEST_F(crvQueryListaFattureTest, StatoDelPagamentoEClientiMancanti) {
    Fattura(1, 2024, rossi, "2024-01-10", 122, 122.0);        // paid
    Fattura(2, 2024, rossi, "2024-02-10", 122, 0.0);          // not paid
    Fattura(3, 2024, bianchi, "2024-03-10", 50, -1.0);        // marked -1
    Fattura(4, 2024, bianchi, "2024-04-10", 50, crvValore()); // NULL: nothing settled
    Fattura(5, 2024, 999, "2024-05-10", 50, 50.0);            // no customer row: never listed
    crvFiltriFatture f;
    EXPECT_EQ(Elenco(f), "4/2024 3/2024 2/2024 1/2024");
    f.daSaldare = false;
    EXPECT_EQ(Elenco(f), "3/2024 1/2024");
    f.daSaldare = true;
    f.saldato = false;
    EXPECT_EQ(Elenco(f), "4/2024 3/2024 2/2024");
    // With both flags off the invoice marked -1 is still listed: it appears under each of the four
    // combinations, as paid and as unpaid alike.
    f.daSaldare = false;
    EXPECT_EQ(Elenco(f), "3/2024");
}

TEST_F(crvQueryListaFattureTest, FiltriDiTestoDateEProdotti) {
    long long a = Fattura(1, 2023, rossi, "2023-12-31", 10, 0.0);
    long long b = Fattura(10, 2024, bianchi, "2024-02-29", 10, 0.0);
    Fattura(21, 2024, rossi, "2024-03-01", 10, 0.0);
    Fattura(5, 2024, rossi, "2024-03-05", 10, 0.0);
    Riga(a, "V10", "Vite d'acciaio");
    Riga(a, "V10", "Vite d'acciaio"); // two matching rows: listed once
    Riga(b, "B20", "Bullone");

    crvFiltriFatture f;
    // The number is matched anywhere in its digits: "1" finds 1, 10 and 21 but not 5.
    f.numero = "1";
    EXPECT_EQ(Elenco(f), "21/2024 10/2024 1/2023");
    f.numero.clear();
    f.anno = "23";
    EXPECT_EQ(Elenco(f), "1/2023");
    f.anno.clear();
    f.cliente = "& fig";
    EXPECT_EQ(Elenco(f), "10/2024");
    f.cliente = "ROSSI";
    // The order is by year and number, highest first, not by date: 21 of 1 March comes before 5 of
    // 5 March.
    EXPECT_EQ(Elenco(f), "21/2024 5/2024 1/2023");
    // The quote and the SQL in the text are only characters to search for: no customer has them in
    // the name, and the steps below still find the invoices.
    f.cliente = "'; DROP TABLE fatture; --";
    EXPECT_EQ(Elenco(f), "");
    f.cliente.clear();
    f.dataInizioIso = "2024-02-31"; // a date the field lets through bounds by its text
    // Compared as text, "2024-02-31" comes after "2024-02-29" and before "2024-03-01", so invoice
    // 10 drops out and 21 stays.
    EXPECT_EQ(Elenco(f), "21/2024 5/2024");
    f.dataInizioIso.clear();
    f.dataFineIso = "2024-02-29";
    // The end date is included: invoice 10 bears that very day.
    EXPECT_EQ(Elenco(f), "10/2024 1/2023");
    f.dataFineIso.clear();
    f.descrizioneProdotto = "d'acc";
    EXPECT_EQ(Elenco(f), "1/2023");
    f.descrizioneProdotto.clear();
    f.codiceProdotto = "0";
    EXPECT_EQ(Elenco(f), "10/2024 1/2023");
    f.codiceProdotto = "B";
    f.descrizioneProdotto = "Vite"; // both on the same row
    EXPECT_EQ(Elenco(f), "");
}

TEST_F(crvQueryListaFattureTest, ListaDiUnCliente) {
    Fattura(1, 2024, rossi, "2024-01-10", 10, 0.0);
    Fattura(2, 2024, bianchi, "2024-01-11", 10, 0.0);
    crvFiltriFatture f;
    f.perCliente = true;
    // The id is of Bianchi and the name of Rossi: were both applied, the list would be empty.
    f.idCliente = wxString::Format("%lld", bianchi);
    f.cliente = "Rossi"; // plays no part
    EXPECT_EQ(Elenco(f), "2/2024");
}
