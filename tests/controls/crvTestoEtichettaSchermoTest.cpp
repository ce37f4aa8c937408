/*
 * Checks on a GTK screen that the totals under the lists keep to their lines and to their sizers'
 * places when a search or an edit changes their text. The fixture fills the database with known
 * rows; its tests open a panel through the main frame, note texts and rectangles, type, wait and
 * compare. Those tests carry the DISABLED_ prefix, so a plain run skips them. The TEST functions
 * at the end pass their full names to InUnoSchermo with a screen size, so a fixture test and the
 * string naming it must be renamed together.
 */
#include "app/crvFramePrincipale.h"
#include "controls/crvGrigliaModificabile.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "common/crvPanelLista.h"
#include "documents/crvPanelListaDocumenti.h"
#include "registries/crvCalcoloProvvigioni.h"
#include "registries/crvPanelProvvigioniAgenti.h"
#include "support/crvTestEventi.h"
#include "support/crvTestSchermo.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <functional>
#include <typeinfo>
#include <vector>
#include <gtk/gtk.h>

namespace {
using F = crvFramePrincipale;

// Walks the descendants depth first and appends to `trovate` without clearing it; `w` itself is
// not examined.
void Etichette(wxWindow* w, std::vector<wxStaticText*>& trovate) {
    for (wxWindow* figlio : w->GetChildren()) {
        // A hidden child is dropped with its whole subtree. IsShownOnScreen also looks at the
        // ancestors, so a hidden panel yields no labels at all.
        if (!figlio->IsShownOnScreen())
            continue;
        if (wxStaticText* t = dynamic_cast<wxStaticText*>(figlio))
            trovate.push_back(t);
        Etichette(figlio, trovate);
    }
}

// Parents go before children: a window's sizer first gives each child its size, and only then can
// the child's own sizer share that size out. Windows without a sizer are still walked through,
// since something below them may have one.
void Disponi(wxWindow* w) {
    if (w->GetSizer())
        w->Layout();
    for (wxWindow* figlio : w->GetChildren())
        Disponi(figlio);
}

// The shown labels that the screen's own layout, done again now, would move or resize:
// those that do not stand where their screen puts them.
wxString FuoriPosto(wxWindow* panel) {
    // The wait comes before the first measurement, so that a layout still pending is not mistaken
    // for a label out of place.
    crvTest::Attendi();
    std::vector<wxStaticText*> etichette;
    Etichette(panel, etichette);
    // Runs parallel to `etichette`, index by index. The labels are collected once and read again
    // after the layout, so the layout must not replace them.
    std::vector<wxRect> prima;
    for (wxStaticText* t : etichette)
        prima.push_back(t->GetScreenRect());
    // The panel keeps this new layout, so a caller must make its own checks on the earlier
    // geometry before calling this function.
    Disponi(panel);
    crvTest::Attendi();
    wxString fuori;
    // An empty result means that no shown label changed its rectangle, which is why callers
    // compare with "". A label found at 100,500 sized 80x17 and then laid out at 90,500 sized
    // 100x17 is reported with both rectangles.
    for (size_t i = 0; i < etichette.size(); ++i) {
        const wxRect ora = etichette[i]->GetScreenRect();
        if (ora != prima[i])
            fuori +=
                wxString::Format("\"%s\" at %d,%d %dx%d, its place %d,%d %dx%d; ",
                                 etichette[i]->GetLabel(), prima[i].x, prima[i].y, prima[i].width,
                                 prima[i].height, ora.x, ora.y, ora.width, ora.height);
    }
    return fuori;
}

// How many lines GTK draws the label's text on, and whether they fit its width.
int Righe(wxStaticText* t) {
    // The layout belongs to the label and must not be freed. Its count includes lines made by
    // wrapping as well as those made by line breaks.
    return pango_layout_get_line_count(gtk_label_get_layout(GTK_LABEL(t->GetHandle())));
}

// Gives each test twelve documents in every table it fills, all dated today; the row counts
// asserted by the tests depend on that number.
class crvTestoEtichettaSchermoFiglio : public crvTestSchermoFiglio {
protected:
    void SetUp() override {
        crvTestSchermoFiglio::SetUp();
        // The parties come first, each with id 1, the id that the documents below refer to.
        for (const char* sql : {"INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Rossi')",
                                "INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Bianchi')",
                                "INSERT INTO agenti (id, ragione_sociale) VALUES (1, 'Verdi')"})
            ASSERT_TRUE(m_db->Esegui(sql));
        // Amounts of a busy year, in this year's documents.
        for (const char* t : {"fatture", "vendite", "uscite", "forniture"}) {
            // Purchase tables name their party in id_fornitore, sales tables in id_cliente. The
            // wxString makes this a comparison of text, not of pointers.
            const bool fornitore = wxString(t) == "uscite" || wxString(t) == "forniture";
            // `n` is both the number and a small addition to each amount, so no two rows of a
            // table are equal: row 1 has 123457.78 and row 12 has 123468.78 as totale_ie. The
            // twelve add up to 1481559.36.
            for (int n = 1; n <= 12; ++n)
                ASSERT_TRUE(
                    m_db->Esegui(wxString("INSERT INTO ") + t + " (numero, anno, " +
                                     (fornitore ? "id_fornitore" : "id_cliente") +
                                     ", data, totale_ie, totale_ic, importo_saldato) VALUES (?, "
                                     "strftime('%Y', 'now'), 1, date('now'), ?, ?, ?)",
                                 {n, 123456.78 + n, 150617.27 + n, 50000.0 + n}));
        }
        for (const char* t : {"fvs", "preventivi"})
            for (int n = 1; n <= 12; ++n)
                ASSERT_TRUE(m_db->Esegui(wxString("INSERT INTO ") + t +
                                             " (numero, anno, id_cliente, data, totale_ie, "
                                             "totale_ic) VALUES (?, strftime('%Y', 'now'), 1, "
                                             "date('now'), ?, ?)",
                                         {n, 123456.78 + n, 150617.27 + n}));
        for (int n = 1; n <= 12; ++n)
            ASSERT_TRUE(m_db->Esegui(
                "INSERT INTO scontrini (numero, data, totale) VALUES (?, date('now'), ?)",
                {n, 1234.5 + n}));
        ASSERT_TRUE(m_db->Esegui("UPDATE vendite SET ricavi = 98765.43 + numero"));
        // The inserts leave scaricato out, so it is set here. A test that adds rows to these
        // tables later has to repeat the update for them.
        for (const char* sql :
             {"UPDATE forniture SET scaricato = 0", "UPDATE uscite SET scaricato = 0"})
            ASSERT_TRUE(m_db->Esegui(sql));
    }
};

// `nome` labels the failures and the screenshot. `apri` takes the frame as an argument, so one
// table serves a new frame at each pass.
struct crvListaConTotali {
    const char* nome;
    std::function<void(F*)> apri;
};
} // namespace

