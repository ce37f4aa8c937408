/*
 * Exercises the product list panel: its columns and totals, filters, category tree, row buttons,
 * deletion, error boxes and chooser modes. The fixture stores suppliers and categories; a test
 * adds its products, opens the list, acts on the controls as a user would and compares whole grid
 * columns, joined with "|", with the expected rows. Controls are found by id in the panel that
 * lista points to, so the list has to be opened before the helpers are used. Error boxes get their
 * replies queued before the action that raises them.
 */
#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "common/crvModi.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTabellaMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include "app/crvApp.h"
#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {
typedef crvPanelMagazzino M;

// The ids are filled in by SetUp, but lista stays null until the test opens the list, because the
// products must be stored first.
class crvPanelMagazzinoTest : public crvTestPanelMagazzino {
protected:
    void SetUp() override {
        crvTestPanelMagazzino::SetUp();
        rossi = Fornitore("Rossi srl");
        bianchi = Fornitore("Bianchi spa");
        vini = Categoria("Vini");
        // A child of Vini that has the same name as a supplier; its path in the list is
        // "->Vini->Rossi".
        rossiVini = Categoria("Rossi", vini);
        acque = Categoria("Acque");
    }
    // Within this fixture the name hides the two-argument Campo(id, column) that reads a database
    // field in the load and unload tests. The result is null when the id belongs to another kind
    // of control.
    wxTextCtrl* Campo(int id) { return dynamic_cast<wxTextCtrl*>(lista->FindWindow(id)); }
    wxCheckBox* Casella(int id) { return dynamic_cast<wxCheckBox*>(lista->FindWindow(id)); }
    // SetValue changes the box without sending an event, so the click event is built by hand, with
    // the new state in its int, and handled before the call returns. The filter has therefore been
    // applied when the next line of a test runs.
    void Clicca(int id) {
        wxCheckBox* c = Casella(id);
        c->SetValue(!c->GetValue());
        wxCommandEvent ev(wxEVT_CHECKBOX, id);
        ev.SetEventObject(c);
        ev.SetInt(c->GetValue());
        c->GetEventHandler()->ProcessEvent(ev);
    }
    // Looks for the item by its own label, not by its path. If two items had the same label the
    // last would stay selected, and with no match the selection does not change.
    void Seleziona(const wxString& nomeCategoria) {
        for (size_t i = 0; i < lista->ItemCategorie().size(); ++i)
            if (lista->Albero()->GetItemText(lista->ItemCategorie()[i]) == nomeCategoria)
                lista->Albero()->SelectItem(lista->ItemCategorie()[i]);
    }
    // True when all 14 cells of the row have the warning colour; a single cell of another colour
    // makes it false.
    bool Rossa(int riga) {
        for (int c = 0; c < 14; ++c)
            if (lista->Griglia()->GetCellBackgroundColour(riga, c) != wxColour(255, 100, 100))
                return false;
        return true;
    }
    long long rossi = 0, bianchi = 0, vini = 0, rossiVini = 0, acque = 0;
    crvPanelMagazzino* lista = nullptr;
};
} // namespace

