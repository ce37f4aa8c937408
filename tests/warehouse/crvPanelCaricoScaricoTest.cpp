/*
 * Drives the panel that loads and unloads stock through the main frame and checks what reaches the
 * magazzino table. The fixture stores one product with a stock of 10 and opens the product list;
 * the panel is then opened from row 0, or by product id, quantities are typed into its two fields,
 * and button 0 confirms or button 1 cancels. A confirmed movement is written and brings the list
 * back, while a failed write leaves the panel open. The resulting stock is read from the table,
 * not from the panel.
 */
#include "app/crvFramePrincipale.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelCaricoScarico.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvTestMagazzino.h"

namespace {
class crvPanelCaricoScaricoTest : public crvTestPanelMagazzino {
protected:
    void SetUp() override {
        crvTestPanelMagazzino::SetUp();
        long long f = Fornitore("Rossi srl");
        id = Prodotto({{"id_fornitore", f},
                       {"codice", "OL"},
                       {"descrizione", "Olio"},
                       {"quantita_posseduta", 10.0}});
        // Opened after the product is stored, so that the list already has it on row 0, the row
        // Apri() selects.
        lista = ApriLista();
    }
    // Selects the row before pressing the button, because the panel works on the selected product.
    // The list must be showing, so an earlier movement has to have closed its panel first. The
    // EXPECTs record a failure without stopping the test, and the pointer is returned even if it
    // is null.
    crvPanelCaricoScarico* Apri() {
        crvTest::SelezionaRiga(lista->Griglia(), 0);
        Premi(crvPanelMagazzino::ID_CARICO_SCARICO);
        crvPanelCaricoScarico* p = m_frame->m_panelCaricoScarico;
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(m_frame->PanelMostrato(), p);
        return p;
    }
    // Makes one whole movement on a newly opened panel; a side given as an empty string moves
    // nothing.
    void Movimento(const wxString& carico, const wxString& scarico) {
        crvPanelCaricoScarico* p = Apri();
        crvTest::Digita(p->CampoCarico(), carico);
        crvTest::Digita(p->CampoScarico(), scarico);
        Premi(0);
    }
    long long id = 0;
    crvPanelMagazzino* lista = nullptr;
};
} // namespace

TEST_F(crvPanelCaricoScaricoTest, LoadAndUnloadMoveTheStock) {
    crvPanelCaricoScarico* p = Apri();
    EXPECT_EQ(p->TestoQuantita(), "10.00");
    crvTest::Digita(p->CampoCarico(), "2.5");
    Premi(0);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 12.5);
    // Back on the list, reloaded.
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    // The cell holds the plain number, "12.5"; the two decimals the panel shows, as in "10.00",
    // are added when the value is drawn.
    EXPECT_EQ(lista->Griglia()->GetCellValue(0, 3), "12.5");

    // The stock may go below zero: 12.5 - 15 = -2.5. The next load starts from there: -2.5 +
    // 1234569.5 = 1234567.
    Movimento("", "15");
    EXPECT_EQ(Numero(id, "quantita_posseduta"), -2.5);
    Movimento("1234569.5", "");
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 1234567);

    // A comma that reaches the field reads as a decimal point.
    p = Apri();
    crvTest::Incolla(p->CampoCarico(), "2,5");
    Premi(0);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 1234569.5);
}

TEST_F(crvPanelCaricoScaricoTest, AMovementMadeMeanwhileIsKept) {
    // The panel is opened while the stock is still 10. The movement must start from the 6 in the
    // file when it is confirmed: 6 + 3 - 1 = 8, where the stock read at opening would give 12.
    crvPanelCaricoScarico* p = Apri();
    // Another workstation sells 4 while the panel is open.
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET quantita_posseduta = 6"));
    crvTest::Digita(p->CampoCarico(), "3");
    crvTest::Digita(p->CampoScarico(), "1");
    Premi(0);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 8);

    // A NULL stock counts as 0.
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET quantita_posseduta = NULL"));
    Movimento("2", "");
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 2);
}

// A stock an earlier version stored as typed, with its comma or its point, counts whole.
TEST_F(crvPanelCaricoScaricoTest, AStockStoredAsTextIsMovedWhole) {
    // Every case loads 1, so "5,5" and "5.5" both give 6.5, and "-0,25" gives 0.75. A conversion
    // that stopped at the comma would lose the fraction.
    const struct {
        const char* memorizzata;
        double dopo;
    } casi[] = {{"5,5", 6.5}, {"5.5", 6.5}, {"-0,25", 0.75}, {"", 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.memorizzata);
        ASSERT_TRUE(
            m_db->Esegui("UPDATE magazzino SET quantita_posseduta = ?", {wxString(c.memorizzata)}));
        Movimento("1", "");
        EXPECT_EQ(Numero(id, "quantita_posseduta"), c.dopo);
    }
}

