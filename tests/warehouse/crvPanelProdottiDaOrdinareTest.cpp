/*
 * Drives the panel of products whose stock is under their minimum through the real main frame,
 * with rows inserted in the test database first. Buttons are pressed by id, and the results are
 * read back from the grid, the dialogs shown, the configuration and the printed pages. The grid is
 * filled when the panel opens and again on Aggiorna, so data has to be in place before one of
 * those two. The last test hands the same grid to the printout and checks where its texts land on
 * the page.
 */
#include "warehouse/crvPanelProdottiDaOrdinare.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestStampa.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPrintoutProdottiDaOrdinare.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/config.h>
#include <algorithm>

namespace {
using P = crvPanelProdottiDaOrdinare;
}

class crvPanelProdottiDaOrdinareTest : public crvTestPanelMagazzino {
protected:
    // The button belongs to the product list, so that panel has to be open first. The frame keeps
    // the panel; the caller only borrows the pointer.
    P* Apri() {
        ApriLista();
        Premi(crvPanelMagazzino::ID_PRODOTTI_DA_ORDINARE);
        return m_frame->m_panelProdottiDaOrdinare;
    }
    // Joins the cells of each row with "|", so one comparison of vectors checks the number of
    // rows, their order and every column.
    static std::vector<wxString> Righe(P* p) {
        std::vector<wxString> v;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r) {
            wxString riga;
            for (int c = 0; c < P::COLONNE; ++c)
                riga += (c ? "|" : "") + p->Griglia()->GetCellValue(r, c);
            v.push_back(riga);
        }
        return v;
    }
};

TEST_F(crvPanelProdottiDaOrdinareTest, ListsWhatIsBelowItsMinimumAndGoesBack) {
    const long long f = Fornitore("Rossi");
    // The comparison is strict: 2.0 against 2.0 is not listed, while -1.0 against 0.0 is. A
    // product lacking either quantity is left out, and so is "orfano", whose supplier 99 is never
    // inserted. Having a_magazzino at 0 does not keep a product off the list.
    const struct {
        const char* codice;
        crvValore quantita, minima;
        long long fornitore;
        int aListino;
        bool elencato;
    } prodotti[] = {
        {"sotto", 1.0, 2.5, f, 1, true},
        {"uguale", 2.0, 2.0, f, 1, false},
        {"negativo", -1.0, 0.0, f, 1, true},
        {"senza minimo", 1.0, crvValore(), f, 1, false},
        {"senza giacenza", crvValore(), 3.0, f, 1, false},
        {"orfano", 1.0, 5.0, 99, 1, false},
        {"non a listino", 0.0, 1.0, f, 0, true},
    };
    std::vector<wxString> attesi;
    for (auto& p : prodotti) {
        Prodotto({{"codice", p.codice},
                  {"descrizione", wxString("D ") + p.codice},
                  {"codice_barre", "B"},
                  {"quantita_posseduta", p.quantita},
                  {"quantita_minima", p.minima},
                  {"costo_acquisto", 1.25},
                  {"id_fornitore", p.fornitore},
                  {"a_magazzino", p.aListino}});
        // For "sotto" this gives "Rossi|sotto|D sotto|B|1.0|2.5|1.25". The expected rows follow
        // the order of insertion, so the panel has to list them in that order too.
        if (p.elencato)
            attesi.push_back(wxString::Format("Rossi|%s|D %s|B|%s|%s|1.25", p.codice, p.codice,
                                              wxString::FromCDouble(p.quantita.GetReale(), 1),
                                              wxString::FromCDouble(p.minima.GetReale(), 1)));
    }
    P* p = Apri();
    crvPanelMagazzino* lista = m_frame->m_panelMagazzino;
    ASSERT_TRUE(p);
    EXPECT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_EQ(p->Titolo(), "Prodotti da ordinare");
    EXPECT_EQ(Righe(p), attesi);

    // Aggiorna shows the stock as it is now.
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET quantita_posseduta = 9 WHERE codice = 'sotto'"));
    // The update alone leaves the grid as it was. After Aggiorna the stock of 9 is over the
    // minimum of 2.5, so "sotto" drops out and two rows remain.
    EXPECT_EQ(Righe(p).size(), 3u);
    Premi(P::ID_AGGIORNA);
    EXPECT_EQ(Righe(p).size(), 2u);

    // Column widths are stored when the panel is left, under a key ending in the column's index.
    // The default of 0 makes a missing key fail the check.
    p->Griglia()->SetColSize(6, 55);
    Premi(P::ID_ESCI);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(wxGetApp().GetConfig()->ReadLong("dimensioni_colonne/prodotti_da_ordinare/6", 0), 55);
}

