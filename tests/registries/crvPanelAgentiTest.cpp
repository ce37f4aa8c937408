/*
 * Drives the agents' list through the main frame: its order, its search fields, deletion, and its
 * second use as a chooser for the invoice editor. The tests store agents in the database, open the
 * panel, press buttons or type into fields by numeric id, then read the grid, the panel on show
 * and the recorded boxes. Box answers are queued before the action that opens the box, and pending
 * events are run before the return to an earlier panel is checked. The last two tests put the
 * collaborators' list through the same steps, as its search rows are spaced differently.
 */
#include "registries/crvPanelAgenti.h"
#include "registries/crvPanelCollaboratori.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "registries/crvPanelProvvigioniAgenti.h"
#include "registries/crvTestAgenti.h"
#include "support/crvTestDialoghi.h"
#include <wx/stattext.h>
#include <algorithm>

namespace {
// Numbers of the search fields, as Scrivi and CampoFiltro take them. In the agents' list they also
// follow the order from top to bottom, which the spacing test relies on when it compares field c
// with field c - 1.
enum { CODICE, RAGIONE, CITTA, PI, CF, CATEGORIA, ZONA };
// Button ids of the agents' list. SCEGLI exists only when the panel is opened as a chooser; the
// collaborators' list has its own ids, such as 16 for leaving.
const int NUOVO = 7, MODIFICA = 8, ELIMINA = 9, VISUALIZZA = 10, AGGIORNA = 11, ESCI = 12,
          SCEGLI = 13, PROVVIGIONI = 14;
// Belongs to the invoice editor, not to the agents' list.
const int SCELTA_AGENTE_FATTURA = 40;
} // namespace

class crvPanelAgentiTest : public crvTestAgenti {
protected:
    // Reads the frame's pointer at each call, so a test does not hold on to a panel from an
    // earlier opening.
    crvPanelAgenti* Lista() { return m_frame->m_panelAgenti; }
    // The codes in the order the grid shows them, so a comparison checks sorting as well as
    // content. A grid without rows gives an empty vector.
    std::vector<wxString> Codici() {
        std::vector<wxString> v;
        for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r)
            v.push_back(Lista()->Griglia()->GetCellValue(r, 0));
        return v;
    }
    // A new invoice editor whose agent button opens the chooser.
    crvPanelOperazioniFatture* ApriFattura() {
        // Goes through the invoice list first, then opens the editor in MODO_NUOVO.
        m_frame->ApriPanelFattureDaPrincipale();
        m_frame->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", true, "-1", "", "0", "");
        return m_frame->m_panelOperazioniFatture;
    }
};

// Starts with no agents but the placeholder, stored with id 0, which must not appear as a row. The
// buttons that need a row stay disabled until the list has one.
TEST_F(crvPanelAgentiTest, ThePlaceholderNeverShowsAndRowButtonsFollowTheGrid) {
    m_frame->ApriPanelAgentiDaPrincipale();
    EXPECT_EQ(Lista()->Titolo(), "Agenti");
    EXPECT_TRUE(Codici().empty());
    for (int id : {MODIFICA, ELIMINA, VISUALIZZA})
        EXPECT_FALSE(Abilitato(Lista(), id)) << id;
    for (int id : {NUOVO, PROVVIGIONI, AGGIORNA, ESCI})
        EXPECT_TRUE(Abilitato(Lista(), id)) << id;
    EXPECT_FALSE(Lista()->FindWindow(SCEGLI));
    // Commissions on an empty list open nothing.
    Premi(Lista(), PROVVIGIONI);
    EXPECT_EQ(m_frame->PanelMostrato(), Lista());

    InserisciAgente(3, "Bianchi", 5, "Nord");
    InserisciAgente(1, "Bianchi", 5);
    InserisciAgente(2, "Amato", 5);
    // The agents were written straight to the database, so the open panel shows them only after a
    // reload.
    Premi(Lista(), AGGIORNA);
    // By name, then code.
    EXPECT_EQ(Codici(), (std::vector<wxString>{"2", "1", "3"}));
    // Row 2 is agent 3, the one stored with a zone; column 6 is the zone.
    EXPECT_EQ(Lista()->Griglia()->GetCellValue(2, 6), "Nord");
    EXPECT_TRUE(Abilitato(Lista(), MODIFICA));
}

