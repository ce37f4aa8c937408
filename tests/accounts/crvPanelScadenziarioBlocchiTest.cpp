// A payment schedule longer than one block of rows, through the real panel: the grid
// reads its rows as it shows them, and what the user sees and does stays the same.
#include "accounts/crvPanelScadenziario.h"
#include "accounts/crvPrintoutScadenziario.h"
#include "accounts/crvQueryScadenziario.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvModi.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestStampa.h"
#include <wx/textctrl.h>

namespace {
using P = crvPanelScadenziario;
// Three blocks: 200, 200 and 50 rows.
const int QUANTE = 450;
} // namespace

class crvPanelScadenziarioBlocchiTest : public crvTestAnagrafiche {
protected:
    void SetUp() override {
        crvTestAnagrafiche::SetUp();
        InserisciCliente(1, "Rossi");
        ASSERT_TRUE(Db().Esegui("INSERT INTO fatture (id, numero, anno, id_cliente) "
                                "VALUES (1, 7, 2015, 1)"));
        // Instalment i is due on day (i - 1) / 3 from the first of January, three a day,
        // so within a day only the order they were written in orders them; it is "R<i>"
        // for i, settled by 0.50 when i is odd. A settled one is not listed.
        ASSERT_TRUE(Db().Esegui(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO pagamenti_fatture (id, id_fattura, data, modalita, importo, "
            "importo_saldato, data_saldo) SELECT NULL, 1, date('2015-01-01', '+' || ((i - 1) / 3) "
            "|| ' days'), 'R' || i, i, (i % 2) * 0.5, '' FROM n",
            {QUANTE}))
            << Db().UltimoErrore();
        ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_fatture (id, id_fattura, data, modalita, "
                                "importo, importo_saldato, data_saldo) VALUES (NULL, 1, "
                                "'2015-01-01', 'saldata', 1000, 1000, '2015-01-02')"));
        m_frame->ApriPanelScadenziarioDaFatture();
        ASSERT_TRUE(Scadenziario());
    }
    P* Scadenziario() { return m_frame->m_panelScadenziario; }
    vardoGrigliaSelezione* Griglia() { return Scadenziario()->Griglia(); }
    crvTabellaQuery* Tabella() { return dynamic_cast<crvTabellaQuery*>(Griglia()->GetTable()); }
    std::vector<wxString> Totali() {
        return {Scadenziario()->GetTotale(), Scadenziario()->GetSaldato(),
                Scadenziario()->GetDaSaldare()};
    }
    // The terms of every row, top to bottom.
    std::vector<wxString> Modalita() {
        std::vector<wxString> v;
        for (int r = 0; r < Griglia()->GetNumberRows(); ++r)
            v.push_back(Griglia()->GetCellValue(r, P::COL_MODALITA));
        return v;
    }
    static std::vector<wxString> Da(int primo, int ultimo) {
        std::vector<wxString> v;
        for (int i = primo; i <= ultimo; ++i)
            v.push_back(wxString::Format("R%d", i));
        return v;
    }
    void VaiAllUltima() {
        Griglia()->MakeCellVisible(Griglia()->GetNumberRows() - 1, 0);
        Griglia()->Update();
        crvTest::SvuotaEventi();
    }
    static std::vector<wxString> Attesi(const char* totale, const char* saldato,
                                        const char* resto) {
        return {wxString("Totale    ") + totale, wxString("Saldato    ") + saldato,
                wxString("Da saldare    ") + resto};
    }
};

TEST_F(crvPanelScadenziarioBlocchiTest, OpensOnOneBlockScrollsToTheEndAndTotalsEveryRow) {
    ASSERT_TRUE(Tabella());
    ASSERT_EQ(Griglia()->GetNumberRows(), QUANTE);
    // Every row counts in the totals, read or not.
    EXPECT_EQ(Totali(), Attesi("101475.00", "112.50", "101362.50"));
    EXPECT_LE(Tabella()->BlocchiLetti(), 1);
    const wxString prima[] = {"01/01/2015", "Rossi", "7", "2015", "R1", "1.0", "0.5"};
    for (int c = 0; c < P::COLONNE; ++c)
        EXPECT_EQ(Griglia()->GetCellValue(0, c), prima[c]) << c;

    VaiAllUltima();
    const int ultima = QUANTE - 1;
    // Day 149: the 30th of May.
    const wxString ultimaRiga[] = {"30/05/2015", "Rossi", "7", "2015", "R450", "450.0", "0.0"};
    for (int c = 0; c < P::COLONNE; ++c)
        EXPECT_EQ(Griglia()->GetCellValue(ultima, c), ultimaRiga[c]) << c;
    // The screens in between were not read.
    EXPECT_LE(Tabella()->BlocchiLetti(), 3);

    // Read top to bottom, each instalment comes once, by due date, then as written.
    EXPECT_EQ(Modalita(), Da(1, QUANTE));
    EXPECT_EQ(Griglia()->GetCellValue(200, P::COL_DATA), "08/03/2015");
    EXPECT_EQ(Totali(), Attesi("101475.00", "112.50", "101362.50"));
}