TEST_F(crvPanelMagazzinoTest, OpensFromTheHomePanelWithItsColumnsAndTotals) {
    // Stock 4.5 at average cost 10 is worth 45.0, and 54.9 with VAT at 22%. The stock is below the
    // minimum of 5, so the row must be red.
    Prodotto({{"id_fornitore", rossi},
              {"codice", "A1"},
              {"descrizione", "Chianti"},
              {"quantita_posseduta", 4.5},
              {"quantita_minima", 5.0},
              {"costo_medio", 10.0},
              {"iva_perc", 22.0},
              {"id_categoria", rossiVini},
              {"prezzo_listino", 15.0},
              {"prezzo_listino2", 14.0},
              {"prezzo_listino3", 13.0},
              {"ultima_modifica", "2024-03-07 10:11:12"}});
    // A negative stock has a negative value: -2 x 1 = -2.0, and -2.2 with VAT at 10%. Category 999
    // does not exist, so the category cell stays empty, but the product is still listed.
    Prodotto({{"id_fornitore", bianchi},
              {"codice", "B2"},
              {"descrizione", "Acqua"},
              {"quantita_posseduta", -2.0},
              {"quantita_minima", -2.0},
              {"costo_medio", 1.0},
              {"iva_perc", 10.0},
              {"id_categoria", 999}});
    // A product whose supplier does not exist is never listed.
    Prodotto({{"id_fornitore", -1}, {"codice", "X"}, {"descrizione", "Orfano"}});

    crvPanelPrincipale* home = m_frame->m_panelPrincipale;
    ASSERT_TRUE(crvTest::PremiPulsante(
        dynamic_cast<wxAnyButton*>(home->FindWindow(crvPanelPrincipale::ID_MAGAZZINO))));
    lista = m_frame->m_panelMagazzino;
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);

    wxGrid* g = lista->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 2);
    ASSERT_EQ(g->GetNumberCols(), 14);
    EXPECT_EQ(g->GetColLabelValue(7), "Costo medio tot. ivato");
    // The rows follow the description, Acqua before Chianti, and not the order in which the
    // products were stored.
    EXPECT_EQ(Colonna(0), "B2|A1");
    EXPECT_EQ(Colonna(2), "Bianchi spa|Rossi srl");
    EXPECT_EQ(Colonna(6), "-2.0|45.0");
    EXPECT_EQ(Colonna(7), "-2.2|54.9");
    EXPECT_EQ(Colonna(8), "|->Vini->Rossi");
    EXPECT_EQ(Colonna(9), "Si|Si");
    EXPECT_EQ(Colonna(12), "0.0|13.0");
    // The stored text starts with the year and the cell with the day. Only the first ten
    // characters, the date, are compared.
    EXPECT_EQ(g->GetCellValue(1, 13).Mid(0, 10), "07/03/2024");
    EXPECT_EQ(g->GetCellValue(0, 13), "");
    EXPECT_FALSE(Rossa(0)); // minimum equal to the stock
    EXPECT_TRUE(Rossa(1));  // minimum 5 over a stock of 4.5
    // Ties the grid row to the product: row 1 holds the product stored first, whose id is 1.
    EXPECT_EQ(lista->IdProdotto(1), "1");

    // Totals: hidden at first, shown and hidden again by their two buttons.
    EXPECT_FALSE(lista->TotaliVisibili());
    EXPECT_TRUE(Pulsante(M::ID_MOSTRA_TOTALI)->IsShown());
    EXPECT_FALSE(Pulsante(M::ID_NASCONDI_TOTALI)->IsShown());
    // The totals are worked out even while hidden: 45 - 2 = 43, 54.9 - 2.2 = 52.7 and 4.5 - 2 =
    // 2.5.
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    43.00");
    EXPECT_EQ(lista->TestoTotale(1), "Totale    52.70");
    EXPECT_EQ(lista->TestoTotale(2), "Quantita'    2.50");
    Premi(M::ID_MOSTRA_TOTALI);
    EXPECT_TRUE(lista->TotaliVisibili());
    EXPECT_FALSE(Pulsante(M::ID_MOSTRA_TOTALI)->IsShown());
    Premi(M::ID_NASCONDI_TOTALI);
    EXPECT_FALSE(lista->TotaliVisibili());
    EXPECT_TRUE(Pulsante(M::ID_MOSTRA_TOTALI)->IsShown());

    EXPECT_EQ(lista->SceltaListino()->GetStringSelection(), "Listino 1");
    for (int id : {M::ID_MODIFICA, M::ID_ELIMINA, M::ID_VISUALIZZA, M::ID_CARICO_SCARICO})
        EXPECT_TRUE(Pulsante(id)->IsEnabled()) << id;

    // Leaving stores the 14 column widths.
    g->SetColSize(1, 230);
    Premi(M::ID_ESCI);
    EXPECT_EQ(m_frame->PanelMostrato(), home);
    // Leaving closes the panel and clears the frame's pointer, so lista and g must not be used
    // again until the list is reopened.
    EXPECT_EQ(m_frame->m_panelMagazzino, nullptr);
    wxConfigBase* config = wxGetApp().GetConfig();
    for (int c = 0; c < 14; ++c)
        EXPECT_TRUE(config->HasEntry(wxString::Format("dimensioni_colonne/magazzino/%d", c))) << c;
    EXPECT_EQ(config->ReadLong("dimensioni_colonne/magazzino/1", 0), 230);

    // The next opening reads them back.
    lista = ApriLista();
    EXPECT_EQ(lista->Griglia()->GetColSize(1), 230);
    // Column 0 was not resized and comes back with its width of 100.
    EXPECT_EQ(lista->Griglia()->GetColSize(0), 100);
}

