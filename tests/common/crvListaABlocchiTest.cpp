// A list longer than one block of rows, driven through the quote list: the grid reads
// its rows as it shows them, and what the user sees and does stays the same.
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvTestPreventivi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvProcessoProva.h"
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <set>

namespace {
enum { ID_CLIENTE = 2, MODIFICA = 10, ELIMINA = 11, VISUALIZZA = 12 };
enum { C_NUMERO = 0, C_ID = 5 };
const int QUANTI = 1000;

// Runs the statements in another process, as a second workstation would.
void ScriviDaUnAltroProgramma(const wxString& file, const wxString& sql) {
    std::string uscita;
    ASSERT_EQ(crvProcessoProva::Esegui({"sqlite3", file.utf8_string(), sql.utf8_string()}, &uscita),
              0)
        << sql << "\n"
        << uscita;
}
} // namespace

class crvListaABlocchiTest : public crvTestPreventivi {
protected:
    void SetUp() override {
        crvTestPreventivi::SetUp();
        m_cliente = Cliente("Rossi");
        // Two quotes share each number, so only the id orders them; quote i totals i/2.
        ASSERT_TRUE(Db().Esegui(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO preventivi (numero, anno, id_cliente, data, totale_ic) "
            "SELECT (i + 1) / 2, 2024, ?, '2024-03-05', i * 0.5 FROM n",
            {QUANTI, m_cliente}));
    }
    crvPanelPreventivi* Lista() { return ListaPreventivi(); }
    vardoGrigliaSelezione* Griglia() { return Lista()->Griglia(); }
    crvTabellaQuery* Tabella() { return Lista()->Tabella(); }
    bool Abilitato(int id) { return Lista()->FindWindow(id)->IsEnabled(); }
    // Every row's id, as the grid reads them top to bottom.
    std::vector<wxString> Id() {
        std::vector<wxString> id;
        for (int r = 0; r < Griglia()->GetNumberRows(); ++r)
            id.push_back(Tabella()->Testo(r, C_ID));
        return id;
    }
    void VaiAllUltima() {
        Griglia()->MakeCellVisible(Griglia()->GetNumberRows() - 1, 0);
        Griglia()->Update();
        crvTest::SvuotaEventi();
    }
    long long m_cliente = 0;
};

TEST_F(crvListaABlocchiTest, OpensOnTheFirstBlockAndScrollsToTheLastRow) {
    ApriListaPreventivi();
    ASSERT_EQ(Griglia()->GetNumberRows(), QUANTI);
    // The total covers every row, read or not.
    EXPECT_EQ(Lista()->m_testoTotale->GetLabel(), "Totale    250250.00");
    EXPECT_LE(Tabella()->BlocchiLetti(), 1);
    EXPECT_EQ(Griglia()->GetCellValue(0, C_NUMERO), "500");
    EXPECT_EQ(Tabella()->Testo(0, C_ID), "1000");

    VaiAllUltima();
    const int ultima = QUANTI - 1;
    EXPECT_EQ(Griglia()->GetCellValue(ultima, C_NUMERO), "1");
    EXPECT_EQ(Tabella()->Testo(ultima, C_ID), "1");
    EXPECT_EQ(Griglia()->GetCellValue(ultima, 3), "05/03/2024");
    // The screens in between were never read.
    EXPECT_LE(Tabella()->BlocchiLetti(), 3);

    // Read top to bottom, each quote comes once, in the list's order.
    std::vector<wxString> id = Id();
    for (int r = 0; r < QUANTI; ++r)
        ASSERT_EQ(id[r], wxString::Format("%d", QUANTI - r)) << r;
}

TEST_F(crvListaABlocchiTest, TheRowSelectedInAnyBlockIsTheOneOpened) {
    ApriListaPreventivi();
    for (int riga : {0, 199, 200, 777, QUANTI - 1}) {
        crvTest::SelezionaRiga(Griglia(), riga);
        const wxString atteso = wxString::Format("%d", QUANTI - riga);
        EXPECT_EQ(Lista()->IdSelezionato(), atteso) << riga;
        Premi(Lista(), VISUALIZZA);
        ASSERT_TRUE(Preventivo()) << riga;
        EXPECT_EQ(Preventivo()->GetIdDocumento(), atteso) << riga;
        m_frame->ChiudiPanelOperazioniPreventiviDaPreventivi();
        crvTest::SvuotaEventi();
        ASSERT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(Lista()));
    }
}

TEST_F(crvListaABlocchiTest, FilterThatEmptiesTheListAndBack) {
    ApriListaPreventivi();
    VaiAllUltima();
    crvTest::Digita(Lista()->CampoFiltro(ID_CLIENTE), "Bianchi");
    EXPECT_EQ(Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(Lista()->m_testoTotale->GetLabel(), "Totale    0.00");
    for (int id : {MODIFICA, ELIMINA, VISUALIZZA})
        EXPECT_FALSE(Abilitato(id)) << id;
    EXPECT_EQ(Lista()->IdSelezionato(), "");
    Lista()->CampoFiltro(ID_CLIENTE)->SetValue("Ross");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Griglia()->GetNumberRows(), QUANTI);
    EXPECT_EQ(Lista()->m_testoTotale->GetLabel(), "Totale    250250.00");
    EXPECT_TRUE(Abilitato(MODIFICA));
    VaiAllUltima();
    EXPECT_EQ(Tabella()->Testo(QUANTI - 1, C_ID), "1");
}

// Another workstation adds and removes quotes while the list is being scrolled: the
// list reads itself again instead of showing rows of before and after the change.
TEST_F(crvListaABlocchiTest, AnotherProgramWritingBetweenBlocksReloadsTheList) {
    ApriListaPreventivi();
    EXPECT_EQ(Tabella()->Testo(0, C_ID), "1000");
    ScriviDaUnAltroProgramma(
        PercorsoDb(),
        wxString::Format("INSERT INTO preventivi (id, numero, anno, id_cliente, data, totale_ic) "
                         "VALUES (5000, 9000, 2025, %lld, '2025-01-02', 1000);"
                         "INSERT INTO preventivi (id, numero, anno, id_cliente, data, totale_ic) "
                         "VALUES (5001, 9001, 2025, %lld, '2025-01-03', 1000);"
                         "DELETE FROM preventivi WHERE id = 10;",
                         m_cliente, m_cliente));
    crvTest::SelezionaRiga(Griglia(), 700);
    VaiAllUltima();
    crvTest::SvuotaEventi();
    ASSERT_EQ(Griglia()->GetNumberRows(), QUANTI + 1);
    EXPECT_EQ(Lista()->m_testoTotale->GetLabel(), "Totale    252245.00");
    std::vector<wxString> id = Id();
    EXPECT_EQ(id.front(), "5001");
    EXPECT_EQ(id[1], "5000");
    EXPECT_EQ(id.back(), "1");
    std::set<wxString> diversi(id.begin(), id.end());
    EXPECT_EQ(diversi.size(), id.size());
    EXPECT_EQ(diversi.count("10"), 0u);
    // The cursor is still on a row, and that row is what the buttons act on.
    const int r = Lista()->RigaCorrente();
    ASSERT_GE(r, 0);
    EXPECT_EQ(Lista()->IdSelezionato(), id[r]);
}