// Gives six fields six awkward values each, one agent per pair, then checks that a search in one
// field finds exactly the agents holding a matching value there.
TEST_F(crvPanelAgentiTest, EverySearchFieldFindsWhatWasTyped) {
    const struct {
        int campo;
        const char* colonna;
    } campi[] = {{RAGIONE, "ragione_sociale"}, {CITTA, "citta"},        {PI, "pi"}, {CF, "cf"},
                 {CATEGORIA, "categoria"},     {ZONA, "zona_assegnata"}};
    const wxString valori[] = {"D'Amico", L"Città", "Citta",
                               "50%",     "500",    "x'); DELETE FROM agenti; --"};
    // Ids run on across both loops: the value at position p of field i belongs to agent i * 6 + p
    // + 1. For the city (i = 1), "Citt_" must find positions 1 and 2, agents 8 and 9.
    long id = 1;
    for (auto& c : campi)
        for (const wxString& v : valori) {
            InserisciAgente(id, wxString::Format("n%ld", id));
            // A braced list is evaluated from left to right and `id` is raised here, after
            // InserisciAgente has used it, so both statements concern the same agent.
            ASSERT_TRUE(Db().Esegui(wxString("UPDATE agenti SET ") + c.colonna + "=? WHERE id=?",
                                    {v, id++}));
        }
    m_frame->ApriPanelAgentiDaPrincipale();
    for (size_t i = 0; i < sizeof campi / sizeof campi[0]; ++i) {
        const long base = long(i) * 6;
        const struct {
            wxString cerca;
            std::vector<long> attesi; // positions in `valori`
        } casi[] = {{"D'A", {0}},
                    {L"tà", {1}},
                    {"DELETE FROM", {5}},
                    // '%' and '_' are the LIKE wildcards; the value stays bound.
                    {"50%", {3, 4}},
                    {"Citt_", {1, 2}},
                    {"x'); DELETE%--", {5}}};
        for (auto& caso : casi) {
            Scrivi(Lista(), campi[i].campo, caso.cerca);
            std::vector<wxString> attesi;
            for (long p : caso.attesi)
                attesi.push_back(wxString::Format("%ld", base + p + 1));
            std::vector<wxString> trovati = Codici();
            // The list is ordered by name, so the codes are sorted before comparing. They sort as
            // text, and `attesi` is not sorted: its pairs must already be in text order, which
            // holds for these (4 and 5, 10 and 11), while 9 and 10 would come back reversed.
            std::sort(trovati.begin(), trovati.end());
            EXPECT_EQ(trovati, attesi) << campi[i].colonna << " " << caso.cerca;
        }
        // Cleared so that the next field is searched on its own, since filled fields narrow
        // together.
        Scrivi(Lista(), campi[i].campo, "");
    }
    // The code matches as text, anywhere; two fields narrow together.
    Scrivi(Lista(), CODICE, "1");
    EXPECT_EQ(Codici().size(), 13u); // 1, 10-19, 21, 31
    // The code field still holds "1". Of the names with "n2", those of agents 20 to 29, only agent
    // 21 has a 1 in its code.
    Scrivi(Lista(), RAGIONE, "n2");
    EXPECT_EQ(Codici(), std::vector<wxString>{"21"});
    // The 36 agents and the placeholder: the DELETE text was matched as a value and not run.
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM agenti"), 37);
}