// The current stock is drawn as the product list draws it, whatever form an older file
// left it in, and the movement is added to that same number.
TEST_F(crvPanelCaricoScaricoTest, TheCurrentStockShowsAsTheListDrawsIt) {
    // With both signs in the text the point groups thousands and the comma marks decimals:
    // "1.234,56" is 1234.56. The case of 3.3333333333333335 shows that the movement uses the
    // stored number, 10/3 + 1, and not the 3.33 on display.
    const struct {
        crvValore memorizzata;
        const char* mostrata;
        double dopo;
    } casi[] = {{"2,5", "2.50", 3.5},
                {"1.234,56", "1234.56", 1235.56},
                {"-1.000,00", "-1000.00", -999},
                {3.3333333333333335, "3.33", 10.0 / 3 + 1},
                {crvValore(), "", 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mostrata);
        ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET quantita_posseduta = ?", {c.memorizzata}));
        // The row was changed behind the list's back, so the list is reloaded before its cell is
        // compared with the panel.
        lista->Aggiorna();
        crvPanelCaricoScarico* p = Apri();
        EXPECT_EQ(p->TestoQuantita(), c.mostrata);
        EXPECT_EQ(crvDisegnoCellaNumerica::Testo(lista->Griglia()->GetCellValue(0, 3),
                                                 crvDisegnoCellaNumerica::QUANTITA),
                  c.mostrata);
        crvTest::Digita(p->CampoCarico(), "1");
        Premi(0);
        EXPECT_DOUBLE_EQ(Numero(id, "quantita_posseduta"), c.dopo);
    }
}

TEST_F(crvPanelCaricoScaricoTest, EmptyFieldsOnlyStampTheChangeAndCancelWritesNothing) {
    Movimento("", "");
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 10);
    EXPECT_FALSE(Campo(id, "ultima_modifica").empty());

    // Blanks the stamp left by the first movement, so that a write made by the cancelled one would
    // show.
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET ultima_modifica = ''"));
    crvPanelCaricoScarico* p = Apri();
    crvTest::Digita(p->CampoCarico(), "5");
    Premi(1);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 10);
    EXPECT_EQ(Campo(id, "ultima_modifica"), "");
}

TEST_F(crvPanelCaricoScaricoTest, AFailedWriteKeepsThePanelOpen) {
    crvPanelCaricoScarico* p = Apri();
    // The trigger makes the product's UPDATE fail with a known text, which the error box must
    // repeat after its own words.
    ASSERT_TRUE(m_db->EseguiScript("CREATE TRIGGER no_change BEFORE UPDATE ON magazzino "
                                   "BEGIN SELECT RAISE(ABORT, 'stock locked'); END;"));
    crvTest::Digita(p->CampoCarico(), "5");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(0);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la modifica del prodotto: stock locked");
    EXPECT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_EQ(p->CampoCarico()->GetValue(), "5");
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 10);
}

// Another program holding the file past the busy wait: the movement says so in words,
// as the document saves do, and keeps the panel open with what was typed.
TEST_F(crvPanelCaricoScaricoTest, AFileHeldByAnotherProgramIsSaidInWords) {
    crvPanelCaricoScarico* p = Apri();
    crvTest::Digita(p->CampoCarico(), "5");
    crvSecondoProgramma altro(m_db->Percorso());
    ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE magazzino SET id = id;"));
    // Shortens the wait for the lock held by the other program, so that the write gives up after
    // about 50 ms.
    sqlite3_busy_timeout(m_db->Handle(), 50);
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(0);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::FromUTF8("Errore durante la modifica del prodotto: il file è in uso da "
                                 "un altro programma; riprovare più tardi.\nNon è stato salvato "
                                 "nulla."));
    EXPECT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_EQ(p->CampoCarico()->GetValue(), "5");
    ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
    sqlite3_busy_timeout(m_db->Handle(), 2000);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 10);
    // The same panel is confirmed again with the 5 still typed in it: once the lock is gone, 10 +
    // 5 = 15.
    Premi(0);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 15);
}

TEST_F(crvPanelCaricoScaricoTest, AMissingProductKeepsThePlaceholders) {
    // Opened by an id that no product has, since the list offers no such row. Confirming changes
    // no product, reports nothing and returns to the list.
    m_frame->ApriPanelCaricoScaricoDaMagazzino(999);
    crvPanelCaricoScarico* p = m_frame->m_panelCaricoScarico;
    EXPECT_EQ(p->TestoQuantita(), "Quantita' vuota");
    crvTest::Digita(p->CampoCarico(), "5");
    Premi(0);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 10);
}
