/*
 * Checks the agent editor in its new, modify and view modes. It is opened from the agent list,
 * filled in by control id and closed with OK or Annulla, after which the shown panel, the frame's
 * changed flag and the stored row are compared. A successful OK returns to the list and clears the
 * flag; a refused one leaves the editor open with its contents. Queries that read the saved agents
 * skip the row the table starts with by asking for id>0.
 */
#include "registries/crvPanelOperazioniAgenti.h"
#include "common/crvModi.h"
#include "registries/crvPanelAgenti.h"
#include "registries/crvTestAgenti.h"
#include "support/crvTestDialoghi.h"
#include <wx/textctrl.h>

namespace {
// Fields and buttons share one numbering, and the gaps belong to controls these tests do not use,
// so the values are written out.
enum {
    CODICE = 0,
    RAGIONE = 1,
    CITTA = 3,
    CATEGORIA = 12,
    PERCENTUALE = 13,
    ZONA = 14,
    OK = 15,
    ANNULLA = 16,
};
} // namespace

class crvPanelOperazioniAgentiTest : public crvTestAgenti {
protected:
    // The list is opened first because the editor returns to it when it closes. For a new agent
    // the tests pass -1 as the id.
    crvPanelOperazioniAgenti* Apri(int modo, long id) {
        m_frame->ApriPanelAgentiDaPrincipale();
        m_frame->ApriPanelOperazioniAgentiDaAgenti(modo, id);
        return m_frame->m_panelOperazioniAgenti;
    }
    // Closing finishes only when the pending events have run, so the shown panel can be checked
    // after this returns.
    void Conferma(wxWindow* editor) {
        Premi(editor, OK);
        crvTest::SvuotaEventi();
    }
};

TEST_F(crvPanelOperazioniAgentiTest, ANewAgentGetsTheCodeAboveTheHighest) {
    EXPECT_EQ(Campo(Apri(MODO_NUOVO, -1), CODICE)->GetValue(), "1");
    EXPECT_EQ(m_frame->m_panelOperazioniAgenti->Titolo(), "Nuovo agente");
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(m_frame->m_panelOperazioniAgenti, ANNULLA);
    crvTest::SvuotaEventi();
    for (long id : {2, 3, 7})
        InserisciAgente(id, "a");
    // One above the highest of 2, 3 and 7 is 8; the free codes 1 and 4 are not reused.
    EXPECT_EQ(Campo(Apri(MODO_NUOVO, -1), CODICE)->GetValue(), "8");
}

TEST_F(crvPanelOperazioniAgentiTest, SavingANewAgentStoresWhatWasTyped) {
    wxWindow* e = Apri(MODO_NUOVO, -1);
    // Quotes and SQL in the name must come back as plain text, character for character.
    Scrivi(e, RAGIONE, "L'Aquila Srl'); DROP TABLE agenti; --");
    Scrivi(e, CITTA, L"Forlì");
    Scrivi(e, ZONA, "Nord");
    // A percentage pasted with a comma.
    Incolla(Campo(e, PERCENTUALE), "12,5");
    Conferma(e);
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_EQ(Righe("SELECT id,ragione_sociale,citta,percentuale,zona_assegnata,"
                    "campo_aggiuntivo_testo1 FROM agenti WHERE id>0"),
              std::vector<wxString>{
                  wxString(L"1|L'Aquila Srl'); DROP TABLE agenti; --|Forlì|12.5|Nord|")});
    EXPECT_FALSE(m_frame->m_modificato);
    // The list shows it at once.
    EXPECT_EQ(m_frame->m_panelAgenti->TestoCorrente(1), "L'Aquila Srl'); DROP TABLE agenti; --");
}

TEST_F(crvPanelOperazioniAgentiTest, AnEmptyPercentageIsStoredAsZeroAndAnEmptyCodeLetsTheFilePick) {
    wxWindow* e = Apri(MODO_NUOVO, -1);
    // The editor proposes a code, so it has to be emptied by hand; the row must then still get id
    // 1.
    Scrivi(e, CODICE, "");
    Scrivi(e, RAGIONE, "Senza codice");
    Conferma(e);
    EXPECT_EQ(Righe("SELECT id,percentuale FROM agenti WHERE id>0"),
              std::vector<wxString>{"1|0.0"});
}

