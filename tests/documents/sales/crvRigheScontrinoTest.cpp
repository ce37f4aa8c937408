/*
 * Checks, without a database, how crvRigheScontrino works out a row's amount, what it puts in a
 * new row and which rows it removes as empty.
 */
#include "documents/sales/crvRigheScontrino.h"
#include "controls/crvNumeri.h"
#include <gtest/gtest.h>

namespace {
// Starts from the empty row and sets only three fields, so the quantity stays at its default of 1.
// The price is read as typed: "0" gives zero, "" gives no value at all.
RigaScontrino Riga(const wxString& codice, const wxString& descrizione, const wxString& prezzo) {
    RigaScontrino r = crvRigheScontrino::Vuota(crvNumero());
    r.codice = codice;
    r.descrizione = descrizione;
    r.prezzo_unitario = crvNumero::Digitato(prezzo);
    return r;
}
} // namespace

TEST(crvRigheScontrinoTest, TotaleSoloColPrimoSconto) {
    // 2 x 10 is 20, less 10% is 18.
    EXPECT_DOUBLE_EQ(crvRigheScontrino::Totale(2, 10, 10), 18);
    EXPECT_DOUBLE_EQ(crvRigheScontrino::Totale(0, 10, 10), 0);
    EXPECT_DOUBLE_EQ(crvRigheScontrino::Totale(3, 2.5, 0), 7.5);
}

// The amount is taken to the cent from the figures as kept, a price of more decimals
// than cents included.
TEST(crvRigheScontrinoTest, ImportoAlCentesimo) {
    struct Caso {
        double quantita;
        double prezzo;
        double sconto1;
        const char* importo;
    } casi[] = {
        {2, 4.76, 10, "8.57"},   {2, 1.464, 0, "2.93"},    {2.5, 4.0626, 0, "10.16"},
        {3, 4.0626, 0, "12.19"}, {-1.5, 1.46, 0, "-2.19"}, {0.5, 4.4, 0, "2.20"},
        {0, 10, 10, "0.00"},     {2, 10, 10, "18.00"},
    };
    // For example 2 x 4.76 less 10% is 8.568, taken to 8.57, and 2.5 x 4.0626 is 10.1565, taken to
    // 10.16.
    for (const Caso& c : casi) {
        const double importo = crvRigheScontrino::Importo(c.quantita, c.prezzo, c.sconto1);
        EXPECT_EQ(crvNumeri::Formatta2f(importo), c.importo) << c.quantita << " x " << c.prezzo;
        // Already at the cent: nothing left for a later rounding to move.
        EXPECT_EQ(importo, crvNumeri::LeggiReale(c.importo)) << c.quantita << " x " << c.prezzo;
    }
}

TEST(crvRigheScontrinoTest, RigheVuoteTolteInOrdine) {
    arrayRigheScontrini righe;
    RigaScontrino v1 = Riga("", "", "0"), v2 = Riga("", "", "0"), v3 = Riga("", "", "0");
    // The quantities mark three otherwise equal rows, so that their order can be checked after the
    // removal. They also show that a quantity doesn't keep a row from being empty.
    v1.quantita = 1;
    v2.quantita = 2;
    v3.quantita = 3;
    for (const RigaScontrino& r : {v1, v2, v3, Riga("P1", "Penna", "2"), Riga("", "", "0.00"),
                                   Riga("", "", ""), Riga("", "", "0")})
        righe.Add(r);
    crvRigheScontrino::EliminaVuote(righe);
    ASSERT_EQ(righe.GetCount(), 2u);
    EXPECT_EQ(righe[0].codice, "P1");
    // No price is not the empty row's zero.
    EXPECT_TRUE(righe[1].prezzo_unitario.Vuoto());
    // Removed rows are kept in Eliminate(), in their old order: the three marked ones, then those
    // priced "0.00" and "0".
    ASSERT_EQ(righe.Eliminate().size(), 5u);
    EXPECT_EQ(righe.Eliminate()[0].quantita.Valore(), 1);
    EXPECT_EQ(righe.Eliminate()[1].quantita.Valore(), 2);
    EXPECT_EQ(righe.Eliminate()[2].quantita.Valore(), 3);

    arrayRigheScontrini vuoto;
    crvRigheScontrino::EliminaVuote(vuoto);
    EXPECT_TRUE(vuoto.IsEmpty());
    EXPECT_TRUE(vuoto.Eliminate().empty());
}

TEST(crvRigheScontrinoTest, RigaVuotaPrendeLaQuantitaInAttesa) {
    RigaScontrino r = crvRigheScontrino::Vuota(3.0);
    EXPECT_EQ(r.quantita.Valore(), 3);
    // With no quantity waiting, the new row gets 1.
    EXPECT_EQ(crvRigheScontrino::Vuota(crvNumero()).quantita.Valore(), 1);
    EXPECT_EQ(r.prezzo_unitario, crvNumero(0.0));
    EXPECT_TRUE(r.sconto2.Vuoto());
    EXPECT_EQ(r.stato, RIGA_NUOVA);
    EXPECT_FALSE(r.compilata);
    EXPECT_TRUE(crvRigheScontrino::IsVuota(r));
}
