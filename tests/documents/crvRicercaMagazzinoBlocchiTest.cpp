// A warehouse search over more products than one block of rows: the grid reads only
// what it shows, and choosing a product anywhere in it hands over that product.
#include "common/crvTabellaQuery.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvRicercaMagazzino.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestEventi.h"
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {
const int QUANTI = 450;
}

class crvRicercaMagazzinoBlocchiTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        m_db = crvTest::CreaDatabase(Percorso("r.crv"));
        ASSERT_TRUE(m_db);
        // Product i: code P<i>, description "Prodotto" and i on three digits, so the
        // search's order (description, batch, code) is i's; two batches of one
        // product break the tie by their code.
        ASSERT_TRUE(m_db->EseguiScript(
            "INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Fornitore');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
            "INSERT INTO magazzino (id_fornitore, codice, descrizione, lotto, quantita_posseduta,"
            " prezzo_listino, a_magazzino) SELECT 1, 'P' || i, 'Prodotto ' || substr('00' || i,"
            " -3), 'L', i, i * 2, '1' FROM n;"));
        m_finestra = new wxFrame(nullptr, wxID_ANY, "ricerca", wxDefaultPosition, wxSize(900, 700));
        m_ricerca.reset(new crvRicercaMagazzino(m_finestra, m_db.get(), 100, 200));
        m_ricerca->ProdottoScelto = [this](const crvRigaDocumento& p) { m_scelti.push_back(p); };
        // The grid fills the window, as an editor lays it out: its rows are clicked in sight.
        auto* colonna = new wxBoxSizer(wxVERTICAL);
        colonna->Add(Griglia(), 1, wxEXPAND);
        m_finestra->SetSizer(colonna);
        m_finestra->Show();
        m_ricerca->Cerca();
    }
    void TearDown() override {
        m_ricerca.reset();
        m_finestra->Destroy();
        crvTest::SvuotaEventi();
        crvTestAmbiente::TearDown();
    }
    vardoGrigliaSelezione* Griglia() { return m_ricerca->Griglia(); }
    std::unique_ptr<crvDatabase> m_db;
    wxFrame* m_finestra = nullptr;
    std::unique_ptr<crvRicercaMagazzino> m_ricerca;
    std::vector<crvRigaDocumento> m_scelti;
};

TEST_F(crvRicercaMagazzinoBlocchiTest, ADoubleClickAnywhereHandsThatProduct) {
    ASSERT_EQ(Griglia()->GetNumberRows(), QUANTI);
    auto* tabella = dynamic_cast<crvTabellaQuery*>(Griglia()->GetTable());
    ASSERT_TRUE(tabella);
    EXPECT_LE(tabella->BlocchiLetti(), 1);
    for (int riga : {QUANTI - 1, 0, 250, 199, 200}) {
        Griglia()->MakeCellVisible(riga, 0);
        crvTest::DoppioClickCella(Griglia(), riga, 1);
        ASSERT_FALSE(m_scelti.empty());
        const wxString i = wxString::Format("%d", riga + 1);
        EXPECT_EQ(m_scelti.back().codice, "P" + i) << riga;
        EXPECT_EQ(m_scelti.back().prezzo_listino.Valore(), 2 * (riga + 1)) << riga;
        EXPECT_EQ(crvNumeri::LeggiReale(m_ricerca->Giacenza(riga)), riga + 1) << riga;
    }
    EXPECT_LE(tabella->BlocchiLetti(), 4);
}

TEST_F(crvRicercaMagazzinoBlocchiTest, AFilterNarrowsAndEmptiesTheResults) {
    crvTest::Digita(m_ricerca->m_testoFiltroDescrizione, "Prodotto 4");
    // "Prodotto 400" to "Prodotto 450".
    EXPECT_EQ(Griglia()->GetNumberRows(), 51);
    EXPECT_EQ(Griglia()->GetCellValue(50, 1), "P450");
    crvTest::Digita(m_ricerca->m_testoFiltroDescrizione, "x");
    EXPECT_EQ(Griglia()->GetNumberRows(), 0);
    crvRigaDocumento p;
    EXPECT_FALSE(m_ricerca->Prodotto(0, p));
    m_ricerca->AzzeraFiltri();
    EXPECT_EQ(Griglia()->GetNumberRows(), QUANTI);
    EXPECT_EQ(Griglia()->GetCellValue(QUANTI - 1, 1), "P450");
}
