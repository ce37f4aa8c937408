#include "documents/sales/crvComandiCassa.h"
#include "controls/crvNumeri.h"
#include <gtest/gtest.h>

namespace {
RigaScontrino Riga(const wxString& quantita, const wxString& prezzo, const wxString& sconto1,
                   const wxString& descrizione, const wxString& sconto2 = "0",
                   const wxString& totale = "0") {
    RigaScontrino r;
    r.quantita = crvNumero::Digitato(quantita);
    r.prezzo_unitario = crvNumero::Digitato(prezzo);
    r.sconto1 = crvNumero::Digitato(sconto1);
    r.sconto2 = crvNumero::Digitato(sconto2);
    r.sconto3 = crvNumero::Digitato(sconto2);
    r.descrizione = descrizione;
    r.totale = crvNumero::Digitato(totale);
    return r;
}
} // namespace

TEST(crvComandiCassaTest, AperturaCinqueByte) {
    EXPECT_EQ(crvComandiCassa::Apertura(), std::string("KXCL\n"));
}

// The described form (a quantity line unless it is 1, then the net unit price) only
// where the register would charge with it exactly the row's amount; otherwise one line
// at that amount.
TEST(crvComandiCassaTest, RigaPerQuantitaSoloSeAddebitaLImportoDellaRiga) {
    struct Caso {
        const char* quantita;
        const char* prezzo;
        const char* sconto1;
        const char* totale; // the row's amount as the receipt holds it
        std::vector<std::string> linee;
    } casi[] = {
        {"1", "2.5", "0", "2.5", {"KR250R1PENNA\r\n"}},
        {"1.0", "2.5", "0", "2.50", {"KR250R1PENNA\r\n"}},
        {"3", "2.5", "0", "7.5", {"KR3*\r\n", "KR250R1PENNA\r\n"}},
        {"12", "2.5", "0", "30", {"KR12*\r\n", "KR250R1PENNA\r\n"}},
        {"", "2.5", "0", "0", {"KR0*\r\n", "KR250R1PENNA\r\n"}},
        {"-2", "2.5", "0", "-5", {"KR-2*\r\n", "KR250R1PENNA\r\n"}},
        {"2", "12.5", "10", "22.5", {"KR2*\r\n", "KR1125R1PENNA\r\n"}},
        // A price of more decimals whose cents are the row's amount at quantity 1.
        {"1", "1.464", "0", "1.46", {"KR146R1PENNA\r\n"}},
        // The net unit price would round: 2 x 4.28 is 8.56, the row 8.57.
        {"2", "4.76", "10", "8.57", {"KR857R1PENNA\r\n"}},
        {"2", "1.464", "0", "2.93", {"KR293R1PENNA\r\n"}},
        {"3", "4.0626", "0", "12.19", {"KR1219R1PENNA\r\n"}},
        {"-2", "1.464", "0", "-2.93", {"KR-293R1PENNA\r\n"}},
        // An amount apart from q x p (a total typed on a row with a discount).
        {"4", "7.5", "10", "30", {"KR3000R1PENNA\r\n"}},
        {"3", "2.5", "0", "9", {"KR900R1PENNA\r\n"}},
        // A quantity that is not whole never goes on a quantity line.
        {"2.4", "2.5", "0", "6", {"KR600R1PENNA\r\n"}},
        {"1,5", "2.5", "0", "3.75", {"KR375R1PENNA\r\n"}},
        {"0.5", "4.4", "0", "2.2", {"KR220R1PENNA\r\n"}},
        {"-1.5", "2.5", "0", "-3.75", {"KR-375R1PENNA\r\n"}},
        {"2.5", "4.0626", "0", "10.16", {"KR1016R1PENNA\r\n"}},
        {"0.25", "2.5", "0", "0.63", {"KR063R1PENNA\r\n"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(crvComandiCassa::Righe({Riga(c.quantita, c.prezzo, c.sconto1, "PENNA", "0",
                                               c.totale)}),
                  c.linee)
            << c.quantita << " x " << c.prezzo << " = " << c.totale;
}

TEST(crvComandiCassaTest, PrezzoNettoInCentesimi) {
    struct Caso {
        const char* prezzo;
        const char* sconto1;
        const char* sconto2;
        const char* totale;
        const char* inizio;
    } casi[] = {
        {"12.5", "10", "0", "11.25", "KR1125R1"},  {"12.5", "10", "50", "11.25", "KR1125R1"},
        {"0.5", "0", "0", "0.5", "KR050R1"},       {"0", "0", "0", "0", "KR000R1"},
        {"-12.5", "0", "0", "-12.5", "KR-1250R1"}, {"12,50", "", "", "12.5", "KR1250R1"},
    };
    for (const Caso& c : casi) {
        std::string linea = crvComandiCassa::RigaArticolo(crvNumeri::LeggiReale(c.prezzo),
                                                          crvNumeri::LeggiReale(c.sconto1), "X");
        EXPECT_EQ(linea.substr(0, std::string(c.inizio).size()), c.inizio) << c.prezzo;
        // sconto2 and sconto3 never change the price sent.
        EXPECT_EQ(crvComandiCassa::Righe(
                      {Riga("1", c.prezzo, c.sconto1, "X", c.sconto2, c.totale)}),
                  std::vector<std::string>{linea});
    }
}

TEST(crvComandiCassaTest, DescrizioneQuindiciCaratteriInAscii) {
    EXPECT_EQ(crvComandiCassa::RigaArticolo(2.5, 0, "PENNA A SFERA BLU"),
              std::string("KR250R1PENNA A SFERA B\r\n"));
    EXPECT_EQ(crvComandiCassa::RigaArticolo(1, 0, "ABC"), std::string("KR100R1ABC\r\n"));
    // Cut after 15 characters, then one byte each: the register reads 7-bit text.
    EXPECT_EQ(crvComandiCassa::RigaArticolo(1, 0, L"Caffè decaffeinàto forte"),
              std::string("KR100R1Caffe decaffein\r\n"));
    EXPECT_EQ(crvComandiCassa::Ascii(L"€ Città"), std::string("? Citta"));
}

TEST(crvComandiCassaTest, RigaAImportoTagliaEConverteLaDescrizione) {
    EXPECT_EQ(crvComandiCassa::RigaImporto(2.19, "Cavo elettrico rosso"),
              std::string("KR219R1Cavo elettrico \r\n"));
    EXPECT_EQ(crvComandiCassa::RigaImporto(-0.5, L"Caffè decaffeinàto forte"),
              std::string("KR-050R1Caffe decaffein\r\n"));
}

TEST(crvComandiCassaTest, DueRigheTreLinee) {
    std::vector<std::string> linee =
        crvComandiCassa::Righe({Riga("1", "1", "0", "A", "0", "1"), Riga("2", "3", "0", "B", "0", "6")});
    EXPECT_EQ(linee, (std::vector<std::string>{"KR100R1A\r\n", "KR2*\r\n", "KR300R1B\r\n"}));
}

// A register that took only the first lines of a receipt took the rows whose lines all
// went, and a quantity line taken without its item is told apart: it would multiply
// the next item charged.
TEST(crvComandiCassaTest, RighePreseDaLeLineeRicevute) {
    // One line, a quantity line and its item, one line at the amount (not whole), a
    // quantity line and its item.
    const std::vector<RigaScontrino> righe = {
        Riga("1", "1", "0", "A", "0", "1"), Riga("2", "3", "0", "B", "0", "6"),
        Riga("1.5", "1", "0", "C", "0", "1.5"), Riga("3", "2", "0", "D", "0", "6")};
    ASSERT_EQ(crvComandiCassa::Righe(righe).size(), 6u);
    const struct {
        size_t linee;
        size_t righe;
        bool sospesa;
    } casi[] = {{0, 0, false}, {1, 1, false}, {2, 1, true},  {3, 2, false},
                {4, 3, false}, {5, 3, true},  {6, 4, false}, {9, 4, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.linee);
        const crvComandiCassa::Avanzamento a = crvComandiCassa::RighePrese(righe, c.linee);
        EXPECT_EQ(a.righe, c.righe);
        EXPECT_EQ(a.quantitaSospesa, c.sospesa);
    }
    // A first row of quantity 1 sends no quantity line: nothing taken is nothing open.
    EXPECT_FALSE(crvComandiCassa::RighePrese({righe[0]}, 0).quantitaSospesa);
}
