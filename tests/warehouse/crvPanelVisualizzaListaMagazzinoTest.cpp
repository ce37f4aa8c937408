/*
 * Opens the supplier-by-supplier view of the warehouse list from the main list's button and checks
 * its grid, totals and stored column widths. The tests write their rows to the database first and
 * open the panel afterwards, because the list total is taken at opening and a refresh does not
 * change it. Buttons are pressed by id, and the panel's state is then read back through its
 * accessors. One test steps between two suppliers; the other covers a list without suppliers and a
 * failed read.
 */
#include "warehouse/crvPanelVisualizzaListaMagazzino.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/config.h>

namespace {
using P = crvPanelVisualizzaListaMagazzino;
}

class crvPanelVisualizzaListaMagazzinoTest : public crvTestPanelMagazzino {
protected:
    P* Apri() {
        ApriLista();
        Premi(crvPanelMagazzino::ID_VISUALIZZA_LISTA);
        return m_frame->m_panelVisualizzaListaMagazzino;
    }
    // Joins the code column from top to bottom, so one comparison checks both which rows are shown
    // and their order; an empty grid gives an empty string.
    static wxString Codici(P* p) {
        wxString s;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r)
            s += (r ? "," : "") + p->Griglia()->GetCellValue(r, P::COL_CODICE);
        return s;
    }
};

TEST_F(crvPanelVisualizzaListaMagazzinoTest, StepsThroughTheSuppliersByName) {
    // Zeta is created before Alfa so that order by name differs from order of insertion: Alfa must
    // come at index 0. The supplier without products is left out, hence two ids and not three.
    const long long zeta = Fornitore("Zeta");
    const long long alfa = Fornitore("Alfa");
    Fornitore("Senza prodotti");
    Prodotto({{"id_fornitore", zeta},
              {"codice", "Z1"},
              {"quantita_posseduta", 2.0},
              {"costo_acquisto", 1.5}});
    Prodotto({{"id_fornitore", alfa},
              {"codice", "A1"},
              {"quantita_posseduta", 10.0},
              {"costo_acquisto", 125.05}});
    Prodotto({{"id_fornitore", alfa},
              {"codice", "A2"},
              {"quantita_posseduta", crvValore()},
              {"costo_acquisto", crvValore()}});
    // Counted in the warehouse's total, shown under no supplier.
    Prodotto({{"id_fornitore", -1},
              {"codice", "X"},
              {"quantita_posseduta", 1.0},
              {"costo_acquisto", 0.5}});
    P* p = Apri();
    crvPanelMagazzino* lista = m_frame->m_panelMagazzino;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Titolo(), "Visualizza lista magazzino");
    ASSERT_EQ(p->IdFornitori().size(), 2u);
    // Alfa's 10 x 125.05 = 1250.5, Zeta's 2 x 1.5 = 3 and the 0.5 of X make 1254; A2, with neither
    // quantity nor cost, adds nothing.
    EXPECT_EQ(p->TestoTotaleLista(), "Totale lista: 1254");

    const struct {
        int pulsante;
        int indice;
        const char* codici;
        const char* totale;
    } passi[] = {
        {-1, 0, "A1,A2", "Totale fornitore: 1250.5"},
        {P::ID_PRECEDENTE, 0, "A1,A2", "Totale fornitore: 1250.5"},
        {P::ID_SUCCESSIVO, 1, "Z1", "Totale fornitore: 3"},
        {P::ID_SUCCESSIVO, 1, "Z1", "Totale fornitore: 3"},
        {P::ID_AGGIORNA, 1, "Z1", "Totale fornitore: 3"},
        {P::ID_PRECEDENTE, 0, "A1,A2", "Totale fornitore: 1250.5"},
    };
    // The steps build on each other, so their order matters; -1 presses nothing and checks the
    // state at opening. Going back from index 0 or forward from index 1 stays put, and a refresh
    // keeps the current supplier.
    for (auto& passo : passi) {
        if (passo.pulsante >= 0)
            Premi(passo.pulsante);
        EXPECT_EQ(p->IndiceFornitore(), passo.indice) << passo.pulsante;
        EXPECT_EQ(Codici(p), passo.codici) << passo.pulsante;
        EXPECT_EQ(p->TestoTotaleFornitore(), passo.totale) << passo.pulsante;
    }
    EXPECT_EQ(p->Griglia()->GetCellValue(0, P::COL_COSTO_TOTALE), "1250.5");
    // Row 1 is A2, whose null quantity and cost must show as blanks, not as zeros.
    EXPECT_EQ(p->Griglia()->GetCellValue(1, P::COL_QUANTITA), "");
    EXPECT_EQ(p->Griglia()->GetCellValue(1, P::COL_COSTO_TOTALE), "");

    // Stampa does nothing; Aggiorna leaves the list total as it was at opening.
    Prodotto({{"id_fornitore", alfa},
              {"codice", "A3"},
              {"quantita_posseduta", 1000.0},
              {"costo_acquisto", 1000.0}});
    Premi(P::ID_STAMPA);
    // The refresh does reread the supplier's rows: 1000 x 1000 + 1250.5 = 1001250.5.
    Premi(P::ID_AGGIORNA);
    EXPECT_EQ(p->TestoTotaleLista(), "Totale lista: 1254");
    // A million and more is written out, never in exponent form.
    EXPECT_EQ(p->TestoTotaleFornitore(), "Totale fornitore: 1001250.5");

    p->Griglia()->SetColSize(P::COL_COSTO, 66);
    p->Griglia()->SetColSize(P::COL_COSTO_TOTALE, 88);
    Premi(P::ID_ESCI);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    wxConfigBase* config = wxGetApp().GetConfig();
    // Widths are stored under the column's number on leaving; the total cost column's is not
    // stored, although it was changed too.
    EXPECT_EQ(config->ReadLong("dimensioni_colonne/visualizza_lista_magazzino/6", 0), 66);
    EXPECT_FALSE(config->HasEntry("dimensioni_colonne/visualizza_lista_magazzino/7"));
}

TEST_F(crvPanelVisualizzaListaMagazzinoTest, NoSuppliersAndFailedReads) {
    Prodotto({{"id_fornitore", -1},
              {"codice", "X"},
              {"quantita_posseduta", 2.0},
              {"costo_acquisto", 0.25}});
    P* p = Apri();
    EXPECT_TRUE(p->IdFornitori().empty());
    EXPECT_EQ(p->Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(p->TestoTotaleFornitore(), "Totale fornitore: 0");
    EXPECT_EQ(p->TestoTotaleLista(), "Totale lista: 0.5");
    Premi(P::ID_SUCCESSIVO);
    Premi(P::ID_PRECEDENTE);
    EXPECT_EQ(p->Griglia()->GetNumberRows(), 0);
    Premi(P::ID_ESCI);

    // Renaming the table makes the next supplier read fail. The answer to the error dialog has to
    // be queued before the button that raises it.
    ASSERT_TRUE(m_db->EseguiScript("ALTER TABLE fornitori RENAME TO altri"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(crvPanelMagazzino::ID_VISUALIZZA_LISTA);
    p = m_frame->m_panelVisualizzaListaMagazzino;
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la lettura della tabella magazzino: no such table: fornitori");
    // The list total is still shown when the suppliers cannot be read.
    EXPECT_EQ(p->TestoTotaleLista(), "Totale lista: 0.5");
}
