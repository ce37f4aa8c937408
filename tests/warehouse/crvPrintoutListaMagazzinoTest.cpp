/*
 * Prints the warehouse inventory and the price list into a recorder that keeps each text with its
 * position, size and weight, then checks page counts, columns, headings and totals. Products go
 * into the database first, the list panel loads them into its grid, and the printouts are built
 * from that grid, so a change in the data needs a refresh before a new printout. Expected
 * positions rest on a simple layout: a page has 65 slots, the first at y 50 and each next one 11
 * lower. Category headings take slots like products do.
 */
#include "warehouse/crvPrintoutListaMagazzino.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestStampa.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPrintoutListino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/datetime.h>

namespace {
using M = crvPanelMagazzino;
}

// Every test must assign lista from ApriLista before using it or calling PerCategoria; it starts
// out null. The supplier is created in SetUp, so Prodotti can be called before the list is opened.
class crvPrintoutListaMagazzinoTest : public crvTestPanelMagazzino {
protected:
    void SetUp() override {
        crvTestPanelMagazzino::SetUp();
        fornitore = Fornitore("Rossi");
    }
    // Each product is worth 2.5 x 4.00 = 10.00, or 11.00 with its 10 % VAT, so expected totals are
    // just the count times ten. Codes are the prefix and three digits, which keeps them in order
    // as text; calls within one test need different prefixes to keep codes distinct. The third
    // list price is left null on purpose, and a category of -1 means none.
    void Prodotti(int n, long long categoria = -1, const wxString& prefisso = "P") {
        for (int i = 0; i < n; ++i)
            Prodotto({{"id_fornitore", fornitore},
                      {"codice", wxString::Format("%s%03d", prefisso, i)},
                      {"descrizione", wxString::Format("%s descrizione %03d", prefisso, i)},
                      {"quantita_posseduta", 2.5},
                      {"costo_medio", 4.0},
                      {"iva_perc", 10.0},
                      {"prezzo_listino", 1.5},
                      {"prezzo_listino2", 2.25},
                      {"prezzo_listino3", crvValore()},
                      {"id_categoria", categoria}});
    }
    // SetValue changes the box without sending an event, so the click is sent by hand; the event's
    // int of 1 is what makes IsChecked return true in a handler.
    void PerCategoria() {
        wxCheckBox* c = dynamic_cast<wxCheckBox*>(lista->FindWindow(M::ID_ORDINA_CATEGORIA));
        c->SetValue(true);
        wxCommandEvent ev(wxEVT_CHECKBOX, M::ID_ORDINA_CATEGORIA);
        ev.SetEventObject(c);
        ev.SetInt(1);
        c->GetEventHandler()->ProcessEvent(ev);
    }
    static wxString Oggi() { return wxDateTime::Now().Format("%d/%m/%Y"); }
    long long fornitore = 0;
    crvPanelMagazzino* lista = nullptr;
};