TEST_F(crvPanelScadenziarioBlocchiTest, SelectionAndDoubleClickInAnyBlock) {
    const size_t boxPrima = crvTestDialoghi::Get().Numero();
    for (int riga : {0, 199, 200, 401, QUANTE - 1}) {
        crvTest::SelezionaRiga(Griglia(), riga);
        EXPECT_EQ(Griglia()->GetGridCursorRow(), riga);
        EXPECT_EQ(Griglia()->GetGridCursorCol(), 0);
        EXPECT_TRUE(Griglia()->IsInSelection(riga, P::COL_MODALITA)) << riga;
        EXPECT_EQ(Griglia()->GetCellValue(Griglia()->GetGridCursorRow(), P::COL_MODALITA),
                  wxString::Format("R%d", riga + 1));
        // A read-only screen: a double click opens nothing and changes nothing.
        crvTest::DoppioClickCella(Griglia(), riga, P::COL_IMPORTO);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(Scadenziario()));
        EXPECT_FALSE(Griglia()->IsCellEditControlShown());
        EXPECT_EQ(Griglia()->GetCellValue(riga, P::COL_IMPORTO),
                  wxString::Format("%d.0", riga + 1));
    }
    // Down from the last row of a block goes on to the first of the next.
    crvTest::SelezionaRiga(Griglia(), 399);
    crvTest::PremiTasto(Griglia(), WXK_DOWN);
    EXPECT_EQ(Griglia()->GetGridCursorRow(), 400);
    EXPECT_TRUE(Griglia()->IsInSelection(400, 0));
    EXPECT_FALSE(Griglia()->IsInSelection(399, 0));
    EXPECT_EQ(Griglia()->GetCellValue(400, P::COL_MODALITA), "R401");
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), boxPrima);
    EXPECT_EQ(Griglia()->GetNumberRows(), QUANTE);
}

TEST_F(crvPanelScadenziarioBlocchiTest, FiltersThatNarrowAndEmptyItAndBack) {
    VaiAllUltima();
    // From the 1st of March (day 59): instalments 178 to 450.
    crvTest::Digita(Scadenziario()->DataInizio(), "01/03/2015");
    ASSERT_EQ(Griglia()->GetNumberRows(), QUANTE - 177);
    EXPECT_EQ(Totali(), Attesi("85722.00", "68.00", "85654.00"));
    VaiAllUltima();
    EXPECT_EQ(Modalita(), Da(178, QUANTE));

    crvTest::Digita(Scadenziario()->Nome(), "Bianchi");
    EXPECT_EQ(Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(Totali(), Attesi("0.00", "0.00", "0.00"));
    // Pressed on the empty schedule, the keys move nothing.
    crvTest::PremiTasto(Griglia(), WXK_DOWN);
    EXPECT_EQ(Griglia()->GetNumberRows(), 0);

    Scadenziario()->Nome()->SetValue("ross");
    Scadenziario()->DataInizio()->SetValue("");
    crvTest::SvuotaEventi();
    ASSERT_EQ(Griglia()->GetNumberRows(), QUANTE);
    EXPECT_EQ(Totali(), Attesi("101475.00", "112.50", "101362.50"));
    VaiAllUltima();
    EXPECT_EQ(Griglia()->GetCellValue(QUANTE - 1, P::COL_MODALITA), "R450");
}

// Printing reads every row, the ones never shown too: seven pages of 65, the totals of
// all of them under the last.
TEST_F(crvPanelScadenziarioBlocchiTest, PrintoutPrintsEveryRow) {
    VaiAllUltima();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Scadenziario(), P::ID_STAMPA);
    crvPrintoutScadenziario printout("Printout scadenziario ", Scadenziario(), Griglia(),
                                     Scadenziario()->Modo());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 7);
    std::vector<wxString> stampate;
    for (int pagina = 1; pagina <= 7; ++pagina)
        for (const crvTestoStampato& t : stampa.Pagina(pagina).testi)
            if (t.testo.StartsWith("R") && t.testo.Mid(1).IsNumber())
                stampate.push_back(t.testo);
    EXPECT_EQ(stampate, Da(1, QUANTE));
    crvPaginaStampata ultima = stampa.Pagina(7);
    EXPECT_TRUE(ultima.Contiene("Totale   101475.00")) << ultima.Elenco();
    EXPECT_TRUE(ultima.Contiene("Saldato   112.50"));
    EXPECT_TRUE(ultima.Contiene("Da saldare   101362.50"));
    EXPECT_TRUE(ultima.Contiene("Pag. 7/7"));
    EXPECT_EQ(Griglia()->GetNumberRows(), QUANTE);
}

// Another program holding the file so that nothing can read it: the box says so in
// words and no print dialog opens.
TEST_F(crvPanelScadenziarioBlocchiTest, AScheduleThatCannotBeReadWholeIsNotPrinted) {
    crvSecondoProgramma altro(Percorso("anagrafiche.crv"));
    ASSERT_TRUE(altro.Esegui("BEGIN EXCLUSIVE; UPDATE pagamenti_fatture SET data = data;"));
    sqlite3_busy_timeout(Db().Handle(), 50);
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Scadenziario(), P::ID_STAMPA);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::FromUTF8("Errore durante la lettura della tabella pagamenti: il file è "
                                 "in uso da un altro programma; riprovare più tardi."));
    ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
    sqlite3_busy_timeout(Db().Handle(), 2000);
}

