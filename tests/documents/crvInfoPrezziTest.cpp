#include "controls/crvNumeri.h"
#include "documents/crvInfoPrezzi.h"
#include "crvTestDocumenti.h"
#include <gtest/gtest.h>

namespace {
class crvInfoPrezziTest : public crvTestDocumenti {
protected:
    void Venduto(long long cliente, const crvValore& data, const wxString& codice,
                 const wxString& descrizione, double prezzo) {
        ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(id_cliente,data) VALUES(?,?)", {cliente, data}))
            << Db().UltimoErrore();
        ASSERT_TRUE(Db().Esegui("INSERT INTO righe_fatture(id_fattura,codice,descrizione,"
                                "prezzo_unitario) VALUES(last_insert_rowid(),?,?,?)",
                                {codice, descrizione, prezzo}))
            << Db().UltimoErrore();
    }
};

// The last price is the one of the customer's latest invoice with the very product:
// the same code under another description, another customer's invoice and an older
// one do not count, however the rows are spread.
TEST_F(crvInfoPrezziTest, UltimoPrezzoDelProdottoEsatto) {
    long long rossi = Cliente("Rossi"), bianchi = Cliente("Bianchi");
    Prodotto("A", "Vite A", "L1", 1, 8);
    Prodotto("A", "Vite A", "L2", 1, 9); // a second batch: the one read last counts
    Prodotto("A", "Dado A", "", 1, 3);
    Venduto(rossi, "2021-05-01", "A", "Vite A", 6.5);
    Venduto(rossi, "2020-01-01", "A", "Vite A", 5);
    Venduto(rossi, "2022-01-01", "A", "Dado A", 99); // same code, other product
    Venduto(bianchi, "2023-01-01", "A", "Vite A", 42);
    Venduto(rossi, "2019-01-01", "Vite A", "A", 77); // code and description swapped
    for (int i = 0; i < 300; ++i) // a long history of other products
        Venduto(rossi, "2024-01-01", wxString::Format("Z%d", i), "Altro", 1);

    const std::vector<crvInfoPrezzi::Chiave> chiavi = {
        {"A", "Vite A"}, {"A", "Dado A"}, {"B", "Mai venduto"}, {"A", "Vite A"}, {"Vite A", "A"}};
    const std::vector<crvInfoPrezzi::Prezzi> p =
        crvInfoPrezzi("fatture", "righe_fatture", "id_fattura")
            .Leggi(Db(), wxString::Format("%lld", rossi), chiavi);
    ASSERT_EQ(p.size(), chiavi.size());
    struct Atteso {
        const char *ultimo, *listino;
    } attesi[] = {{"6.50", "9.00"}, {"99.00", "3.00"}, {"0.00", "0.00"}, {"6.50", "9.00"}, {"77.00", "0.00"}};
    for (size_t i = 0; i < chiavi.size(); ++i) {
        EXPECT_EQ(p[i].ultimo.Valore(), crvNumeri::LeggiReale(attesi[i].ultimo)) << i;
        EXPECT_EQ(p[i].listino.Valore(), crvNumeri::LeggiReale(attesi[i].listino)) << i;
    }
    EXPECT_EQ(p[2].medio.Valore(), 0);
    EXPECT_EQ(p[2].acquisto.Valore(), 0);
}

// The latest invoice is the one of the greatest date: an invoice without a date (NULL)
// has none, so it is never the latest, also when it is the customer's only invoice with
// the product; an empty date is the greatest of the empty dates.
TEST_F(crvInfoPrezziTest, UnaFatturaSenzaDataNonEMaLUltima) {
    const struct {
        std::vector<std::pair<crvValore, double>> fatture;
        const char* ultimo;
    } casi[] = {
        {{{crvValore(), 11}}, "0.00"},
        {{{"2021-05-01", 6.5}, {crvValore(), 11}}, "6.50"},
        {{{crvValore(), 11}, {"2021-05-01", 6.5}}, "6.50"},
        {{{"", 11}}, "11.00"},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.ultimo);
        const long long cliente = Cliente(wxString::Format("Cliente %d", ++n));
        for (const auto& f : c.fatture)
            Venduto(cliente, f.first, "A", "Vite A", f.second);
        const std::vector<crvInfoPrezzi::Prezzi> p =
            crvInfoPrezzi("fatture", "righe_fatture", "id_fattura")
                .Leggi(Db(), wxString::Format("%lld", cliente), {{"A", "Vite A"}});
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].ultimo.Valore(), crvNumeri::LeggiReale(c.ultimo));
    }
}

// Texts beyond ASCII and a quote match as stored; no customer chosen finds no price.
TEST_F(crvInfoPrezziTest, TestiNonAsciiESenzaCliente) {
    long long rossi = Cliente("Rossi");
    const wxString codice = wxString::FromUTF8("\xc3\x87" "1"), nome = wxString::FromUTF8("Caff\xc3\xa8 l'arabica");
    Prodotto(codice, nome, "", 1, 4);
    Venduto(rossi, "2021-05-01", codice, nome, 3.25);
    const crvInfoPrezzi info("fatture", "righe_fatture", "id_fattura");
    std::vector<crvInfoPrezzi::Prezzi> p =
        info.Leggi(Db(), wxString::Format("%lld", rossi), {{codice, nome}});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].ultimo.Valore(), 3.25);
    EXPECT_EQ(p[0].listino.Valore(), 4.0);
    p = info.Leggi(Db(), "-1", {{codice, nome}});
    EXPECT_EQ(p[0].ultimo.Valore(), 0);
    EXPECT_EQ(p[0].listino.Valore(), 4.0);
}
} // namespace