// The stock columns are quantities: drawn with two decimals as the double rounds, on a
// row below its minimum too, while the totals of what the stock costs are amounts and
// take their half cent up.
TEST_F(crvPanelMagazzinoTest, StockDrawsAsAQuantityAndItsCostToTheCentHalfUp) {
    // Costs of 1 and 0 leave 0.945 as the whole taxable total, which as an amount becomes 0.95,
    // while the same 0.945 drawn as a stock gives 0.94.
    Prodotto({{"id_fornitore", rossi},
              {"codice", "A1"},
              {"descrizione", "Anice"},
              {"quantita_posseduta", 0.945}, // the double is 0.94499999...
              {"quantita_minima", 0.125},
              {"costo_medio", 1.0},
              {"iva_perc", 0.0}});
    // 70.125 lies exactly between two cents and is drawn as 70.12, the even one. This stock is
    // below its minimum, so the red row goes through the same drawing.
    Prodotto({{"id_fornitore", rossi},
              {"codice", "B2"},
              {"descrizione", "Basilico"},
              {"quantita_posseduta", 70.125}, // exactly half a cent in binary
              {"quantita_minima", 100.945},
              {"costo_medio", 0.0},
              {"iva_perc", 0.0}});
    lista = ApriLista();
    wxGrid* g = lista->Griglia();
    ASSERT_EQ(Colonna(0), "A1|B2");
    EXPECT_FALSE(Rossa(0));
    EXPECT_TRUE(Rossa(1));
    // Reads the text as it is painted, because the value kept in the cell is not yet rounded to
    // two decimals.
    EXPECT_EQ(crvTest::TestoDisegnato(g, 0, 3, Cartella()), "0.94");
    EXPECT_EQ(crvTest::TestoDisegnato(g, 0, 4, Cartella()), "0.12");
    EXPECT_EQ(crvTest::TestoDisegnato(g, 1, 3, Cartella()), "70.12");
    EXPECT_EQ(crvTest::TestoDisegnato(g, 1, 4, Cartella()), "100.94");
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    0.95");
    EXPECT_EQ(lista->TestoTotale(1), "Totale    0.95");
    // The quantities are added before rounding: 0.945 + 70.125 = 71.07, where the drawn figures
    // would add up to 71.06.
    EXPECT_EQ(lista->TestoTotale(2), "Quantita'    71.07");
}

