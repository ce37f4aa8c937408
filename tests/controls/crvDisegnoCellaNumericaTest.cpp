/*
 * Checks how numeric grid cells turn a stored text into the drawn one, at three levels. The first
 * test calls crvDisegnoCellaNumerica::Testo directly. The second walks the table in Schermi(): it
 * opens each screen in a new frame, collects the number columns of its grids and compares them
 * with the table in both directions, drawing the sample values of VALORI in each. The third saves
 * two invoices and reads the drawn cells of the list and of the invoice's rows. Columns are found
 * by label, and by `ordine` where a label occurs more than once on a screen.
 */
#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvTestFatture.h"
#include "documents/sales/crvPortaSeriale.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <gtest/gtest.h>
#include <wx/anybutton.h>
#include <wx/grid.h>
#include <functional>
#include <memory>
#include <vector>

namespace {
// These two stand where a number of decimals is expected, so `decimali` in the tables below is 2,
// 4 or one of these modes.
const int INTERO = crvDisegnoCellaNumerica::INTERO;
const int QUANTITA = crvDisegnoCellaNumerica::QUANTITA;
} // namespace

// The text for a stored text, in the program's own language (the tests run under the
// locale the program sets): always a point, never a thousands mark.
TEST(crvDisegnoCellaNumerica, IlTestoEIlNumeroMemorizzatoConLeSueCifre) {
    // The same text can differ by mode. "2.675" is held in binary as slightly less than 2.675, so
    // "%.2f" gives 2.67 for QUANTITA, while an amount with 2 decimals is rounded on its decimal
    // value and gives 2.68. A single point without a comma is a decimal point: "12.345" stays
    // 12.3450, whereas "1.234,56" is 1234.56.
    struct {
        const char* memorizzato;
        int decimali;
        const char* atteso;
    } casi[] = {
        {"1348.56", 2, "1348.56"},    {"1348.56", 4, "1348.5600"}, {"59.5", 2, "59.50"},
        {"120", 2, "120.00"},         {"120.0", 4, "120.0000"},    {"0.5", 2, "0.50"},
        {"1234567.891", 2, "1234567.89"}, {"-7.25", 2, "-7.25"},   {"-0", 2, "0.00"},
        {"0", 4, "0.0000"},           {"  12.5 ", 2, "12.50"},     {"+3", 2, "3.00"},
        {".5", 2, "0.50"},            {"1e3", 2, "1000.00"},
        // A text an older file keeps with a comma is the number it shows.
        {"12,50", 2, "12.50"},        {"1,5", 2, "1.50"},          {"-0,945", 2, "-0.95"},
        {" 7,25 ", 4, "7.2500"},
        // Points before a comma are thousands marks, as a field reads them.
        {"1.234,56", 2, "1234.56"},   {"-1.000,00", 2, "-1000.00"}, {"1.234,56", INTERO, "1234.56"},
        {"1.234.567,5", QUANTITA, "1234567.50"}, {"12.345", 4, "12.3450"},
        // Amounts to the cent half up on their decimal value; quantities as "%.2f".
        {"2.675", 2, "2.68"},         {"0.945", 2, "0.95"},        {"-0.945", 2, "-0.95"},
        {"70.125", 2, "70.13"},       {"0.994999", 2, "0.99"},     {"-0.004", 2, "0.00"},
        {"2.675", QUANTITA, "2.67"},  {"0.945", QUANTITA, "0.94"}, {"1.5", QUANTITA, "1.50"},
        {"-0", QUANTITA, "0.00"},     {"2.675", 4, "2.6750"},
        // Whole-number columns: a whole number without decimals, a fraction kept whole.
        {"2026", INTERO, "2026"},     {"22.0", INTERO, "22"},      {"-3", INTERO, "-3"},
        {"0", INTERO, "0"},           {"-0.0", INTERO, "0"},       {"2.5", INTERO, "2.5"},
        {"33.3333", INTERO, "33.3333"},
        // What is not a stored number is drawn as it is.
        {"", 2, ""},                  {"", INTERO, ""},            {"12abc", 2, "12abc"},
        {"1,5,0", 2, "1,5,0"},        {"inf", 2, "inf"},
        {"nan", 4, "nan"},            {"-", 2, "-"},               {"1e999", 2, "1e999"},
        {"0x10", INTERO, "0x10"},     {"12 3", 2, "12 3"},         {"\xe2\x82\xac 5", 2, "\xe2\x82\xac 5"},
    };
    // Both texts go through FromUTF8 because the euro case is written as UTF-8 bytes, which a
    // plain conversion would read by the current locale.
    for (const auto& c : casi)
        EXPECT_EQ(crvDisegnoCellaNumerica::Testo(wxString::FromUTF8(c.memorizzato), c.decimali),
                  wxString::FromUTF8(c.atteso))
            << "\"" << c.memorizzato << "\" with " << c.decimali;
}