// The totals under each list of documents stand one to a line, whole, and stay where
// the layout puts them when a search changes them.
TEST_F(crvTestoEtichettaSchermoFiglio, DISABLED_ITotaliDelleListeStannoSuUnaRiga) {
    const crvListaConTotali liste[] = {
        {"invoices", [](F* f) { f->ApriPanelFattureDaPrincipale(); }},
        {"pro-forma sales", [](F* f) { f->ApriPanelVenditeDaPrincipale(); }},
        {"supplies", [](F* f) { f->ApriPanelFornitureDaPrincipale(); }},
        {"outgoing documents", [](F* f) { f->ApriPanelUsciteDaPrincipale(); }},
    };
    for (const crvListaConTotali& c : liste) {
        F* f = Apri();
        c.apri(f);
        crvTest::Attendi();
        // The cast gives null when another kind of panel is shown, so the assertion below also
        // catches a list that did not open.
        crvPanelListaDocumenti* l = dynamic_cast<crvPanelListaDocumenti*>(f->PanelMostrato());
        ASSERT_TRUE(l) << c.nome;
        ASSERT_EQ(l->Griglia()->GetNumberRows(), 12) << c.nome;
        // The button must be pressed before the labels are checked, because the checks expect the
        // totals to be visible on screen.
        crvTest::PremiPulsante(l->PulsanteMostraTotali());
        crvTest::Attendi();
        auto unaRiga = [&](const char* quando) {
            // The loop ends at the first null that Totale returns, so the test needs no count of
            // totals for each list.
            for (size_t i = 0; l->Totale(i); ++i) {
                wxStaticText* t = l->Totale(i);
                EXPECT_TRUE(t->IsShownOnScreen()) << c.nome;
                EXPECT_EQ(Righe(t), 1)
                    << c.nome << " " << quando << ": \"" << t->GetLabel() << "\" in "
                    << t->GetSize().x << " px at " << t->GetPosition().x << ","
                    << t->GetPosition().y << " best " << t->GetBestSize().x << " sizer "
                    << typeid(*t->GetContainingSizer()).name() << " "
                    << t->GetContainingSizer()->GetSize().x << "x"
                    << t->GetContainingSizer()->GetSize().y;
                // Complements the line count: a text of 95 px in a label 80 px wide may still be
                // drawn on one line, yet it would not be whole.
                EXPECT_GE(t->GetSize().x, t->GetTextExtent(t->GetLabel()).x)
                    << c.nome << " " << quando << ": \"" << t->GetLabel() << "\"";
            }
        };
        unaRiga("as shown");
        // Kept to prove that the search really changed the text; otherwise the second round of
        // checks would only repeat the first.
        const wxString prima = l->Totale(0)->GetLabel();
        crvTest::Digita(l->CampoFiltro(0), "1");
        crvTest::Attendi();
        EXPECT_NE(l->Totale(0)->GetLabel(), prima) << c.nome << ": the search changed nothing";
        unaRiga("after a search");
        // Comes after the one-line checks because it lays the panel out again, and those checks
        // must see what the search itself left.
        EXPECT_EQ(FuoriPosto(l), "") << c.nome;
        crvTest::Fotografa(wxString(c.nome) + " with its totals");
        Chiudi(f);
    }
}