TEST_F(crvPrintoutListaMagazzinoTest, InventoryTotalsAndNoteFollowTheLastLine) {
    wxGetApp().GetConfig()->Write("intestazione_azienda", L"Rossi & Figli srl - Via Roma 1, Forlì");
    // One product more than the 65 slots of a page, so the second page holds a single row with the
    // totals under it.
    Prodotti(66);
    lista = ApriLista();
    crvPrintoutListaMagazzino printout("Printout Lista Magazzino", lista, lista->Griglia(), false);
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    stampa.SalvaPng(1, Percorso("inventario1.png"));
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    for (const crvPaginaStampata* p : {&p1, &p2}) {
        const crvTestoStampato* azienda = p->Trova(L"Rossi & Figli srl - Via Roma 1, Forlì");
        ASSERT_TRUE(azienda) << p->Elenco();
        EXPECT_EQ(azienda->y, 10);
        EXPECT_EQ(azienda->punti, 7);
        EXPECT_EQ(p->Trova("Inventario al " + Oggi())->y, 20);
        for (const char* t : {"Codice", "Descrizione", "Qta", "Totale"})
            EXPECT_TRUE(p->Contiene(t)) << t;
        // Too wide for its box even at 70 % of its size: on two lines in it, whole.
        const crvTestoStampato* costo = p->Trova("Costo");
        const crvTestoStampato* acquisto = p->Trova("acquisto.");
        ASSERT_TRUE(costo && acquisto) << p->Elenco();
        // The smallest size allowed is 6 x 0.7 = 4.2 points; the small tolerance absorbs
        // floating-point rounding.
        EXPECT_GE(costo->punti, 6 * 0.7 - 1e-6);
        EXPECT_GT(acquisto->y, costo->y);
        EXPECT_GE(costo->y, 30);
        // The heading's box runs from y 30 to 46 and from x 480 to 515, and both lines must stay
        // inside it.
        EXPECT_LE(acquisto->y + acquisto->punti, 46);
        for (const crvTestoStampato* t : {costo, acquisto}) {
            EXPECT_GE(t->x, 480);
            EXPECT_LE(t->Destra(), 515);
        }
    }
    // The trailing space matters: the column heading "Totale" is on this page too and must not
    // match.
    EXPECT_FALSE(p1.TrovaInizio("Totale "));
    std::vector<const crvTestoStampato*> prima = p1.TestiA(50);
    ASSERT_EQ(prima.size(), 5u) << p1.Elenco();
    EXPECT_EQ(prima[0]->testo, "P000");
    EXPECT_EQ(prima[0]->x, 20);
    EXPECT_EQ(prima[1]->x, 90);
    EXPECT_EQ(prima[2]->testo, "2.5");
    // Numbers are checked by their right edge because they are right-aligned; their left edge
    // moves with the number of digits.
    EXPECT_EQ(prima[2]->Destra(), 465);
    EXPECT_EQ(prima[3]->testo, "4.00");
    EXPECT_EQ(prima[3]->Destra(), 510);
    EXPECT_EQ(prima[4]->testo, "10.00");
    EXPECT_EQ(prima[4]->Destra(), 555);
    EXPECT_TRUE(p1.Contiene("Pag. 1/2"));

    ASSERT_EQ(p2.TestiA(50).size(), 5u);
    // An x of -1 marks a right-aligned line, checked by its right edge instead. The only product
    // is at y 50, slot 61 stays blank and the tail starts at 72. 66 x 10.00 = 660.00, and 10 % VAT
    // makes it 726.00.
    const struct {
        wxString testo;
        int y;
        int x, destra;
    } coda[] = {
        {"Totale   660.00", 72, -1, 555},
        {"Totale ivato  726.00", 83, -1, 555},
        {"Le merci di cui al presente riepilogo sono state valutate in base al criterio del", 72,
         20, -1},
        {L"costo sostenuto; il metodo utilizzato è stato quello della media ponderata.", 83, 20,
         -1}};
    for (auto& c : coda) {
        const crvTestoStampato* t = p2.Trova(c.testo);
        ASSERT_TRUE(t) << c.testo << "\n" << p2.Elenco();
        EXPECT_EQ(t->y, c.y);
        EXPECT_TRUE(t->grassetto);
        if (c.x >= 0)
            EXPECT_EQ(t->x, c.x);
        else
            EXPECT_EQ(t->Destra(), c.destra);
    }
    EXPECT_TRUE(p2.Contiene("Pag. 2/2"));
}

// A stock an older file left as text prints as the number it is, as a printed row's
// quantity does; a fraction keeps every digit, and none prints nothing.
TEST_F(crvPrintoutListaMagazzinoTest, TheStockPrintsAsTheNumberItIs) {
    Prodotti(1);
    lista = ApriLista();
    const struct {
        crvValore memorizzata;
        const char* stampata;
    } casi[] = {{"2,5", "2.5"},
                {"1.234,56", "1234.56"},
                {10.0, "10"},
                {12.125, "12.125"},
                {crvValore(), ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.stampata);
        // The update has no WHERE clause and relies on the single product made above. The list
        // must then be refreshed, since the printout is given the grid and not the database.
        ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET quantita_posseduta = ?", {c.memorizzata}));
        lista->Aggiorna();
        crvPrintoutListaMagazzino printout("Printout Lista Magazzino", lista, lista->Griglia(),
                                           false);
        crvTestStampa stampa(printout);
        ASSERT_EQ(stampa.NumeroPagine(), 1);
        const crvPaginaStampata p = stampa.Pagina(1);
        std::vector<const crvTestoStampato*> riga = p.TestiA(50);
        std::vector<wxString> testi;
        // Keeps only the texts within the stock column, so that an empty stock shows up as no text
        // at all rather than shifting the cost into its place.
        for (const crvTestoStampato* t : riga)
            if (t->x > 300 && t->Destra() <= 465)
                testi.push_back(t->testo);
        // Builds a vector of one expected text, or of none when the expected string is empty.
        EXPECT_EQ(testi, (std::vector<wxString>(*c.stampata ? 1 : 0, c.stampata)))
            << p.Elenco();
    }
}