TEST_F(crvPanelMagazzinoTest, EveryFilterReloadsAtOnce) {
    Prodotto({{"id_fornitore", rossi},
              {"codice", "OL1"},
              {"codice_barre", "8001"},
              {"descrizione", "l'olio buono"},
              {"quantita_posseduta", 3.0},
              {"ultima_modifica", "2024-05-10 09:00:00"}});
    Prodotto({{"id_fornitore", bianchi},
              {"codice", "AC1"},
              {"codice_barre", "8002"},
              {"descrizione", "Aceto"},
              {"quantita_posseduta", -1.0},
              {"ultima_modifica", "2024-05-12 09:00:00"}});
    Prodotto({{"id_fornitore", bianchi},
              {"codice", "NL"},
              {"descrizione", "Fuori listino"},
              {"a_magazzino", 0}});
    Prodotto({{"id_fornitore", bianchi},
              {"codice", "NU"},
              {"descrizione", "Senza flag"},
              {"a_magazzino", nullptr}});
    lista = ApriLista();
    // On opening, only products with a_magazzino set are listed: NL, with 0, and NU, with NULL,
    // are both missing.
    EXPECT_EQ(Colonna(0), "AC1|OL1");

    // The apostrophe has to reach the query as plain text; taken as a quote it would break the
    // SQL.
    crvTest::Digita(Campo(M::ID_DESCRIZIONE), "l'o");
    EXPECT_EQ(Colonna(0), "OL1");
    Campo(M::ID_DESCRIZIONE)->Clear();
    EXPECT_EQ(Colonna(0), "AC1|OL1");
    // The match ignores case, since "bian" finds "Bianchi spa".
    crvTest::Digita(Campo(M::ID_FORNITORE), "bian");
    EXPECT_EQ(Colonna(0), "AC1");
    Campo(M::ID_FORNITORE)->Clear();
    // The text may be anywhere in the bar code: "01" is the end of 8001 and does not occur in
    // 8002.
    crvTest::Digita(Campo(M::ID_CODICE_BARRE), "01");
    EXPECT_EQ(Colonna(0), "OL1");
    Campo(M::ID_CODICE_BARRE)->Clear();

    // Dates: only a complete date filters; the end date leaves out its own day.
    crvTest::Digita(Campo(M::ID_DATA_INIZIO), "11/05/202");
    EXPECT_EQ(Colonna(0), "AC1|OL1");
    // The added digit completes 11/05/2024, and the filter starts to work: AC1, changed on 12 May,
    // stays and OL1, changed on 10 May, goes.
    crvTest::Digita(Campo(M::ID_DATA_INIZIO), "4");
    EXPECT_EQ(Colonna(0), "AC1");
    Campo(M::ID_DATA_INIZIO)->Clear();
    // OL1 was changed on 10 May itself and AC1 two days later, so nothing is left.
    crvTest::Digita(Campo(M::ID_DATA_FINE), "10/05/2024");
    EXPECT_EQ(Colonna(0), "");
    Campo(M::ID_DATA_FINE)->Clear();
    EXPECT_EQ(Colonna(0), "AC1|OL1");
    // A date field takes every key as typed, without the bell: what cannot be a date,
    // or is no day of the calendar, adds no condition and lists everything.
    const struct {
        int campo;
        const char* testo;
    } nonDate[] = {{M::ID_DATA_INIZIO, "1x/05/2024"},
                   {M::ID_DATA_FINE, "10/05/2024/"},
                   {M::ID_DATA_INIZIO, "31/02/2024"},
                   {M::ID_DATA_FINE, "00/13/2024"},
                   {M::ID_DATA_FINE, "aa"}};
    for (const auto& c : nonDate) {
        // The count is taken before typing, so that only a bell rung by these keys makes the
        // comparison fail.
        const unsigned long campanelli = vardoCampanello::Suonati();
        crvTest::Digita(Campo(c.campo), c.testo);
        EXPECT_EQ(Campo(c.campo)->GetValue(), c.testo);
        EXPECT_EQ(vardoCampanello::Suonati(), campanelli) << c.testo;
        EXPECT_EQ(Colonna(0), "AC1|OL1") << c.testo;
        Campo(c.campo)->Clear();
    }

    Clicca(M::ID_GIACENZE_POSITIVE);
    EXPECT_EQ(Colonna(0), "OL1");
    // The two stock filters are joined, and no stock is both above and below zero. The empty list
    // must also disable the row buttons and bring the totals to zero.
    Clicca(M::ID_GIACENZE_NEGATIVE);
    EXPECT_EQ(Colonna(0), "");
    for (int id : {M::ID_MODIFICA, M::ID_ELIMINA, M::ID_VISUALIZZA, M::ID_CARICO_SCARICO})
        EXPECT_FALSE(Pulsante(id)->IsEnabled()) << id;
    EXPECT_EQ(lista->TestoTotale(0), "Imponibile    0.00");
    Clicca(M::ID_GIACENZE_POSITIVE);
    EXPECT_EQ(Colonna(0), "AC1");
    Clicca(M::ID_GIACENZE_NEGATIVE);

    Clicca(M::ID_NON_A_LISTINO);
    EXPECT_EQ(Colonna(0), "AC1|NL|NU|OL1") << "both on: no condition, NULL included";
    EXPECT_EQ(Colonna(9), "Si|No|No|Si");
    // With only the "not in the list" box on, NL is found but NU is not: a NULL flag appears only
    // when neither value is asked for.
    Clicca(M::ID_A_LISTINO);
    EXPECT_EQ(Colonna(0), "NL");
    // With both boxes off nothing is listed, unlike both on, which drops the condition.
    Clicca(M::ID_NON_A_LISTINO);
    EXPECT_EQ(Colonna(0), "");
    Clicca(M::ID_A_LISTINO);

    Clicca(M::ID_ORDINA_CODICE);
    EXPECT_EQ(Colonna(0), "AC1|OL1");
    EXPECT_EQ(Colonna(1), "Aceto|l'olio buono");
}

