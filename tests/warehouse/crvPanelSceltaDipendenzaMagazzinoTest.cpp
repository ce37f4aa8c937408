/*
 * Tests the chooser that links a product to the one being edited. The fixture inserts five
 * products, opens the editor on the kit and starts the chooser from there. The tests then type in
 * the filters or pick a row, and check the grid, the rows of dipendenze_magazzino and the return
 * to the editor. Rows are picked by position, so the tests rely on the chooser's sort order and on
 * the products inserted by the fixture.
 */
#include "warehouse/crvPanelSceltaDipendenzaMagazzino.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/config.h>
#include <wx/textctrl.h>

namespace {
using P = crvPanelSceltaDipendenzaMagazzino;
}

class crvPanelSceltaDipendenzaMagazzinoTest : public crvTestPanelMagazzino {
protected:
    void SetUp() override {
        // The base fixture goes first, since the inserts below use its helpers. Quotes and a
        // percent sign are in the data on purpose, as they have a meaning in SQL.
        crvTestPanelMagazzino::SetUp();
        const long long rossi = Fornitore("Rossi");
        const long long bianchi = Fornitore("D'Angelo");
        kit = Prodotto({{"id_fornitore", rossi}, {"codice", "K"}, {"descrizione", "Kit"}});
        vite = Prodotto({{"id_fornitore", rossi},
                         {"codice", "V1"},
                         {"descrizione", "Vite 10%"},
                         {"codice_barre", "800"}});
        // Both have the description "Dado", and lot B is inserted before lot A. Only sorting by
        // lot puts D2 first: insertion order and code order would both give D'1.
        dado = Prodotto({{"id_fornitore", bianchi},
                         {"codice", "D'1"},
                         {"descrizione", "Dado"},
                         {"lotto", "B"}});
        dado2 = Prodotto(
            {{"id_fornitore", bianchi}, {"codice", "D2"}, {"descrizione", "Dado"}, {"lotto", "A"}});
        Prodotto({{"id_fornitore", 99}, {"codice", "X"}, {"descrizione", "Orfano"}});
    }
    // The product editor of the kit, then the chooser from it.
    P* Apri() {
        ApriLista();
        m_frame->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_MODIFICA, long(kit));
        // Kept so that the tests can check that the frame comes back to this same editor.
        editore = m_frame->m_panelOperazioniMagazzino;
        // The handler is called directly with a blank event instead of through its button.
        wxCommandEvent evento;
        editore->ScegliDipendenza(evento);
        return m_frame->m_panelSceltaDipendenzaMagazzino;
    }
    std::vector<wxString> Codici(P* p) {
        std::vector<wxString> v;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r)
            v.push_back(p->Griglia()->GetCellValue(r, 0));
        return v;
    }
    long long kit = 0, vite = 0, dado = 0, dado2 = 0;
    crvPanelOperazioniMagazzino* editore = nullptr;
};

TEST_F(crvPanelSceltaDipendenzaMagazzinoTest, FiltersNarrowTheProductsAtEveryKeystroke) {
    P* p = Apri();
    ASSERT_TRUE(p);
    EXPECT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(p->Griglia()->GetNumberCols(), P::COLONNE);
    // By description, lot, code; products without a supplier never listed.
    EXPECT_EQ(Codici(p), (std::vector<wxString>{"D2", "D'1", "K", "V1"}));
    EXPECT_EQ(p->Griglia()->GetCellValue(0, 2), "D'Angelo");
    // The ids run parallel to the grid's rows, as text: entry 0 belongs to row 0.
    EXPECT_EQ(p->IdProdotti()[0], wxString::Format("%lld", dado2));

    // A filter matches anywhere in the text and ignores case, so "10%" finds "Vite 10%" and
    // "d'ang" finds "D'Angelo". An underscore stands for any one character, which is how "_ado"
    // finds "Dado". A quote is plain text to search for.
    const struct {
        int campo;
        const char* testo;
        std::vector<wxString> codici;
    } casi[] = {
        {P::ID_CODICE, "'", {"D'1"}},
        {P::ID_CODICE, "d", {"D2", "D'1"}},
        {P::ID_DESCRIZIONE, "10%", {"V1"}},
        {P::ID_DESCRIZIONE, "_ado", {"D2", "D'1"}},
        {P::ID_CODICE_BARRE, "80", {"V1"}},
        {P::ID_FORNITORE, "d'ang", {"D2", "D'1"}},
        {P::ID_FORNITORE, "x'); DELETE FROM magazzino; --", {}},
    };
    // SetValue sends a text event, so the grid is filtered with no further call. Each filter is
    // emptied again, or it would narrow the next case as well.
    for (auto& c : casi) {
        p->Filtro(c.campo)->SetValue(c.testo);
        EXPECT_EQ(Codici(p), c.codici) << c.testo;
        EXPECT_EQ(p->FindWindow(P::ID_SELEZIONA)->IsEnabled(), !c.codici.empty()) << c.testo;
        p->Filtro(c.campo)->SetValue("");
    }
    crvTest::Digita(p->Filtro(P::ID_DESCRIZIONE), "v");
    EXPECT_EQ(Codici(p), std::vector<wxString>{"V1"});
    // All five products are still there, the one without a supplier included, so the DELETE typed
    // in a filter was only searched for.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 5);
}