// Totals long enough to take a second row give it back when a search leaves short
// ones: the totals stand in one row again and the grid is as tall as before, with no
// empty band under the totals.
TEST_F(crvTestoEtichettaSchermoFiglio, DISABLED_ITotaliTornanoSuUnaRigaDopoUnaRicerca) {
    // Unlike the shared struct, this one also names the table and the kind of party, since the
    // test adds rows of its own to each list.
    const struct {
        const char* nome;
        std::function<void(F*)> apri;
        const char* tabella;
        bool fornitore;
    } liste[] = {
        {"pro-forma sales", [](F* f) { f->ApriPanelVenditeDaPrincipale(); }, "vendite", false},
        {"invoices", [](F* f) { f->ApriPanelFattureDaPrincipale(); }, "fatture", false},
        {"supplies", [](F* f) { f->ApriPanelFornitureDaPrincipale(); }, "forniture", true},
        {"outgoing documents", [](F* f) { f->ApriPanelUsciteDaPrincipale(); }, "uscite", true},
    };
    for (const char* t : {"clienti", "fornitori"})
        ASSERT_TRUE(m_db->Esegui(wxString("INSERT INTO ") + t +
                                 " (id, ragione_sociale) VALUES (2, 'Grande'), (3, 'Piccolo')"));
    // Every table gets document 100, with huge amounts for Grande, and document 101, with 1 and
    // 1.22 for Piccolo. Each list then has 12 + 2 = 14 rows, and searching for Piccolo leaves one.
    for (const auto& c : liste) {
        const wxString parte = c.fornitore ? "id_fornitore" : "id_cliente";
        ASSERT_TRUE(m_db->Esegui(
            wxString("INSERT INTO ") + c.tabella + " (numero, anno, " + parte +
            ", data, totale_ie, totale_ic, importo_saldato) VALUES (100, strftime('%Y', 'now'), "
            "2, date('now'), 123456789012.34, 150617282595.05, 0), (101, strftime('%Y', "
            "'now'), 3, date('now'), 1, 1.22, 0)"));
    }
    // Only the two new sales need this; the fixture has already set ricavi on the first twelve.
    ASSERT_TRUE(m_db->Esegui("UPDATE vendite SET ricavi = totale_ie WHERE numero >= 100"));
    for (const char* sql :
         {"UPDATE forniture SET scaricato = 0", "UPDATE uscite SET scaricato = 0"})
        ASSERT_TRUE(m_db->Esegui(sql));

    for (const auto& c : liste) {
        SCOPED_TRACE(c.nome);
        F* f = Apri();
        c.apri(f);
        crvTest::Attendi();
        crvPanelListaDocumenti* l = dynamic_cast<crvPanelListaDocumenti*>(f->PanelMostrato());
        ASSERT_TRUE(l);
        // The party's name, as its search field is in every such list.
        wxTextCtrl* nome = l->CampoFiltro(2);
        ASSERT_TRUE(nome);
        // Compares the vertical position of each total with that of the first. This is about
        // labels wrapping to another row, not about lines of text inside one label.
        const auto unaRiga = [&] {
            for (size_t i = 1; l->Totale(i); ++i)
                if (l->Totale(i)->GetPosition().y != l->Totale(0)->GetPosition().y)
                    return false;
            return true;
        };
        // The short totals are measured first, to have a height to compare with once the long ones
        // have come and gone.
        crvTest::Digita(nome, "Piccolo");
        crvTest::PremiPulsante(l->PulsanteMostraTotali());
        EXPECT_EQ(crvTest::AttendiDisposta(l), "");
        ASSERT_EQ(l->Griglia()->GetNumberRows(), 1);
        ASSERT_TRUE(unaRiga()) << "short totals take two rows";
        const int altezza = l->Griglia()->GetSize().y;

        // Seven Backspaces remove the seven letters of "Piccolo", which empties the search and
        // brings back all 14 rows.
        for (int i = 0; i < 7; ++i)
            crvTest::PremiTasto(nome, WXK_BACK);
        EXPECT_EQ(crvTest::AttendiDisposta(l), "");
        ASSERT_EQ(l->Griglia()->GetNumberRows(), 14);
        // A precondition for the rest: if the long totals did not wrap, there would be no second
        // row to give back. The grid must also have lost height to that row.
        ASSERT_FALSE(unaRiga()) << "long totals fit one row: nothing to show";
        EXPECT_LT(l->Griglia()->GetSize().y, altezza);

        // The same search as at the start, so any difference from the first height comes from the
        // long totals shown in between.
        crvTest::Digita(nome, "Piccolo");
        EXPECT_EQ(crvTest::AttendiDisposta(l), "");
        ASSERT_EQ(l->Griglia()->GetNumberRows(), 1);
        EXPECT_TRUE(unaRiga()) << "the totals keep their second row";
        EXPECT_EQ(l->Griglia()->GetSize().y, altezza) << "a band stays empty under the totals";
        EXPECT_EQ(FuoriPosto(l), "");
        crvTest::Fotografa(wxString(c.nome) + " with short totals again");
        Chiudi(f);
    }
}

