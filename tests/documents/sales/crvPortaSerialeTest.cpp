#include "documents/sales/crvPortaSeriale.h"
#include "documents/sales/crvTerminaleProva.h"
#include <gtest/gtest.h>

TEST(crvPortaSerialeTest, TestoImpostazioniEMessaggi) {
    struct Caso {
        int porta, baud;
        const char* modo;
        bool ok;
        const char* atteso; // the text, or the message
    } casi[] = {
        {2, 2400, "7E1", true, "baud=2400 data=7 parity=e stop=1 dtr=on rts=on"},
        {2, 2400, "7e1", true, "baud=2400 data=7 parity=e stop=1 dtr=on rts=on"},
        {0, 9600, "8n2", true, "baud=9600 data=8 parity=n stop=2 dtr=on rts=on"},
        {15, 110, "5O1", true, "baud=110 data=5 parity=o stop=1 dtr=on rts=on"},
        {16, 2400, "7E1", false, "illegal comport number"},
        {-1, 2401, "xx", false, "illegal comport number"},
        {2, 2401, "7E1", false, "invalid baudrate"},
        {2, 2400, "7E", false, "invalid mode \"7E\""},
        {2, 2400, "9E1", false, "invalid number of data-bits '9'"},
        {2, 2400, "7X1", false, "invalid parity 'X'"},
        {2, 2400, "7E3", false, "invalid number of stop bits '3'"},
    };
    for (const Caso& c : casi) {
        std::string testo, errore;
        EXPECT_EQ(crvPortaSeriale::TestoImpostazioni(c.porta, c.baud, c.modo, testo, errore), c.ok)
            << c.atteso;
        EXPECT_EQ(c.ok ? testo : errore, c.atteso);
    }
}

TEST(crvPortaSerialeTest, DispositivoMancanteNonApre) {
    crvPortaSeriale::ImpostaDispositivo(3, "/nonexistent/ttyS3");
    EXPECT_EQ(crvPortaSeriale::ApriPortaSeriale(3, 2400, "7E1"), 1);
    EXPECT_FALSE(crvPortaSeriale::IsAperta(3));
    // Writing to a port that is not open sends nothing and does not fail.
    EXPECT_EQ(crvPortaSeriale::ScriviByteSeriale(3, 'A'), 0);
    EXPECT_EQ(
        crvPortaSeriale::ScriviBufferSeriale(3, reinterpret_cast<const unsigned char*>("A"), 1),
        -1);
    EXPECT_EQ(crvPortaSeriale::ChiudiPortaSeriale(3), 0);
    crvPortaSeriale::ImpostaDispositivo(3, "");
    EXPECT_EQ(crvPortaSeriale::Dispositivo(3), "/dev/ttyS3");
}

TEST(crvPortaSerialeTest, ByteSulTerminaleEdUsoEsclusivo) {
    crvTerminaleProva linea;
    ASSERT_TRUE(linea.IsPronto());
    crvPortaSeriale::ImpostaDispositivo(2, linea.Percorso());
    ASSERT_EQ(crvPortaSeriale::ApriPortaSeriale(2, 2400, "7E1"), 0);
    EXPECT_TRUE(crvPortaSeriale::IsAperta(2));
    // The device is held: a second open fails, from this slot or another one.
    EXPECT_EQ(crvPortaSeriale::ApriPortaSeriale(2, 2400, "7E1"), 1);
    crvPortaSeriale::ImpostaDispositivo(4, linea.Percorso());
    EXPECT_EQ(crvPortaSeriale::ApriPortaSeriale(4, 2400, "7E1"), 1);
    crvPortaSeriale::ScriviStringaSeriale(2, "");
    crvPortaSeriale::ScriviStringaSeriale(2, "KXCL\n");
    crvPortaSeriale::ScriviStringaSeriale(2, "\xC3\xA0\r\n");
    crvPortaSeriale::ChiudiPortaSeriale(2);
    EXPECT_FALSE(crvPortaSeriale::IsAperta(2));
    // Bytes go out as they are: no line-end translation.
    EXPECT_EQ(linea.Leggi(), std::string("KXCL\n\xC3\xA0\r\n"));
    // Closed, the device can be opened again.
    ASSERT_EQ(crvPortaSeriale::ApriPortaSeriale(2, 9600, "8N1"), 0);
    crvPortaSeriale::ChiudiPortaSeriale(2);
    crvPortaSeriale::ImpostaDispositivo(2, "");
    crvPortaSeriale::ImpostaDispositivo(4, "");
}
