/*
 * Checks crvPortachiavi::Leggi against a live keyring, then with no service to reach. The first
 * test writes with the helper and reads with the program's code, so both must use the same
 * attributes. The second does its checks only in the child process the helper starts.
 */
#include "app/crvPortachiavi.h"
#include "app/crvPortachiaviProva.h"
#include <gtest/gtest.h>

TEST(crvPortachiaviTest, LeggeSoloIlSegretoDelProgrammaSottoLaSuaChiave) {
    crvPortachiaviProva& portachiavi = crvPortachiaviProva::Avvia();
    ASSERT_TRUE(portachiavi.IsPronto()) << portachiavi.Errore();
    // A two-byte UTF-8 letter and a space check that the secret comes back unchanged.
    ASSERT_TRUE(portachiavi.Memorizza("password_prova", "pa\xc3\xa8ss word"));
    ASSERT_TRUE(portachiavi.Memorizza("password_altrui", "di altri", "altroProgramma"));
    const struct {
        const char* chiave;
        crvPortachiavi::Esito esito;
        wxString segreto;
    } casi[] = {
        {"password_prova", crvPortachiavi::TROVATO, wxString::FromUTF8("pa\xc3\xa8ss word")},
        // Under another program's attributes, or under no key at all.
        {"password_altrui", crvPortachiavi::MANCANTE, ""},
        {"nessuna", crvPortachiavi::MANCANTE, ""},
    };
    for (const auto& c : casi) {
        // Filled beforehand, so the comparison shows that a failed lookup empties the string.
        wxString segreto = "resto";
        EXPECT_EQ(crvPortachiavi::Leggi(c.chiave, segreto), c.esito) << c.chiave;
        EXPECT_EQ(segreto, c.segreto) << c.chiave;
    }
    // The administrator replaces it, then removes it.
    ASSERT_TRUE(portachiavi.Memorizza("password_prova", "nuova"));
    wxString segreto;
    EXPECT_EQ(crvPortachiavi::Leggi("password_prova", segreto), crvPortachiavi::TROVATO);
    EXPECT_EQ(segreto, "nuova");
    ASSERT_TRUE(portachiavi.Cancella("password_prova"));
    EXPECT_EQ(crvPortachiavi::Leggi("password_prova", segreto), crvPortachiavi::MANCANTE);
    EXPECT_EQ(segreto, "");
}

TEST(crvPortachiaviTest, SenzaServizioNonRaggiungibile) {
    if (!crvPortachiaviProva::InProcessoSenzaPortachiavi())
        return;
    wxString segreto = "resto", dettaglio;
    EXPECT_EQ(crvPortachiavi::Leggi("password_ftp_sito", segreto, &dettaglio),
              crvPortachiavi::NON_RAGGIUNGIBILE);
    EXPECT_EQ(segreto, "");
    EXPECT_FALSE(dettaglio.empty());
}