TEST_F(crvPanelMagazzinoTest, CategoriesFilterAndGroupInTreeOrder) {
    Prodotto({{"id_fornitore", rossi},
              {"codice", "R"},
              {"descrizione", "Barolo"},
              {"id_categoria", rossiVini}});
    // A product directly in the parent category, to tell a filter on Vini from one that would take
    // in its child as well.
    Prodotto({{"id_fornitore", rossi},
              {"codice", "V"},
              {"descrizione", "Aaa vino"},
              {"id_categoria", vini}});
    Prodotto({{"id_fornitore", rossi},
              {"codice", "Q"},
              {"descrizione", "Zeta acqua"},
              {"id_categoria", acque}});
    Prodotto({{"id_fornitore", rossi}, {"codice", "S"}, {"descrizione", "Sfuso"}});
    Prodotto({{"id_fornitore", rossi},
              {"codice", "P"},
              {"descrizione", "Perso"},
              {"id_categoria", 4242}});
    lista = ApriLista();
    // Not grouped, the list follows the description, and P shows although its category 4242 does
    // not exist.
    EXPECT_EQ(Colonna(0), "V|R|P|S|Q");

    // Selecting a node changes nothing until the next reload; then only that category.
    Seleziona("Vini");
    EXPECT_EQ(Colonna(0), "V|R|P|S|Q");
    Premi(M::ID_AGGIORNA);
    // R is in the child category Rossi and is left out: the filter does not go down the tree.
    EXPECT_EQ(Colonna(0), "V");
    // The box is added to the selected category instead of replacing it, and no product can both
    // lack a category and be in Vini.
    Clicca(M::ID_CATEGORIA_NON_IMPOSTATA);
    EXPECT_EQ(Colonna(0), "");
    Clicca(M::ID_CATEGORIA_NON_IMPOSTATA);
    // Selecting the root removes the category filter. As with any node this waits for the next
    // reload, which the grouping box below brings about.
    lista->Albero()->SelectItem(lista->Radice());

    // Grouped: no category first, then the tree depth first (Acque, Vini, Vini->Rossi);
    // a category that is not in the tree is left out.
    Clicca(M::ID_ORDINA_CATEGORIA);
    EXPECT_EQ(Colonna(0), "S|Q|V|R");
    EXPECT_EQ(Colonna(8), "|->Acque|->Vini|->Vini->Rossi");
}

TEST_F(crvPanelMagazzinoTest, RowButtonsActOnTheCursorRow) {
    // In an empty table the products get ids 1, 2 and 3 in the order of the list, so row n must
    // open product n + 1.
    for (const char* c : {"A", "B", "C"})
        Prodotto({{"id_fornitore", rossi}, {"codice", c}, {"descrizione", c}});
    lista = ApriLista();
    crvTest::SelezionaRiga(lista->Griglia(), 2);
    Premi(M::ID_VISUALIZZA);
    crvPanelOperazioniMagazzino* editor = m_frame->m_panelOperazioniMagazzino;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Modo(), MODO_VISUALIZZA);
    EXPECT_EQ(editor->IdProdotto(), 3);
    // Cancelling the editor brings back the same list panel, so lista can still be used for the
    // next row.
    Premi(crvPanelOperazioniMagazzino::ID_ANNULLA);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);

    crvTest::SelezionaRiga(lista->Griglia(), 1);
    Premi(M::ID_MODIFICA);
    ASSERT_NE(m_frame->m_panelOperazioniMagazzino, nullptr);
    EXPECT_EQ(m_frame->m_panelOperazioniMagazzino->Modo(), MODO_MODIFICA);
    EXPECT_EQ(m_frame->m_panelOperazioniMagazzino->IdProdotto(), 2);
    Premi(crvPanelOperazioniMagazzino::ID_ANNULLA);

    crvTest::SelezionaRiga(lista->Griglia(), 0);
    Premi(M::ID_CARICO_SCARICO);
    EXPECT_NE(m_frame->m_panelCaricoScarico, nullptr);
}

