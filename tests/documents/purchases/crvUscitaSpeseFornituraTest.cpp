// The shipping costs of a supply as an outgoing supplier document.
#include "documents/purchases/crvTestForniture.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvSecondoProgramma.h"
#include <wx/datetime.h>

namespace {
typedef crvPanelOperazioniForniture E;
}

class crvUscitaSpeseFornituraTest : public crvTestForniture {
protected:
    wxString Anno() const { return wxString::Format("%d", wxDateTime::Now().GetYear()); }
};

TEST_F(crvUscitaSpeseFornituraTest, CreaLUscitaConIlNumeroSeguente) {
    ASSERT_TRUE(Db().Esegui("INSERT INTO uscite(numero,anno) VALUES(7,?),(30,2000)",
                            {wxDateTime::Now().GetYear()}));
    E* e = NuovaFornitura();
    crvTest::Digita(e->m_testoNumero, "12");
    e->m_testoAnno->SetValue("2023");
    e->m_testoData->SetValue("15/03/2023");
    e->m_testoSpese->SetValue("10,5");
    ScegliFornitore(e, 0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Creata l'uscita 8/" + Anno());
    EXPECT_EQ(Valore("SELECT numero||'|'||anno||'|'||id_fornitore||'|'||data||'|'||totale_ie||'|'||"
                     "printf('%.3f',totale_ic)||'|'||printf('%.3f',importo_saldato)||'|'||"
                     "spese_spedizione||'|'||id_agente FROM uscite WHERE numero=8"),
              "8|" + Anno() + "|1|2023-03-15|10.5|12.810|12.810|0.0|-1");
    EXPECT_EQ(Valore("SELECT descrizione||'|'||quantita||'|'||prezzo_unitario||'|'||iva_perc FROM "
                     "righe_uscite WHERE id_uscita=(SELECT id FROM uscite WHERE numero=8)"),
              "Spese di spedizione fornitura 12/2023|1.0|10.5|22.0");
    EXPECT_EQ(Valore("SELECT modalita||'|'||printf('%.3f',importo)||'|'||data||'|'||data_saldo "
                     "FROM pagamenti_uscite WHERE id_uscita=(SELECT id FROM uscite WHERE "
                     "numero=8)"),
              "Addebito in fattura|12.810|2023-03-15|2023-03-15");
    // A second press makes the next one; nothing of the supply changed.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Creata l'uscita 9/" + Anno());
    EXPECT_EQ(e->m_testoNumero->GetValue(), "12");
    EXPECT_EQ(Conta("forniture"), 0);
}

// A cost typed with a third decimal: the outgoing document holds it to the cent, and
// its total is that cost and its VAT, each to the cent (2.51 + 0.55, not 2.505 x 1.22).
TEST_F(crvUscitaSpeseFornituraTest, LeSpeseEIlTotaleAlCentesimo) {
    E* e = NuovaFornitura();
    crvTest::Digita(e->m_testoNumero, "12");
    e->m_testoSpese->SetValue("2,505");
    ScegliFornitore(e, 0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    EXPECT_EQ(Valore("SELECT totale_ie||'|'||totale_ic||'|'||importo_saldato FROM uscite"),
              "2.51|3.06|3.06");
    EXPECT_EQ(Valore("SELECT prezzo_unitario FROM righe_uscite"), "2.51");
    EXPECT_EQ(Valore("SELECT importo||'|'||importo_saldato FROM pagamenti_uscite"), "3.06|3.06");
}

TEST_F(crvUscitaSpeseFornituraTest, SenzaFornitoreONumeroNonScriveNulla) {
    E* e = NuovaFornitura();
    e->m_testoSpese->SetValue("");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore fornitore");
    EXPECT_EQ(e->m_testoSpese->GetValue(), "0");
    EXPECT_EQ(Conta("uscite"), 0);
    // The supply's own number is never set to 0: the row names it as typed.
    ScegliFornitore(e, 0);
    e->m_testoData->SetValue("31/13/2026");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    EXPECT_EQ(e->m_testoNumero->GetValue(), "");
    EXPECT_EQ(Valore("SELECT numero||'|'||data||'|'||totale_ic FROM uscite"), "1||0.0");
    EXPECT_EQ(Valore("SELECT descrizione FROM righe_uscite"),
              "Spese di spedizione fornitura /" + Anno());
}

TEST_F(crvUscitaSpeseFornituraTest, UnGuastoNonLasciaMezzaUscita) {
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON pagamenti_uscite BEGIN "
                            "SELECT RAISE(ABORT, 'guasto'); END"));
    E* e = NuovaFornitura();
    crvTest::Digita(e->m_testoNumero, "3");
    ScegliFornitore(e, 0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio del pagamento uscita ("));
    EXPECT_EQ(Conta("uscite"), 0);
    EXPECT_EQ(Conta("righe_uscite"), 0);
}

// The supplier chosen in the supply is deleted by another program while the editor is
// open: the press finds it gone inside its write, says so with the box for a missing
// supplier and writes nothing, since a document of no supplier is in no list. The file
// is let go at once.
TEST_F(crvUscitaSpeseFornituraTest, UnFornitoreEliminatoDaUnAltroProgrammaNonScriveNulla) {
    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Avviato());
    E* e = NuovaFornitura();
    crvTest::Digita(e->m_testoNumero, "12");
    e->m_testoSpese->SetValue("10");
    ScegliFornitore(e, 0);
    const wxString fornitore = e->m_etichettaCodiceParte->GetLabel();
    ASSERT_NE(fornitore, "-1");
    ASSERT_TRUE(altro.Esegui("DELETE FROM fornitori WHERE id=" + fornitore.ToStdString() + ";"));
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore fornitore");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Bisogna selezionare il fornitore per poter proseguire");
    EXPECT_EQ(Conta("uscite"), 0);
    EXPECT_EQ(Conta("righe_uscite"), 0);
    EXPECT_EQ(Conta("pagamenti_uscite"), 0);
    EXPECT_TRUE(altro.Esegui("BEGIN IMMEDIATE; ROLLBACK;"));
    EXPECT_EQ(m_frame->PanelMostrato(), e);
}