// The centred total under the receipts, the quotes and the FVS invoices stays under
// the middle of the list when a search changes it.
TEST_F(crvTestoEtichettaSchermoFiglio, DISABLED_IPiediDelleListeRestanoAlCentro) {
    const crvListaConTotali liste[] = {
        {"receipts", [](F* f) { f->ApriPanelScontriniDaPrincipale(); }},
        {"quotes", [](F* f) { f->ApriPanelPreventiviDaPrincipale(); }},
        {"FVS invoices", [](F* f) { f->ApriPanelFVSDaPrincipale(); }},
    };
    for (const crvListaConTotali& c : liste) {
        F* f = Apri();
        c.apri(f);
        crvTest::Attendi();
        crvPanelLista* l = dynamic_cast<crvPanelLista*>(f->PanelMostrato());
        ASSERT_TRUE(l) << c.nome;
        ASSERT_EQ(l->Griglia()->GetNumberRows(), 12) << c.nome;
        wxStaticText* piede = nullptr;
        std::vector<wxStaticText*> etichette;
        Etichette(l, etichette);
        // The footer is recognised by its text, so it must be visible and begin with "Totale"; if
        // several labels match, the last one wins.
        for (wxStaticText* t : etichette)
            if (t->GetLabel().StartsWith("Totale"))
                piede = t;
        ASSERT_TRUE(piede) << c.nome;
        const wxString prima = piede->GetLabel();
        // The whole rectangle is compared later, so the text may change only inside a box that
        // keeps its place and width. The same pointer is read after the search, so the label must
        // be updated, not replaced.
        const wxRect posto = piede->GetScreenRect();
        crvTest::Digita(l->CampoFiltro(0), "1");
        crvTest::Attendi();
        EXPECT_NE(piede->GetLabel(), prima) << c.nome << ": the search changed nothing";
        EXPECT_EQ(piede->GetScreenRect(), posto)
            << c.nome << ": \"" << piede->GetLabel() << "\" moved to " << piede->GetPosition().x
            << ", " << piede->GetSize().x << " wide";
        EXPECT_EQ(FuoriPosto(l), "") << c.nome;
        crvTest::Fotografa(wxString(c.nome) + " after a search");
        Chiudi(f);
    }
}