TEST_F(crvPrintoutListaMagazzinoTest, GroupedListsOpenEachCategoryWithAHeading) {
    const long long vini = Categoria("Vini");
    const long long rossi = Categoria("Rossi", vini);
    Prodotti(2, -1, "S");
    Prodotti(63, vini, "V");
    Prodotti(2, rossi, "R");
    lista = ApriLista();
    PerCategoria();
    // The grid holds products only; headings are added by the printout.
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 67);
    // 67 products and two headings: 69 slots, two pages.
    crvPrintoutListaMagazzino inventario("Printout Lista Magazzino", lista, lista->Griglia(), true);
    crvTestStampa stampa(inventario);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    // S000 and S001 take y 50 and 61, the heading 72 and V000 83. Two products, one heading and 62
    // wines fill the 65 slots, which leaves V062 to open page 2.
    EXPECT_EQ(p1.TestiA(50)[0]->testo, "S000");
    const crvTestoStampato* vino = p1.Trova("->Vini");
    ASSERT_TRUE(vino) << p1.Elenco();
    EXPECT_EQ(vino->x, 200);
    EXPECT_EQ(vino->y, 72);
    EXPECT_TRUE(vino->grassetto);
    EXPECT_EQ(p1.TestiA(83)[0]->testo, "V000");
    // Page 2: the last wine without a second heading, the reds under theirs, the totals.
    EXPECT_EQ(p2.TestiA(50)[0]->testo, "V062");
    EXPECT_EQ(p2.Trova("->Vini->Rossi")->y, 61);
    // Contiene compares whole texts here, so "->Vini->Rossi" on the same page does not count as
    // "->Vini".
    EXPECT_FALSE(p2.Contiene("->Vini"));
    // V062, the heading, R000 and R001 end at y 83; after a blank slot at 94 the totals follow at
    // 105 and 116. 67 x 10.00 = 670.00, with VAT 737.00.
    EXPECT_EQ(p2.Trova("Totale   670.00")->y, 105);
    EXPECT_EQ(p2.Trova("Totale ivato  737.00")->y, 116);

    // The price list counts its headings too and prints the chosen list.
    crvPrintoutListino listino("Printout Lista Magazzino", lista, lista->Griglia(), true, 1);
    crvTestStampa stampaListino(listino);
    ASSERT_EQ(stampaListino.NumeroPagine(), 2);
    crvPaginaStampata l1 = stampaListino.Pagina(1), l2 = stampaListino.Pagina(2);
    stampaListino.SalvaPng(1, Percorso("listino1.png"));
    const crvTestoStampato* titolo = l1.Trova("Listino - " + Oggi());
    ASSERT_TRUE(titolo) << l1.Elenco();
    EXPECT_EQ(titolo->y, 10);
    EXPECT_EQ(titolo->punti, 9);
    EXPECT_TRUE(l1.Contiene("Listino"));
    std::vector<const crvTestoStampato*> riga = l1.TestiA(50);
    ASSERT_EQ(riga.size(), 3u) << l1.Elenco();
    // List index 1 is the second price, 2.25; the row has just code, description and price.
    EXPECT_EQ(riga[2]->testo, "2.25");
    EXPECT_EQ(riga[2]->Destra(), 345);
    EXPECT_EQ(l1.Trova("->Vini")->y, 72);
    EXPECT_EQ(l2.Trova("R001")->y, 83);
    EXPECT_FALSE(l2.TrovaInizio("Totale"));
    EXPECT_TRUE(l2.Contiene("Pag. 2/2"));
}

TEST_F(crvPrintoutListaMagazzinoTest, PrintButtonsPassGroupingAndTheChosenList) {
    Prodotti(3);
    lista = ApriLista();
    // The third list's empty prices print 0.00.
    lista->SceltaListino()->SetSelection(2);
    crvPrintoutListino listino("Printout Lista Magazzino", lista, lista->Griglia(), false,
                               lista->SceltaListino()->GetSelection());
    crvTestStampa stampa(listino);
    EXPECT_EQ(stampa.Pagina(1).TestiA(50)[2]->testo, "0.00");

    // Two answers are queued for each button: the first cancels the print, the second closes the
    // message that says so.
    for (int pulsante : {M::ID_STAMPA_LISTA, M::ID_STAMPA_LISTINO}) {
        crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(pulsante);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata") << pulsante;
    }
    // An empty list has no page: a printer error.
    dynamic_cast<wxTextCtrl*>(lista->FindWindow(M::ID_CODICE))->SetValue("nessuno");
    // One answer is enough here, for the error message. The codes are P000 to P002, so the filter
    // "nessuno" leaves no row to print.
    for (int pulsante : {M::ID_STAMPA_LISTA, M::ID_STAMPA_LISTINO}) {
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(pulsante);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore stampa") << pulsante;
    }
}
