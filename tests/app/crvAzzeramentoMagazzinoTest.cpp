/*
 * Runs the main window's command that resets stock quantities and checks both the boxes it shows
 * and the rows it leaves. The fixture seeds three products, queues the answers, fires the handler
 * and flattens the table into one string, so comparing two strings covers all four columns at
 * once. Answers have to be queued before the handler runs, because the boxes are answered while it
 * is still executing.
 */
#include "app/crvTestFrame.h"
#include "support/crvTestDialoghi.h"

namespace {
class crvAzzeramentoMagazzinoTest : public crvTestFrame {
protected:
    // The three rows cover a positive, a missing and a negative quantity, so the reset is tried on
    // each kind of starting value.
    void Prodotti() {
        ASSERT_TRUE(frame->m_db->EseguiScript(
            "INSERT INTO magazzino(codice,quantita_posseduta,quantita_minima,ultima_modifica) "
            "VALUES('A',12.5,3,'2020-01-02 10:00:00'),('B',NULL,NULL,NULL),"
            "('C',-4,1,'2021-05-06 11:00:00');"));
    }
    // codice:quantita:minima:modifica of every product
    wxString Stato() {
        wxString s;
        frame->m_db->Esegui("SELECT codice,quantita_posseduta,quantita_minima,ultima_modifica "
                            "FROM magazzino ORDER BY id",
                            {}, [&](const crvRigaDb& r) {
                                // NULL is written as "-", which keeps it distinct from zero:
                                // product B starts as "B:-:-:-;" and a reset must turn only its
                                // second field into 0.0.
                                for (int i = 0; i < 4; ++i)
                                    s << (r.IsNull(i) ? "-" : r.TestoEsatto(i))
                                      << (i < 3 ? ":" : ";");
                                return true;
                            });
        return s;
    }
    void Azzera(int risposta) {
        crvTestDialoghi::Get().Rispondi(risposta);
        // Only a Yes leads to a second box, the one with the outcome, so a No gets a single
        // answer.
        if (risposta == wxID_YES)
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxCommandEvent ev(wxEVT_MENU, 5);
        frame->AzzeraQuantitaMagazzino(ev);
        // Index 0 is the question even after a Yes, when the outcome box has been added behind it.
        const crvBoxMostrato& domanda = crvTestDialoghi::Get().Mostrati()[0];
        EXPECT_EQ(domanda.testo,
                  "Sei sicuro di voler azzerare tutte le quantita' dei prodotti in magazzino?");
        EXPECT_EQ(domanda.titolo, "Richiesta conferma");
        EXPECT_TRUE(domanda.stile & wxYES_NO);
        EXPECT_TRUE(domanda.icona.IsOk());
    }
};
} // namespace

TEST_F(crvAzzeramentoMagazzinoTest, NoLeavesEverythingAsItWas) {
    Prodotti();
    const wxString prima = Stato();
    Azzera(wxID_NO);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(Stato(), prima);
}

TEST_F(crvAzzeramentoMagazzinoTest, YesSetsEveryQuantityToZeroAndNothingElse) {
    Prodotti();
    Azzera(wxID_YES);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Azzeramento terminato correttamente");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().stile & (wxOK | wxCENTRE | wxYES_NO),
              wxOK | wxCENTRE);
    // B's NULL quantity becomes 0.0 while its NULL minimum and date stay "-", and the dates of A
    // and C are not refreshed by the reset.
    EXPECT_EQ(
        Stato().utf8_str(),
        std::string("A:0.0:3.0:2020-01-02 10:00:00;B:0.0:-:-;C:0.0:1.0:2021-05-06 11:00:00;"));
}

TEST_F(crvAzzeramentoMagazzinoTest, AnEmptyWarehouseIsFine) {
    Azzera(wxID_YES);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Azzeramento terminato correttamente");
}

TEST_F(crvAzzeramentoMagazzinoTest, AFailureChangesNoQuantity) {
    Prodotti();
    // the failure comes on the last row, after the others were already updated
    ASSERT_TRUE(frame->m_db->EseguiScript(
        "CREATE TRIGGER guasto BEFORE UPDATE ON magazzino WHEN OLD.codice='C' "
        "BEGIN SELECT RAISE(ABORT, 'bloccato'); END;"));
    const wxString prima = Stato();
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxCommandEvent ev(wxEVT_MENU, 5);
    frame->AzzeraQuantitaMagazzino(ev);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'azzeramento delle quantita': bloccato");
    // An OK box with the error icon, not the warning of the other database boxes.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().stile & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK),
              wxOK | wxICON_ERROR);
    // A is back to 12.5 and B to NULL, although both rows came before the one that failed.
    EXPECT_EQ(Stato(), prima);
    // Depth zero means the failed command left no transaction open on the connection, which would
    // otherwise swallow later writes.
    EXPECT_EQ(frame->m_db->ProfonditaTransazione(), 0);
}