TEST_F(crvPanelMagazzinoTest, AnEmptyListStillOpensANewProduct) {
    lista = ApriLista();
    EXPECT_EQ(lista->Griglia()->GetNumberRows(), 0);
    for (int id : {M::ID_MODIFICA, M::ID_ELIMINA, M::ID_VISUALIZZA, M::ID_CARICO_SCARICO})
        EXPECT_FALSE(Pulsante(id)->IsEnabled()) << id;
    // There is no current row to print, so the press must leave the list showing.
    Premi(M::ID_STAMPA_SITUAZIONE); // does nothing
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    Premi(M::ID_NUOVO);
    ASSERT_NE(m_frame->m_panelOperazioniMagazzino, nullptr);
    EXPECT_EQ(m_frame->m_panelOperazioniMagazzino->Modo(), MODO_NUOVO);
    // A new product has no row in the table yet, and the editor holds -1 as its id.
    EXPECT_EQ(m_frame->m_panelOperazioniMagazzino->IdProdotto(), -1);
}

TEST_F(crvPanelMagazzinoTest, DeleteRemovesTheProductAndItsSerialsTogether) {
    long long kit = Prodotto({{"id_fornitore", rossi}, {"codice", "KIT"}, {"descrizione", "Kit"}});
    long long pezzo =
        Prodotto({{"id_fornitore", rossi}, {"codice", "PZ"}, {"descrizione", "Pezzo"}});
    // Links the kit to its component, to see later that deleting the kit does not touch this row.
    ASSERT_TRUE(m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES (NULL,?,?,1)", {kit, pezzo}));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO dettagli_magazzino VALUES (?,'S1','S9')", {kit}));
    lista = ApriLista();
    crvTest::SelezionaRiga(lista->Griglia(), 0);
    ASSERT_EQ(lista->IdProdotto(0), wxString::Format("%lld", kit));

    // Answering no must leave both products in the table.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(M::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare il prodotto selezionato?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 2);

    // A failing serial delete takes the product delete back with it.
    ASSERT_TRUE(m_db->EseguiScript("CREATE TRIGGER no_del BEFORE DELETE ON dettagli_magazzino "
                                   "BEGIN SELECT RAISE(ABORT, 'serials locked'); END;"));
    // The replies are used in the order given: yes to the confirmation, then OK to the error box.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(M::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'eliminazione dei seriali: serials locked");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 2);
    EXPECT_EQ(lista->Griglia()->GetNumberRows(), 2);

    ASSERT_TRUE(m_db->EseguiScript("DROP TRIGGER no_del"));

    // Another program holding the file: said in words, as what was not deleted.
    {
        crvSecondoProgramma altro(m_db->Percorso());
        // BEGIN IMMEDIATE takes the write lock, so the deletion cannot start writing until the
        // other program rolls back.
        ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE magazzino SET id = id;"));
        sqlite3_busy_timeout(m_db->Handle(), 50);
        crvTest::SelezionaRiga(lista->Griglia(), 0);
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(M::ID_ELIMINA);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  wxString::FromUTF8("Errore durante l'eliminazione del prodotto: il file è in "
                                     "uso da un altro programma; riprovare più tardi.\n"
                                     "Non è stato eliminato nulla."));
        // The failed deletion must not leave a transaction open on the panel's connection, or
        // later writes would end up inside it.
        EXPECT_EQ(m_db->ProfonditaTransazione(), 0);
        ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        // Gives the connection a longer wait again, after the 50 ms that kept the failure short.
        sqlite3_busy_timeout(m_db->Handle(), 2000);
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 2);

    // With the trigger and the lock both gone, the same deletion goes through and removes the kit
    // with its serials.
    crvTest::SelezionaRiga(lista->Griglia(), 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(M::ID_ELIMINA);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE id = ?", {kit}), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dettagli_magazzino"), 0);
    // Component rows stay; the list reloads.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino"), 1);
    EXPECT_EQ(Colonna(0), "PZ");
}