// Another workstation writes while the schedule is scrolled: it reads itself again,
// totals too, instead of showing rows of before and after the change.
TEST_F(crvPanelScadenziarioBlocchiTest, AnotherConnectionWritingReloadsRowsAndTotals) {
    EXPECT_EQ(Griglia()->GetCellValue(0, P::COL_MODALITA), "R1");
    {
        crvDatabase altro;
        ASSERT_TRUE(altro.Apri(Percorso("anagrafiche.crv")));
        ASSERT_TRUE(altro.EseguiScript(
            "INSERT INTO pagamenti_fatture (id, id_fattura, data, modalita, importo, "
            "importo_saldato, data_saldo) VALUES (NULL, 1, '2014-12-31', 'prima', 25, 0, '');"
            "UPDATE pagamenti_fatture SET data_saldo = '2015-06-01' WHERE modalita = 'R2';"))
            << altro.UltimoErrore();
    }
    VaiAllUltima();
    crvTest::SvuotaEventi();
    ASSERT_EQ(Griglia()->GetNumberRows(), QUANTE);
    EXPECT_EQ(Totali(), Attesi("101498.00", "112.50", "101385.50"));
    std::vector<wxString> attese = Da(1, QUANTE);
    attese.erase(attese.begin() + 1);
    attese.insert(attese.begin(), "prima");
    EXPECT_EQ(Modalita(), attese);
}

// An older file may hold amounts as text: the cells and the totals read each one as the
// number it shows, the leading number with a comma as the point.
TEST_F(crvPanelScadenziarioBlocchiTest, TextAmountsOfAnOlderFileAddAsTheCellsRead) {
    ASSERT_TRUE(Db().Esegui("DELETE FROM pagamenti_fatture"));
    const struct {
        const char* importo;
        const char* saldato;
    } rate[] = {{"12,50", "1,5"}, {" 3abc", "x"}, {"7.25", "0,25"}, {"-2,5e1", ""}};
    for (const auto& r : rate)
        ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_fatture (id, id_fattura, data, modalita, "
                                "importo, importo_saldato, data_saldo) VALUES (NULL, 1, "
                                "'2015-01-01', 'vecchia', ?, ?, '')",
                                {wxString(r.importo), wxString(r.saldato)}));
    Premi(Scadenziario(), P::ID_AGGIORNA);
    ASSERT_EQ(Griglia()->GetNumberRows(), 4);
    EXPECT_EQ(crvTest::TestoDisegnato(Griglia(), 0, P::COL_IMPORTO, Cartella()), "12.50");
    EXPECT_EQ(crvTest::TestoDisegnato(Griglia(), 1, P::COL_IMPORTO, Cartella()), "3.00");
    // 12.5 + 3 + 7.25 - 25 and 1.5 + 0 + 0.25 + 0.
    EXPECT_EQ(Totali(), Attesi("-2.25", "1.75", "-4.00"));
}

// Every schedule reads its open instalments in their order through an index, with or
// without bounds and a name: a block of rows is not the end of a sort of them all.
TEST_F(crvPanelScadenziarioBlocchiTest, TheOpenInstalmentsAreReadInOrderThroughAnIndex) {
    const struct {
        int tipo;
        const char* indice;
    } famiglie[] = {
        {MODO_SCELTA_FATTURE, "idx_pagamenti_fatture_data_saldo_data"},
        {MODO_SCELTA_VENDITE, "idx_pagamenti_vendite_data_saldo_data"},
        {MODO_SCELTA_FORNITURE, "idx_pagamenti_forniture_data_saldo_data"},
        {MODO_SCELTA_USCITE, "idx_pagamenti_uscite_data_saldo_data"},
    };
    const struct {
        const char *inizio, *fine, *nome;
    } filtri[] = {{"", "", ""}, {"2015-01-10", "", ""}, {"2015-01-10", "2015-02-01", "Ros"}};
    for (const auto& f : famiglie)
        for (const auto& filtro : filtri) {
            const crvComposizioneQuery q =
                crvQueryScadenziario::Query(f.tipo, filtro.inizio, filtro.fine, filtro.nome);
            crvDatabase::Parametri parametri = q.Parametri();
            parametri.push_back(static_cast<long long>(crvTabellaQuery::RIGHE_BLOCCO));
            parametri.push_back(0LL);
            wxString piano;
            ASSERT_TRUE(Db().Esegui("EXPLAIN QUERY PLAN " + q.TestoBlocco(), parametri,
                                    [&](const crvRigaDb& r) {
                                        piano += r.TestoEsatto(3) + "; ";
                                        return true;
                                    }))
                << Db().UltimoErrore();
            EXPECT_TRUE(piano.Contains(wxString("USING INDEX ") + f.indice))
                << f.indice << " " << filtro.inizio << ": " << piano;
            EXPECT_FALSE(piano.Contains("TEMP B-TREE")) << f.indice << ": " << piano;
        }
}