// A stock or a minimum an earlier version stored as typed ("1,5") is compared as the
// number it shows: SQLite puts every text above every number.
TEST_F(crvPanelProdottiDaOrdinareTest, AStoredTextIsComparedAsItsNumber) {
    const long long f = Fornitore("Rossi");
    // Compared as text, "2,5" would come after "10,0" and "testi sotto" would be missed. With a
    // number against a text, 20.0 would count as less than "2,5" and "virgola sopra" would be
    // listed wrongly.
    const struct {
        const char* codice;
        crvValore quantita, minima;
    } prodotti[] = {
        {"virgola sotto", "1,5", 10.0},
        {"virgola sopra", 20.0, "2,5"},
        {"testi sotto", "2,5", "10,0"},
        {"punto sotto", "1.5", "2"},
        {"uguali", "2,5", 2.5},
        // An empty text reads as 0, as the list's red mark below the minimum reads it.
        {"vuota", "", 1.0},
    };
    for (auto& p : prodotti)
        Prodotto({{"codice", p.codice},
                  {"descrizione", "D"},
                  {"quantita_posseduta", p.quantita},
                  {"quantita_minima", p.minima},
                  {"id_fornitore", f}});
    P* p = Apri();
    ASSERT_TRUE(p);
    std::vector<wxString> codici;
    for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r)
        codici.push_back(p->Griglia()->GetCellValue(r, 1));
    // Sorted because this test is about which products are listed, not their order.
    std::sort(codici.begin(), codici.end());
    EXPECT_EQ(codici,
              (std::vector<wxString>{"punto sotto", "testi sotto", "virgola sotto", "vuota"}));
}

TEST_F(crvPanelProdottiDaOrdinareTest, AFailedReadIsReported) {
    // Opened while the table still has its name, so the first read succeeds and only the refresh
    // fails.
    P* p = Apri();
    ASSERT_TRUE(m_db->EseguiScript("ALTER TABLE fornitori RENAME TO altri"));
    // The answer is queued before the press, because the dialog comes up while the press is being
    // handled.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(P::ID_AGGIORNA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la lettura della tabella magazzino: no such table: fornitori");
    EXPECT_TRUE(Righe(p).empty());
    // Nothing to print: the print is refused as a printer error.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(P::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore stampa");
}

TEST_F(crvPanelProdottiDaOrdinareTest, PrintoutHasFiftyFiveRowsAPageAndNoFooter) {
    const long long f = Fornitore("Rossi Viterie");
    // The largest stock is 1.125 * 55 = 61.875, under the minimum of 100, so all 56 products are
    // listed. Product 0 carries the 90-character description, and product 3 has 3.375, which
    // prints as 3.38.
    for (int i = 0; i < 56; ++i)
        Prodotto({{"codice", wxString::Format("C%02d", i)},
                  {"descrizione", i == 0 ? wxString('x', 90) : wxString("Vite")},
                  {"quantita_posseduta", 1.125 * i},
                  {"quantita_minima", 100.0},
                  {"id_fornitore", f}});
    P* p = Apri();
    ASSERT_EQ(p->Griglia()->GetNumberRows(), 56);
    crvPrintoutProdottiDaOrdinare printout("Printout Prodotti da Ordinare", p, p->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    stampa.SalvaPng(1, Percorso("da_ordinare1.png"));
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    for (const char* t : {"Fornitore", "Codice", "Descrizione", "Q.ta poss.", "Q.ta minima"}) {
        EXPECT_TRUE(p1.Contiene(t)) << t;
        EXPECT_TRUE(p2.Contiene(t)) << t;
    }
    EXPECT_FALSE(p1.TrovaInizio("Pag."));
    EXPECT_FALSE(p2.TrovaInizio("Pag."));
    // The rows come in the database's order; find them by code.
    // A description wider than its column wraps inside it, its row a line taller.
    const crvTestoStampato* lungo = p1.TrovaInizio(wxString('x', 40));
    ASSERT_TRUE(lungo) << p1.Elenco();
    EXPECT_EQ(lungo->x, 175);
    EXPECT_LE(lungo->Destra(), 390);
    // Lines are 13 apart, so the rest of the description is looked for 13 below its first part.
    // The two lengths add up to 90, which shows that no character is lost and no third line is
    // needed.
    std::vector<const crvTestoStampato*> seguito = p1.TestiA(lungo->y + 13);
    ASSERT_FALSE(seguito.empty()) << p1.Elenco();
    EXPECT_EQ(seguito[0]->x, 175);
    EXPECT_EQ(lungo->testo.length() + seguito[0]->testo.length(), 90u);
    EXPECT_LE(lungo->punti, 6);
    EXPECT_FALSE(lungo->grassetto);
    // The other cells stay on the first line of the wrapped row. Texts are checked by their left
    // edge and the two quantities by their right edge, since they are aligned right.
    std::vector<const crvTestoStampato*> riga = p1.TestiA(lungo->y);
    ASSERT_EQ(riga.size(), 5u);
    EXPECT_EQ(riga[0]->x, 25);
    EXPECT_EQ(riga[1]->x, 100);
    EXPECT_EQ(riga[3]->testo, "0.00");
    EXPECT_EQ(riga[3]->Destra(), 445);
    EXPECT_EQ(riga[4]->testo, "100.00");
    EXPECT_EQ(riga[4]->Destra(), 505);
    // The first line is at 50, so this is the 55th, at 752. The page holds 54 products on 55
    // lines, as one product takes two.
    EXPECT_TRUE(p1.TestiA(50 + 13 * 54).size() == 5u);
    // The wrapped row took a place of page 1: two rows go on page 2.
    EXPECT_EQ(p2.TestiA(50).size(), 5u);
    EXPECT_EQ(p2.TestiA(63).size(), 5u);
    EXPECT_TRUE(p2.TestiA(76).empty());
    // Two decimals whatever the stored text holds.
    EXPECT_TRUE(p1.Contiene("3.38") || p2.Contiene("3.38"));
}