// The commissions' total stays centred under the grid after a cell is edited.
TEST_F(crvTestoEtichettaSchermoFiglio, DISABLED_IlTotaleDelleProvvigioniRestaAlCentro) {
    // The row has a base of 547.5 and a rate of 10, hence 547.5 x 10 / 100 = 54.75. With no column
    // list, the values must follow the order of the table's columns.
    ASSERT_TRUE(m_db->Esegui("INSERT INTO provvigioni_agenti VALUES(1,'2026-01-10','Rossi',"
                             "'Fattura 1/2026',547.5,0,0,547.5,10,54.75,1,NULL)"));
    F* f = Apri();
    f->ApriPanelProvvigioniAgentiDaAgenti("1", "Verdi");
    crvTest::Attendi();
    crvPanelProvvigioniAgenti* p = f->m_panelProvvigioniAgenti;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Totale(), "Totale    54.75");
    wxStaticText* totale = nullptr;
    std::vector<wxStaticText*> etichette;
    Etichette(p, etichette);
    // The label is found by its exact text, spaces included, so this must happen before the edit
    // changes it.
    for (wxStaticText* t : etichette)
        if (t->GetLabel() == "Totale    54.75")
            totale = t;
    ASSERT_TRUE(totale);
    const wxRect posto = totale->GetScreenRect();
    // Raising the rate from 10 to 20 doubles the commission to 109.50, a text one character
    // longer, which would shift or widen a label sized to its content.
    crvTest::DigitaInCella(p->Griglia(), 0, crvCalcoloProvvigioni::PERCENTUALE, "20");
    crvTest::Attendi();
    EXPECT_EQ(p->Totale(), "Totale    109.50");
    EXPECT_EQ(totale->GetScreenRect(), posto)
        << "moved to " << totale->GetScreenRect().x << " " << totale->GetScreenRect().width;
    EXPECT_EQ(FuoriPosto(p), "");
    crvTest::Fotografa("commissions after an edit");
    Chiudi(f);
}

TEST(crvTestoEtichettaSchermo, A1366x768ITotaliDelleListeStannoSuUnaRiga) {
    crvTest::InUnoSchermo(
        "crvTestoEtichettaSchermoFiglio.DISABLED_ITotaliDelleListeStannoSuUnaRiga", "1366x768");
}

TEST(crvTestoEtichettaSchermo, A1366x768IPiediDelleListeRestanoAlCentro) {
    crvTest::InUnoSchermo("crvTestoEtichettaSchermoFiglio.DISABLED_IPiediDelleListeRestanoAlCentro",
                          "1366x768");
}

TEST(crvTestoEtichettaSchermo, A1366x768IlTotaleDelleProvvigioniRestaAlCentro) {
    crvTest::InUnoSchermo(
        "crvTestoEtichettaSchermoFiglio.DISABLED_IlTotaleDelleProvvigioniRestaAlCentro",
        "1366x768");
}

// The screen size matters to this test: it asserts that the long totals need a second row, and a
// wide enough screen would fit them in one.
TEST(crvTestoEtichettaSchermo, A1366x768ITotaliTornanoSuUnaRigaDopoUnaRicerca) {
    crvTest::InUnoSchermo(
        "crvTestoEtichettaSchermoFiglio.DISABLED_ITotaliTornanoSuUnaRigaDopoUnaRicerca",
        "1366x768");
}
