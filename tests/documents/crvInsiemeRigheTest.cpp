/*
 * Checks that removing a row from the set moves it to a separate list of removed rows, that stored
 * rows are copies independent of the caller's, and that an edit changes a row's state only where
 * it should.
 */
#include "documents/crvInsiemeRighe.h"
#include "documents/crvRigaDocumento.h"
#include <gtest/gtest.h>

namespace {
crvRigaDocumento Riga(const char* codice, int stato) {
    crvRigaDocumento r;
    r.codice = codice;
    r.stato = stato;
    return r;
}
} // namespace

TEST(crvInsiemeRighe, EliminaSpostaConIlSuoStato) {
    crvInsiemeRighe<crvRigaDocumento> s;
    s.Add(Riga("A", RIGA_INVARIATA));
    s.Add(Riga("B", RIGA_MODIFICATA));
    s.Add(Riga("C", RIGA_NUOVA));
    s.Add(Riga("D", RIGA_INVARIATA));

    EXPECT_TRUE(s.Elimina(1));
    ASSERT_EQ(s.GetCount(), 3u);
    EXPECT_EQ(s[1].codice, "C"); // later rows move down in step with the grid
    EXPECT_EQ(s[2].codice, "D");
    // B was RIGA_MODIFICATA when it left index 1, and it must reach the removed list with that
    // state intact.
    ASSERT_EQ(s.Eliminate().size(), 1u);
    EXPECT_EQ(s.Eliminate()[0].stato, RIGA_MODIFICATA);

    EXPECT_FALSE(s.Elimina(3)); // index equal to the count: nothing happens
    EXPECT_FALSE(s.Elimina(-1));
    EXPECT_EQ(s.GetCount(), 3u);
    EXPECT_EQ(s.Eliminate().size(), 1u);
}

TEST(crvInsiemeRighe, CopieIndipendentiESostituzioneCompleta) {
    crvInsiemeRighe<crvRigaDocumento> s;
    crvRigaDocumento r = Riga("A", RIGA_INVARIATA);
    r.id = "7";
    s.Add(r);
    // Changing the caller's row after Add must not reach the stored one.
    r.codice = "cambiato";
    EXPECT_EQ(s[0].codice, "A");

    crvRigaDocumento nuova = Riga("X", RIGA_MODIFICATA);
    nuova.id = "9";
    s.Sostituisci(0, nuova);
    EXPECT_EQ(s[0].codice, "X");
    EXPECT_EQ(s[0].id, "9");
    EXPECT_EQ(s[0].stato, RIGA_MODIFICATA);

    EXPECT_EQ(crvStatoRiga::DopoModifica(RIGA_INVARIATA), RIGA_MODIFICATA);
    EXPECT_EQ(crvStatoRiga::DopoModifica(RIGA_MODIFICATA), RIGA_MODIFICATA);
    // Of the three states, only RIGA_INVARIATA changes on an edit; a new row stays new.
    EXPECT_EQ(crvStatoRiga::DopoModifica(RIGA_NUOVA), RIGA_NUOVA);
}