namespace {
using F = crvFramePrincipale;

// Handling an event can queue others, as when a panel is built and then laid out, so the queue is
// emptied more than once.
void Attendi() {
    for (int i = 0; i < 3; ++i) {
        crvTest::SvuotaEventi();
        wxYield();
    }
}

// Every grid of the window, in the order they were made.
void Griglie(wxWindow* w, std::vector<wxGrid*>& trovate) {
    // Goes depth first, each grid before its own children. `ordine` is counted along this order,
    // so changing the walk would change which column an entry of the table means.
    for (wxWindow* figlio : w->GetChildren()) {
        if (wxGrid* g = dynamic_cast<wxGrid*>(figlio))
            trovate.push_back(g);
        Griglie(figlio, trovate);
    }
}

// Gives the first column with the label, or -1 if there is none, which must not be used as a
// column.
int ColonnaDi(wxGrid* g, const wxString& etichetta) {
    for (int c = 0; c < g->GetNumberCols(); ++c)
        if (g->GetColLabelValue(c) == etichetta)
            return c;
    return -1;
}

// A column that draws numbers: ours, or one of the toolkit's own number renderers.
bool ColonnaNumerica(wxGrid* g, int c) {
    // GetCellRenderer hands over a reference that has to be released with DecRef. The casts come
    // before it, since the renderer may be gone afterwards. Row 0 stands for the whole column,
    // also in a grid without rows.
    wxGridCellRenderer* r = g->GetCellRenderer(0, c);
    const bool numerica = dynamic_cast<crvDisegnoCellaNumerica*>(r) ||
                          dynamic_cast<wxGridCellFloatRenderer*>(r) ||
                          dynamic_cast<wxGridCellNumberRenderer*>(r);
    r->DecRef();
    return numerica;
}

// One expected number column of a screen. The label and `ordine` together identify it.
struct Colonna {
    const char* etichetta;
    // 2, 4, INTERO or QUANTITA: it selects which field of Valore the column must draw.
    int decimali;
    // Which of the screen's number columns with this label, in the order the grids
    // were made (an editor's warehouse search has plain columns of the same names).
    int ordine = 0;
};

// A screen to open and the number columns it must have. An empty list, as for the customer orders,
// states that the screen has no number column at all.
struct Schermo {
    const char* nome;
    std::function<void(F*)> apri;
    std::vector<Colonna> colonne;
};

// Opens a screen as a user does, through its button on the main panel. The ASSERT leaves only this
// helper, not the test, which then stops because the main panel is still the one shown.
void Lista(F* f, int id) {
    wxAnyButton* b = dynamic_cast<wxAnyButton*>(f->m_panelPrincipale->FindWindow(id));
    ASSERT_TRUE(b) << id;
    crvTest::PremiPulsante(b);
}

typedef crvPanelPrincipale P;
// The rows of the documents, with both discounts, one or none.
std::vector<Colonna> Righe(int sconti) {
    // Five columns that all the rows grids described here share, then the discounts: Righe(1) adds
    // "Sconto", Righe(2) "Sconto2" as well.
    std::vector<Colonna> v = {{"Quantita'", 2}, {"Iva%", INTERO}, {"Prezzo unitario", 4},
                              {"Totale", 4}, {"Totale ivato", 4}};
    if (sconti > 0)
        v.push_back({"Sconto", INTERO});
    if (sconti > 1)
        v.push_back({"Sconto2", INTERO});
    return v;
}

// The editor's warehouse search: its stock and VAT drawn as the product list draws them,
// its costs and list prices amounts, as every amount in a cell (`ordine` 1 where the rows
// grid has a column of the same label).
std::vector<Colonna> ConRicerca(std::vector<Colonna> v, bool costoMedio = true,
                                bool listino = true) {
    // Extends its own copy of the list, so calls can be nested. Quantity and VAT have `ordine` 1
    // because the rows grid already holds place 0 for both labels. The two flags leave out a
    // column that an editor's search does not have: the FVS editor passes false for the average
    // cost, the two order editors for the list price.
    v.push_back({"Quantita'", QUANTITA, 1});
    v.push_back({"Iva%", QUANTITA, 1});
    v.push_back({"Prezzo d'acquisto", 2});
    if (costoMedio)
        v.push_back({"Costo medio", 2});
    if (listino)
        v.push_back({"Prezzo listino", 2});
    return v;
}

// The instalments' grid: its two amounts, beside the rows' columns.
std::vector<Colonna> ConPagamenti(std::vector<Colonna> v) {
    // The position within the vector does not matter, since columns are matched by label and
    // `ordine`, so this can be applied before or after the search columns.
    v.push_back({"Importo", 2});
    v.push_back({"Importo saldato", 2});
    return v;
}

// Built once, on the first call. To cover a new screen, add an entry here; when a screen gains a
// number column, its entry must gain it too or the test fails.
const std::vector<Schermo>& Schermi() {
    static const std::vector<Schermo> v = {
        // Lists.
        {"invoices", [](F* f) { Lista(f, P::ID_FATTURE); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Imponibile", 2}, {"Totale euro", 2},
          {"Imp. saldato", 2}}},
        {"FVS", [](F* f) { f->ApriPanelFVSDaPrincipale(); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Totale euro", 2}}},
        {"delivery notes", [](F* f) { Lista(f, P::ID_DDT); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Totale euro", 2}}},
        // With the grid of the notes chosen to invoice below the list.
        {"delivery notes to invoice", [](F* f) { f->ApriPanelDDTDaFatture(); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Totale euro", 2}, {"Numero", INTERO, 1},
          {"Anno", INTERO, 1}, {"Totale euro", 2, 1}}},
        {"quotes", [](F* f) { Lista(f, P::ID_PREVENTIVI); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Totale euro", 2}}},
        {"customer orders", [](F* f) { Lista(f, P::ID_ORDINI_CLIENTE); }, {}},
        {"receipts", [](F* f) { Lista(f, P::ID_SCONTRINI); },
         {{"Numero", INTERO}, {"Totale euro", 2}}},
        {"sales notes", [](F* f) { f->ApriPanelNoteVenditaDaPrincipale(); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Totale euro", 2}}},
        {"pro-forma sales", [](F* f) { Lista(f, P::ID_VENDITE); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Imponibile", 2}, {"Totale euro", 2},
          {"Imp. saldato", 2}, {"Ricavi", 2}}},
        {"supplies", [](F* f) { Lista(f, P::ID_FORNITURE); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Imponibile", 2}, {"Totale euro", 2},
          {"Imp. saldato", 2}}},
        {"outgoing documents", [](F* f) { Lista(f, P::ID_USCITE); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Imponibile", 2}, {"Totale euro", 2},
          {"Imp. saldato", 2}}},
        {"supplier orders", [](F* f) { Lista(f, P::ID_ORDINI_FORNITORI); },
         {{"Numero", INTERO}, {"Anno", INTERO}}},
        {"products", [](F* f) { Lista(f, P::ID_MAGAZZINO); },
         {{"Qta posseduta", 2}, {"Qta minima", 2}, {"Costo medio unit.", 2},
          {"Costo medio totale", 2}, {"Costo medio tot. ivato", 2}, {"Listino 1", 2},
          {"Listino 2", 2}, {"Listino 3", 2}}},
        {"label queue", [](F* f) { Lista(f, P::ID_STAMPA_ETICHETTE); },
         {{"Prezzo unitario", 2}, {"Quantita'", QUANTITA}, {"Prezzo d'acquisto", 2},
          {"Costo medio", 2}, {"Prezzo listino", 2}}},
        {"products to reorder", [](F* f) { f->ApriPanelProdottiDaOrdinareDaMagazzino(); },
         {{"Q.ta posseduta", 2}, {"Q.ta minima", 2}, {"Costo acquisto", 2}}},
        {"stock view", [](F* f) { f->ApriPanelVisualizzaListaMagazzinoDaMagazzino(); },
         {{"Q.ta posseduta", 2}, {"Q.ta minima", 2}, {"Costo acquisto", 2},
          {"Costo totale", 2}}},
        {"customers", [](F* f) { Lista(f, P::ID_CLIENTI); }, {{"Cod.", INTERO}}},
        {"suppliers", [](F* f) { Lista(f, P::ID_FORNITORI); }, {{"Codice", INTERO}}},
        {"agents", [](F* f) { Lista(f, P::ID_AGENTI); }, {{"Cod.", INTERO}}},
        {"collaborators", [](F* f) { Lista(f, P::ID_COLLABORATORI); }, {{"Cod.", INTERO}}},
        {"statement", [](F* f) { f->ApriPanelEstrattoContoDaClienti("1", "Cliente"); },
         {{"Numero doc.", INTERO}, {"Anno doc.", INTERO}, {"Dare", 2}, {"Avere", 2}}},
        {"invoice schedule", [](F* f) { f->ApriPanelScadenziarioDaFatture(); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Importo", 2}, {"Imp. saldato", 2}}},
        {"sales schedule", [](F* f) { f->ApriPanelScadenziarioDaVendite(); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Importo", 2}, {"Imp. saldato", 2}}},
        {"supply schedule", [](F* f) { f->ApriPanelScadenziarioDaForniture(); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Importo", 2}, {"Imp. saldato", 2}}},
        {"outgoing schedule", [](F* f) { f->ApriPanelScadenziarioDaUscite(); },
         {{"Numero", INTERO}, {"Anno", INTERO}, {"Importo", 2}, {"Imp. saldato", 2}}},
        {"commissions", [](F* f) { f->ApriPanelProvvigioniAgentiDaAgenti("1", "Agente"); },
         {{"Totale imponibile", 2}, {"Spese tecniche", 2}, {"Sconti/omaggi", 2},
          {"Totale netto", 2}, {"Percentuale", 2}, {"Provvigioni", 2}}},
        // Editors, new and empty.
        {"invoice",
         [](F* f) { f->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", true, "", "", "", ""); },
         ConRicerca(ConPagamenti(Righe(2)))},
        {"FVS", [](F* f) { f->ApriPanelOperazioniFVSDaFVS(MODO_NUOVO, "-1", true, "", "", "", ""); },
         ConRicerca(Righe(2), false)},
        {"delivery note",
         [](F* f) { f->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "-1", true, "", ""); },
         ConRicerca(Righe(1))},
        {"quote",
         [](F* f) { f->ApriPanelOperazioniPreventiviDaPreventivi(MODO_NUOVO, "-1", true, "", ""); },
         ConRicerca(Righe(2))},
        {"customer order",
         [](F* f) {
             f->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(MODO_NUOVO, "-1", true, "", "");
         },
         ConRicerca(Righe(0), true, false)},
        {"outgoing document",
         [](F* f) { f->ApriPanelOperazioniUsciteDaUscite(MODO_NUOVO, "-1", true, "", ""); },
         ConRicerca(ConPagamenti(Righe(2)))},
        {"supplier order",
         [](F* f) {
             f->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_NUOVO, "-1", true, "", "");
         },
         ConRicerca(Righe(0), true, false)},
        {"pro-forma sale",
         [](F* f) {
             f->ApriPanelOperazioniVenditeDaVendite(MODO_NUOVO, "-1", true, "", "", "", "");
         },
         [] {
             // The costs' grid shows prices and totals with two decimals; it comes after
             // the search, whose stock and VAT are the second of their labels.
             std::vector<Colonna> v = ConRicerca(ConPagamenti(Righe(2)));
             // These labels do not occur as numbers in the search, so the costs' grid is the
             // second place with them, `ordine` 1. Unlike the rows grid, which has four decimals
             // here, it draws two.
             for (const char* e : {"Prezzo unitario", "Totale", "Totale ivato"})
                 v.push_back({e, 2, 1});
             // Rows grid 0, search 1, costs' grid 2: these two labels occur in all three.
             v.push_back({"Quantita'", 2, 2});
             v.push_back({"Iva%", INTERO, 2});
             for (const char* e : {"Sconto", "Sconto2"})
                 v.push_back({e, INTERO, 1});
             return v;
         }()},
        {"sales note",
         [](F* f) { f->ApriPanelOperazioniNoteVenditaDaNoteVendita(MODO_NUOVO, "-1", true, "", ""); },
         {{"Quantita'", 2}, {"Prezzo unitario", 2}, {"Totale", 2}}},
        {"receipt",
         [](F* f) {
             // It opens the register's port at once and says it cannot.
             crvTestDialoghi::Get().Rispondi(wxID_OK);
             // The answer has to be queued before this call, because the message comes up while
             // the editor is opening.
             f->ApriPanelOperazioniScontriniDaScontrini(MODO_NUOVO, "-1");
         },
         {{"Quantita'", 2}, {"Prezzo unitario", 2}, {"Sconto", 2}, {"Totale", 2},
          // Its warehouse search.
          {"Quantita'", QUANTITA, 1}, {"Prezzo d'acquisto", 2}, {"Costo medio", 2},
          {"Prezzo listino", 2}}},
        {"supply", [](F* f) { f->ApriPanelOperazioniFornitureDaForniture(MODO_NUOVO, "-1"); },
         {{"Quantita'", 4}, {"Iva%", INTERO}, {"Prezzo base", 4}, {"Sconto", 4},
          {"Prezzo unitario", 4}, {"Totale", 4}, {"Costo medio", 4}, {"Prezzo listino 1", 4},
          {"Prezzo listino 2", 4}, {"Prezzo listino 3", 4}, {"Margine %", INTERO},
          {"Ricarico", INTERO}, {"Importo", 2}, {"Importo saldato", 2},
          // Its warehouse search, beside the rows' columns of the same labels.
          {"Quantita'", QUANTITA, 1}, {"Iva%", QUANTITA, 1},
          {"Prezzo d'acquisto", 2}, {"Costo medio", 2, 1}, {"Prezzo listino", 2},
          {"Prezzo listino 2", 2, 1}, {"Prezzo listino 3", 2, 1}}},
    };
    return v;
}

// What a column of each kind draws for a stored value.
struct Valore {
    // The stored text, followed by what it becomes with two decimals, with four and in a
    // whole-number column.
    const char* memorizzato;
    const char* due;
    const char* quattro;
    const char* intero;
};
// No sample has more than two decimals, so rounding as an amount and as "%.2f" give the same text
// and `due` serves both kinds of column. The empty text and "n.d." are not numbers and must be
// drawn unchanged in each kind.
const Valore VALORI[] = {
    {"1348.56", "1348.56", "1348.5600", "1348.56"}, {"59.5", "59.50", "59.5000", "59.5"},
    {"120", "120.00", "120.0000", "120"},           {"120.0", "120.00", "120.0000", "120"},
    {"0.5", "0.50", "0.5000", "0.5"},               {"2026", "2026.00", "2026.0000", "2026"},
    {"-7.25", "-7.25", "-7.2500", "-7.25"},         {"0", "0.00", "0.0000", "0"},
    {"", "", "", ""},                               {"n.d.", "n.d.", "n.d.", "n.d."},
};

// Opens the program's main frame on a new database file. The fixture owns the database, and each
// frame only borrows a pointer to it between Apri and Chiudi.
class crvGriglieNumeriTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        m_db = crvTest::CreaDatabase(Percorso("archivio.crv"));
        ASSERT_TRUE(m_db);
        // The statement and commission screens are opened for id "1", so a customer and an agent
        // with that id are stored first.
        ASSERT_TRUE(m_db->Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Cliente')"));
        ASSERT_TRUE(m_db->Esegui("INSERT INTO agenti (id, ragione_sociale) VALUES (1, 'Agente')"));
        // Points the device at a path in the test's own folder where no port exists. The receipt
        // editor opens the port as it starts, and must fail in the same way on each machine.
        crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    }
    void TearDown() override {
        // The device is set through a static call, not on this fixture, so it is set again here
        // instead of being left for the tests that follow.
        crvPortaSeriale::ImpostaDispositivo(2, "");
        crvTestAmbiente::TearDown();
    }
    F* Apri() {
        F* f = new F();
        f->m_db = m_db.get();
        f->SetSize(1280, 1000);
        f->Show();
        // Lets the frame finish its pending events before a screen is opened on it.
        Attendi();
        return f;
    }
    void Chiudi(F* f) {
        // The pointer is cleared first, so that the frame does not reach the fixture's database
        // while it is being destroyed.
        f->m_db = nullptr;
        f->m_modificato = false;
        f->Destroy();
        // Destroy only schedules the deletion of a top-level window. Emptying the events carries
        // it out before the next frame is made.
        crvTest::SvuotaEventi();
    }
    std::unique_ptr<crvDatabase> m_db;
};
} // namespace

// Every number column of every list and editor draws the stored number with its
// column's decimals and a point, under the program's language; and no grid has a
// number column this table leaves out.
TEST_F(crvGriglieNumeriTest, OgniColonnaNumericaDisegnaIlNumeroMemorizzato) {
    for (const Schermo& s : Schermi()) {
        F* f = Apri();
        s.apri(f);
        Attendi();
        wxWindow* panel = f->PanelMostrato();
        // If the screen did not open, the main panel is still shown and the checks below would
        // look at the wrong grids.
        ASSERT_NE(panel, f->m_panelPrincipale) << s.nome;
        std::vector<wxGrid*> griglie;
        Griglie(panel, griglie);
        ASSERT_FALSE(griglie.empty()) << s.nome;
        // The number columns, each with its place among those of its label.
        struct Trovata {
            // A number column found on the screen, with the same key the table uses: label and
            // `ordine`.
            wxGrid* griglia;
            int colonna;
            wxString etichetta;
            int ordine;
        };
        std::vector<Trovata> numeriche;
        for (wxGrid* g : griglie)
            for (int col = 0; col < g->GetNumberCols(); ++col) {
                // Text columns are skipped before counting, so one with the same label does not
                // take up a place in `ordine`.
                if (!ColonnaNumerica(g, col))
                    continue;
                int ordine = 0;
                // Adds one for each number column already found with this label. Three columns
                // named "Quantita'" get 0, 1 and 2.
                for (const Trovata& t : numeriche)
                    ordine += t.etichetta == g->GetColLabelValue(col);
                numeriche.push_back({g, col, g->GetColLabelValue(col), ordine});
            }
        for (const Colonna& c : s.colonne) {
            const Trovata* t = nullptr;
            for (const Trovata& n : numeriche)
                if (n.etichetta == c.etichetta && n.ordine == c.ordine)
                    t = &n;
            EXPECT_TRUE(t) << s.nome << " has no number column \"" << c.etichetta << "\" ("
                           << c.ordine << ")";
            // A missing column is reported and passed over, so that one run lists all the
            // differences of all the screens.
            if (!t)
                continue;
            for (const Valore& v : VALORI) {
                // QUANTITA shares the two-decimal text, 4 takes the longer one, and what is left
                // is INTERO.
                const char* atteso = c.decimali == 2 || c.decimali == QUANTITA ? v.due
                                     : c.decimali == 4                          ? v.quattro
                                                                                : v.intero;
                EXPECT_EQ(crvTest::TestoDisegnatoPer(t->griglia, t->colonna, v.memorizzato,
                                                     Cartella())
                              .utf8_string(),
                          atteso)
                    << s.nome << ", \"" << c.etichetta << "\" (" << c.ordine << "), stored \""
                    << v.memorizzato << "\"";
            }
        }
        // Every number column is in the table.
        for (const Trovata& n : numeriche) {
            // The check in the other direction: without it, a number column added to a screen
            // would go untested and nobody would notice.
            bool elencata = false;
            for (const Colonna& c : s.colonne)
                elencata = elencata || (n.etichetta == c.etichetta && n.ordine == c.ordine);
            EXPECT_TRUE(elencata) << s.nome << ": column " << n.colonna << " \"" << n.etichetta
                                  << "\" (" << n.ordine << ") is not in the table";
        }
        Chiudi(f);
    }
}

namespace {
class crvNumeriDisegnatiFattureTest : public crvTestFatture {};
} // namespace

// The invoice list and an invoice's rows, drawn from their own stored data.
TEST_F(crvNumeriDisegnatiFattureTest, ListaERigheMostranoINumeriMemorizzati) {
    // The invoices are dated in the current year, so the year expected in the list is worked out
    // here and not written in the table.
    const int anno = wxDateTime::Now().GetYear();
    const long long c = Cliente("Rossi");
    const long long prima = FatturaSalvata(
        1, anno, c, {Riga("A1", "Articolo", "2", "6.9"), Riga("B2", "Altro", "0.5", "1234.56")});
    const long long seconda = FatturaSalvata(2, anno, c, {});
    // The totals are written straight into the database and differ on purpose from the rows: 2 x
    // 6.9 and 0.5 x 1234.56 make 631.08, so a drawn 1348.56 can only be the stored total.
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET totale_ie=1348.56,totale_ic=1657.74,"
                            "importo_saldato=120 WHERE id=?",
                            {prima}));
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET totale_ie=59.5,totale_ic=72.59,"
                            "importo_saldato=0 WHERE id=?",
                            {seconda}));
    crvPanelFatture* l = ApriLista();
    ASSERT_TRUE(l);
    wxGrid* g = l->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 2);
    // Invoice 2 is expected on row 0 and invoice 1 on row 1. A null `atteso` stands for the
    // current year.
    struct {
        int riga;
        const char* etichetta;
        const char* atteso;
    } lista[] = {{1, "Numero", "1"},         {1, "Anno", nullptr},
                 {1, "Imponibile", "1348.56"}, {1, "Totale euro", "1657.74"},
                 {1, "Imp. saldato", "120.00"}, {0, "Numero", "2"},
                 {0, "Imponibile", "59.50"},   {0, "Totale euro", "72.59"},
                 {0, "Imp. saldato", "0.00"}};
    const wxString annoTesto = wxString::Format("%d", anno);
    for (const auto& c : lista) {
        const int col = ColonnaDi(g, c.etichetta);
        ASSERT_GE(col, 0) << c.etichetta;
        EXPECT_EQ(crvTest::TestoDisegnato(g, c.riga, col, Cartella()).utf8_string(),
                  (c.atteso ? wxString(c.atteso) : annoTesto).utf8_string())
            << c.etichetta << " of row " << c.riga;
    }

    // Opened after the list checks, on the first invoice, the one with rows.
    crvPanelOperazioniFatture* e = ApriFattura(prima, MODO_MODIFICA);
    ASSERT_TRUE(e);
    wxGrid* righe = e->m_grigliaRighe;
    ASSERT_EQ(righe->GetNumberRows(), 2);
    // Row totals have four decimals like the prices: 2 x 6.9 gives 13.8000 and 0.5 x 1234.56 gives
    // 617.2800. The quantity has two, and VAT and discount are whole numbers.
    struct {
        int riga;
        const char* etichetta;
        const char* atteso;
    } celle[] = {{0, "Quantita'", "2.00"},         {0, "Prezzo unitario", "6.9000"},
                 {0, "Totale", "13.8000"},         {0, "Iva%", "22"},
                 {0, "Sconto", "0"},               {1, "Quantita'", "0.50"},
                 {1, "Prezzo unitario", "1234.5600"}, {1, "Totale", "617.2800"}};
    for (const auto& c : celle) {
        const int col = ColonnaDi(righe, c.etichetta);
        ASSERT_GE(col, 0) << c.etichetta;
        EXPECT_EQ(crvTest::TestoDisegnato(righe, c.riga, col, Cartella()).utf8_string(), c.atteso)
            << c.etichetta << " of row " << c.riga;
    }
    // The price cell's editor opened and confirmed keeps the stored price.
    const int prezzo = ColonnaDi(righe, "Prezzo unitario");
    // The cell's text and the row's record are kept from before the edit, because the check is
    // that neither changes. Comparing only the drawn text would miss a price rewritten with fewer
    // digits than it had.
    const wxString cella = righe->GetCellValue(1, prezzo);
    const crvNumero record = e->GetRighe()[1].prezzo_unitario;
    // Compared as exact doubles: the cell must hold the full price, not a rounded one.
    EXPECT_EQ(crvNumeri::LeggiReale(cella), 1234.56) << cella;
    const wxString scritto = crvTest::DigitaInCella(righe, 1, prezzo, "", false);
    EXPECT_EQ(scritto, cella);
    EXPECT_EQ(righe->GetCellValue(1, prezzo), cella);
    EXPECT_EQ(e->GetRighe()[1].prezzo_unitario, record);
    EXPECT_EQ(crvTest::TestoDisegnato(righe, 1, prezzo, Cartella()).utf8_string(), "1234.5600");
    // Clears the frame's modified flag, since the invoice is still open for editing when the test
    // ends.
    m_frame->m_modificato = false;
}
