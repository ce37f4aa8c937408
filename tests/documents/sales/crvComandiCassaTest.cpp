#include "documents/sales/crvComandiCassa.h"
#include <gtest/gtest.h>

namespace {
RigaScontrino Riga(const wxString& quantita, const wxString& prezzo, const wxString& sconto1,
                   const wxString& descrizione, const wxString& sconto2 = "0",
                   const wxString& totale = "0") {
    RigaScontrino r;
    r.quantita = quantita;
    r.prezzo_unitario = prezzo;
    r.sconto1 = sconto1;
    r.sconto2 = sconto2;
    r.sconto3 = sconto2;
    r.descrizione = descrizione;
    r.totale = totale;
    return r;
}
} // namespace

TEST(crvComandiCassaTest, AperturaCinqueByte) {
    EXPECT_EQ(crvComandiCassa::Apertura(), std::string("KXCL\n"));
}

TEST(crvComandiCassaTest, RigheDiUnaRigaPerQuantita) {
    // The row's amount is given apart from q x p, to show which of the two is sent.
    struct Caso {
        const char* quantita;
        const char* totale;
        std::vector<std::string> linee;
    } casi[] = {
        {"1", "9", {"KR250R1PENNA\r\n"}},
        {"1.0", "9", {"KR250R1PENNA\r\n"}},
        {"3", "9", {"KR3*\r\n", "KR250R1PENNA\r\n"}},
        {"12", "9", {"KR12*\r\n", "KR250R1PENNA\r\n"}},
        {"", "9", {"KR0*\r\n", "KR250R1PENNA\r\n"}},
        {"-2", "9", {"KR-2*\r\n", "KR250R1PENNA\r\n"}},
        // A register line takes whole quantities only: the row goes as one line at
        // the amount the receipt holds for it.
        {"2.4", "6", {"KR600R1PENNA\r\n"}},
        {"1,5", "3.75", {"KR375R1PENNA\r\n"}},
        {"0.5", "1.2", {"KR120R1PENNA\r\n"}},
        {"-1.5", "-3.75", {"KR-375R1PENNA\r\n"}},
        {"0.25", "0.63", {"KR063R1PENNA\r\n"}},
        {"1.5", "3.7", {"KR370R1PENNA\r\n"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(crvComandiCassa::Righe({Riga(c.quantita, "2.5", "0", "PENNA", "0", c.totale)}),
                  c.linee)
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

TEST(crvComandiCassaTest, RigaAImportoTagliaEConverteLaDescrizione) {
    EXPECT_EQ(crvComandiCassa::RigaImporto("2.19", "Cavo elettrico rosso"),
              std::string("KR219R1Cavo elettrico \r\n"));
    EXPECT_EQ(crvComandiCassa::RigaImporto("-0.5", L"Caffè decaffeinàto forte"),
              std::string("KR-050R1Caffe decaffein\r\n"));
}

TEST(crvComandiCassaTest, DueRigheTreLinee) {
    std::vector<std::string> linee =
        crvComandiCassa::Righe({Riga("1", "1", "0", "A"), Riga("2", "3", "0", "B")});
    EXPECT_EQ(linee, (std::vector<std::string>{"KR100R1A\r\n", "KR2*\r\n", "KR300R1B\r\n"}));
}