// The same button is pressed twice, with No and then Yes queued, to show that the answer alone
// decides whether the row goes.
TEST_F(crvPanelAgentiTest, DeletingAsksFirst) {
    InserisciAgente(4, "Rossi");
    m_frame->ApriPanelAgentiDaPrincipale();
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(Lista(), ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare l'agente selezionato?");
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM agenti WHERE id=4"), 1);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Lista(), ELIMINA);
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM agenti WHERE id=4"), 0);
    EXPECT_TRUE(Codici().empty());
    // The placeholder stays.
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM agenti WHERE id=0"), 1);
}

// Follows the chooser from the invoice editor to the commissions and back, then takes an agent,
// then leaves without taking one.
TEST_F(crvPanelAgentiTest, TheInvoiceEditorChoosesAnAgent) {
    InserisciAgente(7, "Verdi");
    InserisciAgente(8, "Neri");
    crvPanelOperazioniFatture* fattura = ApriFattura();
    Premi(fattura, SCELTA_AGENTE_FATTURA);
    ASSERT_EQ(m_frame->PanelMostrato(), Lista());
    EXPECT_EQ(Lista()->Titolo(), "Scelta agente");
    EXPECT_TRUE(Abilitato(Lista(), SCEGLI));

    // The commissions of the agent and back: still the chooser.
    Premi(Lista(), PROVVIGIONI);
    ASSERT_EQ(m_frame->PanelMostrato(), m_frame->m_panelProvvigioniAgenti);
    // Ordered by name, Neri (8) is on row 0 and Verdi (7) on row 1, so the commissions opened are
    // those of the first row.
    EXPECT_EQ(m_frame->m_panelProvvigioniAgenti->Titolo(), "Provvigioni agente\nNeri");
    // The new invoice counts as changed, so leaving the commissions asks.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(m_frame->m_panelProvvigioniAgenti, 3);
    crvTest::SvuotaEventi();
    ASSERT_EQ(m_frame->PanelMostrato(), Lista());

    // Moves to Verdi, so that the choice cannot pass merely by taking the first row.
    Lista()->Griglia()->SetGridCursor(1, 0);
    Premi(Lista(), SCEGLI);
    crvTest::SvuotaEventi();
    ASSERT_EQ(m_frame->PanelMostrato(), fattura);
    EXPECT_EQ(fattura->m_etichettaCodiceAgente->GetLabel(), "7");
    EXPECT_EQ(fattura->m_etichettaNomeAgente->GetLabel(), "Verdi");

    // Esci keeps the agent the invoice had.
    Premi(fattura, SCELTA_AGENTE_FATTURA);
    Premi(Lista(), ESCI);
    crvTest::SvuotaEventi();
    ASSERT_EQ(m_frame->PanelMostrato(), fattura);
    EXPECT_EQ(fattura->m_etichettaCodiceAgente->GetLabel(), "7");
}

TEST_F(crvPanelAgentiTest, ChoosingOnAnEmptyListDoesNothing) {
    crvPanelOperazioniFatture* fattura = ApriFattura();
    // Kept to show that pressing the button with no row to take changes neither the panel nor the
    // invoice's agent.
    const wxString prima = fattura->m_etichettaCodiceAgente->GetLabel();
    Premi(fattura, SCELTA_AGENTE_FATTURA);
    Premi(Lista(), SCEGLI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), Lista());
    EXPECT_EQ(fattura->m_etichettaCodiceAgente->GetLabel(), prima);
}

TEST_F(crvPanelAgentiTest, AnUnknownModeShowsTheInternalError) {
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // The mode 99 is not a known one. The answer is queued beforehand because the box comes up
    // while the panel is being opened.
    crvPanelAgenti* p = m_frame->Apri(m_frame->m_panelAgenti, m_frame->m_db, 99, nullptr);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelAgenti e' stato chiamato con parametri inesistenti\n"
              "Contattare il fornitore per risolvere il problema");
    // After the box the panel still exists, under the title of the plain list.
    EXPECT_EQ(p->Titolo(), "Agenti");
}

// The statements of the agents' and the collaborators' searches take "Categoria" before
// "C.F." whatever order they were typed in, as the box of a failed read shows them; the
// agents' search rows stand 6 pixels apart, the collaborators' 5.
TEST_F(crvPanelAgentiTest, TheSearchStatementAndItsRows) {
    // The two lists differ in table, way of opening, third field, gap, leave button and statement;
    // the steps below are shared. The lambdas capture nothing, so they convert to the plain
    // function pointer.
    const struct {
        const char* tabella;
        crvPanelLista* (*apri)(crvFramePrincipale* f);
        int terzo; // the field typed last
        int distanza, esci;
        wxString statement;
    } liste[] = {
        {"agenti",
         [](crvFramePrincipale* f) -> crvPanelLista* {
             f->ApriPanelAgentiDaPrincipale();
             return f->m_panelAgenti;
         },
         CITTA, 6, ESCI,
         "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,zona_assegnata FROM agenti WHERE "
         "(agenti.id > 0) AND  (agenti.citta LIKE '%' || ? || '%') AND  (agenti.categoria LIKE "
         "'%' || ? || '%') AND  (agenti.cf LIKE '%' || ? || '%') ORDER BY ragione_sociale,id"},
        {"collaboratori",
         [](crvFramePrincipale* f) -> crvPanelLista* {
             f->ApriPanelCollaboratoriDaPrincipale();
             return f->m_panelCollaboratori;
         },
         RAGIONE, 5, 16,
         "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,campo_aggiuntivo_testo4,"
         "campo_aggiuntivo_testo2,campo_aggiuntivo_testo3,campo_aggiuntivo_testo1,"
         "campo_aggiuntivo_data1,email FROM collaboratori WHERE (collaboratori.ragione_sociale "
         "LIKE '%' || ? || '%') AND  (collaboratori.categoria LIKE '%' || ? || '%') AND  "
         "(collaboratori.cf LIKE '%' || ? || '%') ORDER BY ragione_sociale,id"},
    };
    // Tall enough for the search fields to stand one to a row.
    m_frame->SetSize(1100, 1000);
    for (const auto& l : liste) {
        SCOPED_TRACE(l.tabella);
        crvPanelLista* lista = l.apri(m_frame);
        ASSERT_TRUE(lista);
        wxWindow* codice = lista->CampoFiltro(CODICE);
        wxWindow* ragione = lista->CampoFiltro(RAGIONE);
        // GetBottom is the last pixel row inside the field, hence the extra 1: a field at y 10
        // with height 20 ends at 29, and one starting at 35 leaves 35 - 29 - 1 = 5 pixels.
        EXPECT_EQ(ragione->GetPosition().y - codice->GetRect().GetBottom() - 1, l.distanza);

        // With the table renamed the search fails, and the error box shows the statement, which is
        // how the test gets to read it.
        ASSERT_TRUE(Db().Esegui(wxString("ALTER TABLE ") + l.tabella + " RENAME TO altrove"));
        crvTestDialoghi::Get().Azzera();
        // Typed as C.F., category, third field, while the expected statement has the third field,
        // category, C.F. The order of the conditions therefore cannot come from the typing.
        for (int campo : {int(CF), int(CATEGORIA), l.terzo}) {
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Scrivi(lista, campo, "x");
        }
        // The number of boxes is left open; the last one counts, since by then the three fields
        // are filled.
        ASSERT_GE(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  wxString("Errore durante la lettura della tabella ") + l.tabella + " (" +
                      l.statement + "): no such table: " + l.tabella);
        // The table gets its name back before the panel is left, so nothing after this reads a
        // missing table.
        ASSERT_TRUE(Db().Esegui(wxString("ALTER TABLE altrove RENAME TO ") + l.tabella));
        Premi(lista, l.esci);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)m_frame->m_panelPrincipale);
    }
}