TEST_F(crvPanelOperazioniAgentiTest, ChangingTheCodeMovesTheAgentsInvoicesAlong) {
    InserisciAgente(5, "Rossi", 10);
    InserisciAgente(6, "Bruni", 10);
    InserisciCliente(1, "Cliente");
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 100);
    // A column this test never types into, set so that its loss during the change of code would be
    // noticed.
    ASSERT_TRUE(Db().Esegui("UPDATE agenti SET campo_aggiuntivo_testo2='note' WHERE id=5"));

    wxWindow* e = Apri(MODO_MODIFICA, 5);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Campo(e, PERCENTUALE)->GetValue(), "10");
    // A code already in use: the box, and the editor keeps what was typed.
    Scrivi(e, CODICE, "6");
    Scrivi(e, CATEGORIA, "A");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Conferma(e);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante la modifica dell'agente: "));
    // The rest of the test goes on typing in this editor, so it must still be the one shown.
    ASSERT_EQ(m_frame->PanelMostrato(), e);
    EXPECT_EQ(Campo(e, CATEGORIA)->GetValue(), "A");
    EXPECT_TRUE(m_frame->m_modificato);

    Scrivi(e, CODICE, "9");
    Conferma(e);
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    // Asking for both codes and getting one row shows that agent 5 was moved to 9, not copied.
    EXPECT_EQ(Righe("SELECT id,categoria,campo_aggiuntivo_testo2 FROM agenti WHERE id IN (5,9)"),
              std::vector<wxString>{"9|A|note"});
    EXPECT_EQ(Intero("SELECT id_agente FROM fatture WHERE id=1"), 9);
}

// The percentage an older file left is drawn as the number it is, and an agent saved
// with only another field changed keeps it to its last digit.
TEST_F(crvPanelOperazioniAgentiTest, TheStoredPercentageShowsAsANumberAndStaysWhole) {
    // The stored value, the text the field shows, and the value after saving. The field shows up
    // to 15 significant digits, so 0.30000000000000004 appears as 0.3 and must still be saved
    // whole. A text such as "1.234,56" is saved as the number 1234.56, and NULL as 0.
    const struct {
        crvValore memorizzata;
        const char* mostrata;
        const char* dopo;
    } casi[] = {{"12,5", "12.5", "12.5"},
                {"1.234,56", "1234.56", "1234.56"},
                {3.3333333333333335, "3.33333333333333", "3.3333333333333335"},
                {0.30000000000000004, "0.3", "0.30000000000000004"},
                {crvValore(), "", "0.0"}};
    InserisciAgente(5, "Rossi", 10);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mostrata);
        ASSERT_TRUE(Db().Esegui("UPDATE agenti SET percentuale=? WHERE id=5", {c.memorizzata}));
        wxWindow* e = Apri(MODO_MODIFICA, 5);
        EXPECT_EQ(Campo(e, PERCENTUALE)->GetValue(), c.mostrata);
        // Only the city changes. Were the percentage taken back from its field, 3.3333333333333335
        // would be stored as 3.33333333333333.
        Scrivi(e, CITTA, "Forli'");
        Conferma(e);
        ASSERT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
        EXPECT_EQ(Righe("SELECT percentuale FROM agenti WHERE id=5"),
                  std::vector<wxString>{c.dopo});
    }
    // Typed over, the field's text is what is stored.
    ASSERT_TRUE(Db().Esegui("UPDATE agenti SET percentuale=3.3333333333333335 WHERE id=5"));
    wxWindow* e = Apri(MODO_MODIFICA, 5);
    Scrivi(e, PERCENTUALE, "3,5");
    Conferma(e);
    EXPECT_EQ(Righe("SELECT percentuale FROM agenti WHERE id=5"), std::vector<wxString>{"3.5"});
}

TEST_F(crvPanelOperazioniAgentiTest, LeavingAsksOnlyAfterChanges) {
    wxWindow* e = Apri(MODO_NUOVO, -1);
    // A new agent counts as changed even before typing.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, ANNULLA);
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    ASSERT_EQ(m_frame->PanelMostrato(), e);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ANNULLA);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_FALSE(m_frame->m_modificato);
    // Nothing was saved: the one row counted is the one the table starts with.
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM agenti"), 1);
}

TEST_F(crvPanelOperazioniAgentiTest, ViewingChangesNothing) {
    InserisciAgente(4, "Gialli", 3);
    wxWindow* e = Apri(MODO_VISUALIZZA, 4);
    EXPECT_EQ(m_frame->m_panelOperazioniAgenti->Titolo(), "Visualizza agente");
    EXPECT_EQ(Campo(e, RAGIONE)->GetValue(), "Gialli");
    // Read-only but not disabled, so the text can still be selected and copied.
    EXPECT_FALSE(Campo(e, RAGIONE)->IsEditable());
    EXPECT_TRUE(Campo(e, RAGIONE)->IsEnabled());
    // Annulla needs no question, OK writes nothing.
    Premi(e, ANNULLA);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    e = Apri(MODO_VISUALIZZA, 4);
    // The row is changed behind the open editor, which still holds "Gialli". If OK wrote anything,
    // the old name would replace "Altro".
    ASSERT_TRUE(Db().Esegui("UPDATE agenti SET ragione_sociale='Altro' WHERE id=4"));
    Conferma(e);
    EXPECT_EQ(Testo("SELECT ragione_sociale FROM agenti WHERE id=4"), "Altro");
}