// Only the first three columns have a label; the others show none, never the grid's
// letters "D" ... "N".
TEST_F(crvPanelSceltaDipendenzaMagazzinoTest, UnlabelledColumnsShowNoLabel) {
    P* p = Apri();
    ASSERT_TRUE(p);
    const wxString etichette[] = {"Codice", "Descrizione", "Fornitore"};
    // The test on c also keeps the index inside the array of three labels.
    for (int c = 0; c < P::COLONNE; ++c)
        EXPECT_EQ(p->Griglia()->GetColLabelValue(c), c < 3 ? etichette[c] : wxString()) << c;
}

TEST_F(crvPanelSceltaDipendenzaMagazzinoTest, SelezionaLinksTheRowAndTheEditorShowsIt) {
    P* p = Apri();
    p->Griglia()->SetColSize(13, 33);
    // Row 3 is V1 in the order D2, D'1, K, V1, hence the link from kit to vite expected below.
    crvTest::SelezionaRiga(p->Griglia(), 3);
    Premi(P::ID_SELEZIONA);
    EXPECT_EQ(m_frame->PanelMostrato(), editore);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino WHERE id_prodotto = ? AND "
                    "id_dipendenza = ? AND quantita = 1",
                    {kit, vite}),
              1);
    ASSERT_EQ(editore->RigheDipendenze().size(), 1u);
    EXPECT_EQ(
        wxGetApp().GetConfig()->ReadLong("dimensioni_colonne/scelta_dipendenza_magazzino/13", 0),
        33);

    // The same product again gives a second link; Annulla gives none.
    wxCommandEvent evento;
    editore->ScegliDipendenza(evento);
    // Read again from the frame, since the pointer from the first opening may no longer be valid.
    // The width of 33 shows that the stored size is applied on opening.
    p = m_frame->m_panelSceltaDipendenzaMagazzino;
    EXPECT_EQ(p->Griglia()->GetColSize(13), 33);
    crvTest::SelezionaRiga(p->Griglia(), 3);
    Premi(P::ID_SELEZIONA);
    EXPECT_EQ(editore->RigheDipendenze().size(), 2u);
    editore->ScegliDipendenza(evento);
    Premi(P::ID_ANNULLA);
    EXPECT_EQ(m_frame->PanelMostrato(), editore);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino"), 2);
}

TEST_F(crvPanelSceltaDipendenzaMagazzinoTest, FailuresAreReportedAndTheChooserStillReturns) {
    P* p = Apri();
    // Renamed once editor and chooser are open, so both load normally and the first thing to fail
    // is writing the link.
    ASSERT_TRUE(m_db->EseguiScript("ALTER TABLE dipendenze_magazzino RENAME TO vecchi"));
    crvTest::SelezionaRiga(p->Griglia(), 0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().Rispondi(wxID_OK); // the editor's reload fails as well
    Premi(P::ID_SELEZIONA);
    // The first dialog is the one for the write; the last would be the one for the editor's
    // reload.
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[0].testo,
              "Errore durante la scrittura della dipendenza: no such table: dipendenze_magazzino");
    EXPECT_EQ(m_frame->PanelMostrato(), editore);

    ASSERT_TRUE(m_db->EseguiScript("ALTER TABLE fornitori RENAME TO altri"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxCommandEvent evento;
    // Here the chooser's own read fails while it opens. It still appears, with no row to pick and
    // so with Seleziona disabled.
    editore->ScegliDipendenza(evento);
    p = m_frame->m_panelSceltaDipendenzaMagazzino;
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante la lettura della tabella magazzino (SELECT magazzino.codice,"));
    EXPECT_FALSE(p->FindWindow(P::ID_SELEZIONA)->IsEnabled());
}
