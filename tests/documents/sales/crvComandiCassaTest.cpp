#include "documents/sales/crvComandiCassa.h"
#include <gtest/gtest.h>

namespace {
RigaScontrino Riga(const wxString& quantita, const wxString& prezzo, const wxString& sconto1,
                   const wxString& descrizione, const wxString& sconto2 = "0") {
    RigaScontrino r;
    r.quantita = quantita;
    r.prezzo_unitario = prezzo;
    r.sconto1 = sconto1;
    r.sconto2 = sconto2;
    r.sconto3 = sconto2;
    r.descrizione = descrizione;
    return r;
}
} // namespace

TEST(crvComandiCassaTest, AperturaCinqueByte) {
    EXPECT_EQ(crvComandiCassa::Apertura(), std::string("KXCL\n"));
}

TEST(crvComandiCassaTest, RigheDiUnaRigaPerQuantita) {
    struct Caso {
        const char* quantita;
        std::vector<std::string> linee;
    } casi[] = {
        {"1", {"KR250R1PENNA\r\n"}},
        {"1.0", {"KR250R1PENNA\r\n"}},
        {"3", {"KR3*\r\n", "KR250R1PENNA\r\n"}},
        {"12", {"KR12*\r\n", "KR250R1PENNA\r\n"}},
        {"2.4", {"KR2*\r\n", "KR250R1PENNA\r\n"}},
        {"", {"KR0*\r\n", "KR250R1PENNA\r\n"}},
        {"-2", {"KR-2*\r\n", "KR250R1PENNA\r\n"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(crvComandiCassa::Righe({Riga(c.quantita, "2.5", "0", "PENNA")}), c.linee)
            << c.quantita;
}

TEST(crvComandiCassaTest, PrezzoNettoInCentesimi) {
    struct Caso {
        const char* prezzo;
        const char* sconto1;
        const char* sconto2;
        const char* inizio;
    } casi[] = {
        {"12.5", "10", "0", "KR1125R1"},  {"12.5", "10", "50", "KR1125R1"},
        {"0.5", "0", "0", "KR050R1"},     {"0", "0", "0", "KR000R1"},
        {"-12.5", "0", "0", "KR-1250R1"}, {"12,50", "", "", "KR1250R1"},
    };
    for (const Caso& c : casi) {
        std::string linea = crvComandiCassa::RigaArticolo(c.prezzo, c.sconto1, "X");
        EXPECT_EQ(linea.substr(0, std::string(c.inizio).size()), c.inizio) << c.prezzo;
        // sconto2 and sconto3 never change the price sent.
        EXPECT_EQ(crvComandiCassa::Righe({Riga("1", c.prezzo, c.sconto1, "X", c.sconto2)})[0],
                  linea);
    }
}

TEST(crvComandiCassaTest, DescrizioneQuindiciCaratteriInAscii) {
    EXPECT_EQ(crvComandiCassa::RigaArticolo("2.5", "0", "PENNA A SFERA BLU"),
              std::string("KR250R1PENNA A SFERA B\r\n"));
    EXPECT_EQ(crvComandiCassa::RigaArticolo("1", "0", "ABC"), std::string("KR100R1ABC\r\n"));
    // Cut after 15 characters, then one byte each: the register reads 7-bit text.
    EXPECT_EQ(crvComandiCassa::RigaArticolo("1", "0", L"Caffè decaffeinàto forte"),
              std::string("KR100R1Caffe decaffein\r\n"));
    EXPECT_EQ(crvComandiCassa::Ascii(L"€ Città"), std::string("? Citta"));
}

TEST(crvComandiCassaTest, DueRigheTreLinee) {
    std::vector<std::string> linee =
        crvComandiCassa::Righe({Riga("1", "1", "0", "A"), Riga("2", "3", "0", "B")});
    EXPECT_EQ(linee, (std::vector<std::string>{"KR100R1A\r\n", "KR2*\r\n", "KR300R1B\r\n"}));
}
