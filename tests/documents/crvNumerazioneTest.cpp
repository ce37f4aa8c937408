/*
 * Checks that the proposed number is the highest of its year plus one, that a number is taken only
 * within its own year, and that a failed query is reported as a failure.
 */
#include "documents/crvNumerazione.h"
#include "documents/crvTestDocumenti.h"

class crvNumerazioneTest : public crvTestDocumenti {
protected:
    void Fattura(long numero, long anno) {
        // A failed ASSERT_TRUE here ends only this helper; the calling test runs on.
        ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(numero,anno) VALUES(?,?)", {numero, anno}));
    }
};

TEST_F(crvNumerazioneTest, ProponeIlSuccessivoDellAnno) {
    crvNumerazione n("fatture");
    long numero = 0;
    ASSERT_TRUE(n.Proponi(Db(), 2024, numero));
    EXPECT_EQ(numero, 1); // a year without invoices
    Fattura(41, 2024);
    Fattura(7, 2024);
    Fattura(90, 2023);
    // 2024 holds 41 and 7, so the proposal is 41 + 1; the 90 belongs to 2023.
    ASSERT_TRUE(n.Proponi(Db(), 2024, numero));
    EXPECT_EQ(numero, 42);
    ASSERT_TRUE(n.Proponi(Db(), 2023, numero));
    EXPECT_EQ(numero, 91);
}

TEST_F(crvNumerazioneTest, NumeroUsatoSoloNelSuoAnno) {
    crvNumerazione n("fatture");
    Fattura(5, 2024);
    bool usato = false;
    ASSERT_TRUE(n.IsUsato(Db(), 5, 2024, usato));
    EXPECT_TRUE(usato);
    ASSERT_TRUE(n.IsUsato(Db(), 5, 2025, usato));
    EXPECT_FALSE(usato);
    ASSERT_TRUE(n.IsUsato(Db(), 6, 2024, usato));
    EXPECT_FALSE(usato);
}

TEST_F(crvNumerazioneTest, UnaQueryFallitaNonEUnNumeroLibero) {
    crvNumerazione n("tabella_inesistente");
    bool usato = false;
    long numero = 77;
    EXPECT_FALSE(n.IsUsato(Db(), 1, 2024, usato));
    EXPECT_FALSE(n.Proponi(Db(), 2024, numero));
    // The failed Proponi leaves the caller's number untouched.
    EXPECT_EQ(numero, 77);
}