TEST_F(crvPanelMagazzinoTest, ADamagedCategoryTreeNeitherHangsNorRepeats) {
    // This category is its own parent, and the next two are each the parent of the other. A walk
    // that followed such links without a check would not end.
    ASSERT_TRUE(m_db->Esegui("INSERT INTO categorie VALUES (-1,-1,'Giro','','')"));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO categorie VALUES (50,51,'A','','')"));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO categorie VALUES (51,50,'B','','')"));
    Prodotto({{"id_fornitore", rossi}, {"codice", "S"}, {"descrizione", "Sfuso"}});
    lista = ApriLista();
    // Giro appears once beside the three good categories. A and B lead only to each other and
    // never to the root, so they are not in the tree.
    EXPECT_EQ(lista->ItemCategorie().size(), 4u); // Acque, Giro, Vini, Rossi
    Clicca(M::ID_ORDINA_CATEGORIA);
    EXPECT_EQ(Colonna(0), "S") << "listed once";
}

TEST_F(crvPanelMagazzinoTest, QueryErrorsAreReportedAndThePanelStillWorks) {
    // Renaming the table makes the category query fail. The reply is queued first because the
    // error box comes up while the list is opening.
    ASSERT_TRUE(m_db->Esegui("ALTER TABLE categorie RENAME TO altro"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    lista = ApriLista();
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante l'aggiornamento elenco categorie: no such table"));
    EXPECT_TRUE(lista->ItemCategorie().empty());

    ASSERT_TRUE(m_db->Esegui("ALTER TABLE magazzino RENAME TO altro2"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(M::ID_AGGIORNA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    // The message quotes the whole SELECT, so only its start and the database's reason at its end
    // are compared.
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante la lettura della tabella magazzino (SELECT magazzino.codice,"));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("): no such table: magazzino"));
    // The failed read leaves no row to act on, so the row buttons are disabled, while a new
    // product can still be opened.
    EXPECT_FALSE(Pulsante(M::ID_MODIFICA)->IsEnabled());
    crvTestDialoghi::Get().Rispondi(wxID_OK); // the editor's own category tree
    Premi(M::ID_NUOVO);
    EXPECT_NE(m_frame->m_panelOperazioniMagazzino, nullptr);
}

// The chooser modes add "Seleziona" (id 24) above Esci; no mode is refused or reported.
TEST_F(crvPanelMagazzinoTest, TheChooserModesHaveTheSelectButton) {
    Prodotto({{"id_fornitore", rossi}, {"codice", "A1"}, {"descrizione", "Chianti"}});
    // The last case is a mode with no constant of its own: the panel opens as a plain list without
    // the button.
    const struct {
        int modo;
        bool seleziona;
    } casi[] = {{MODO_LISTA, false},           {MODO_SCELTA_FATTURE, true},
                {MODO_SCELTA_FORNITURE, true}, {MODO_SCELTA_NOTE_VENDITA, true},
                {MODO_SCELTA_DDT, false},      {99, false}};
    for (const auto& c : casi) {
        crvTestDialoghi::Get().Azzera();
        // Opened straight through the frame, because the mode has to be passed when the panel is
        // created.
        crvPanelMagazzino* p = m_frame->Apri(m_frame->m_panelMagazzino, m_frame->m_db, c.modo);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u) << c.modo;
        EXPECT_EQ(p->Griglia()->GetNumberRows(), 1) << c.modo;
        wxWindow* seleziona = p->FindWindow(M::ID_SCEGLI);
        // Stops the test if the button is present in the wrong mode or missing from a right one,
        // before its position is read.
        ASSERT_EQ(seleziona != nullptr, c.seleziona) << c.modo;
        if (seleziona) {
            // Below every other button of the column, Esci alone under it.
            EXPECT_LT(seleziona->GetPosition().y, p->FindWindow(M::ID_ESCI)->GetPosition().y);
            EXPECT_GT(seleziona->GetPosition().y, p->FindWindow(M::ID_CREA_SITO)->GetPosition().y);
            crvTest::PremiPulsante(wxDynamicCast(seleziona, wxAnyButton));
            // Pressing the button here leaves the list showing.
            EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(p));
        }
        // The panel is closed and the pending events are handled before the next mode opens its
        // own through the same pointer.
        m_frame->Chiudi(m_frame->m_panelMagazzino);
        crvTest::SvuotaEventi();
    }
}