// A list keeps its own gap between the search rows after its column has once put the
// fields two to a row (a low window) and back: the agents' 6, the collaborators' 5.
TEST_F(crvPanelAgentiTest, TheSearchRowsKeepTheirGapAfterALowWindow) {
    // `campi` is the number of search fields to compare, 7 for the agents and 6 for the
    // collaborators.
    const struct {
        const char* tabella;
        crvPanelLista* (*apri)(crvFramePrincipale* f);
        int distanza, esci, campi;
    } liste[] = {
        {"agenti",
         [](crvFramePrincipale* f) -> crvPanelLista* {
             f->ApriPanelAgentiDaPrincipale();
             return f->m_panelAgenti;
         },
         6, ESCI, 7},
        {"collaboratori",
         [](crvFramePrincipale* f) -> crvPanelLista* {
             f->ApriPanelCollaboratoriDaPrincipale();
             return f->m_panelCollaboratori;
         },
         5, 16, 6},
    };
    // The same tall size comes before and after the low one: the first pass shows the gap as
    // built, the last shows it restored once the compact layout is undone.
    const struct {
        wxSize finestra;
        bool compatta;
    } altezze[] = {{{1100, 1000}, false}, {{1000, 600}, true}, {{1100, 1000}, false}};
    for (const auto& l : liste) {
        SCOPED_TRACE(l.tabella);
        // The window is made tall before the list opens, because the previous list may have left
        // another size and the first check expects the loose layout.
        m_frame->SetSize(altezze[0].finestra);
        crvTest::SvuotaEventi();
        crvPanelLista* lista = l.apri(m_frame);
        ASSERT_TRUE(lista);
        for (const auto& a : altezze) {
            m_frame->SetSize(a.finestra);
            crvTest::SvuotaEventi();
            const wxString chi = wxString::Format("%dx%d", a.finestra.x, a.finestra.y);
            ASSERT_EQ(lista->RicercaCompatta(), a.compatta) << chi;
            // With two fields to a row, neighbours may stand side by side, so the distance between
            // field c - 1 and field c says nothing about the gap.
            if (a.compatta)
                continue;
            // Starts at 1 because each field is measured against the one above it.
            for (int c = 1; c < l.campi; ++c) {
                wxWindow* sopra = lista->CampoFiltro(c - 1);
                wxWindow* sotto = lista->CampoFiltro(c);
                EXPECT_EQ(sotto->GetPosition().y - sopra->GetRect().GetBottom() - 1, l.distanza)
                    << chi << " field " << c;
            }
        }
        Premi(lista, l.esci);
        crvTest::SvuotaEventi();
    }
}
