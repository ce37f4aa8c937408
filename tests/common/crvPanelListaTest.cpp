// The list machinery, driven through the customer and supplier lists.
#include "common/crvPanelLista.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPanelFornitori.h"
#include "registries/crvTestAnagrafiche.h"
#include "registries/crvTestEditoreInAttesa.h"
#include "support/crvTestDialoghi.h"
#include "app/crvApp.h"
#include "app/crvPanelPrincipale.h"
#include <wx/anybutton.h>

namespace {
// One set of expectations per list, so that each test body runs unchanged on customers and
// suppliers. The values are given by position in CLIENTI and FORNITORI, so a member added in the
// middle shifts all that follow it there.
struct Registro {
    const char* nome;
    const char* tabella;
    const char* titoloLista;
    const char* titoloScelta;
    int idCodice, idRagione, idModifica, idElimina, idVisualizza, idAggiorna, idEsci, idScegli;
    int colonne;
    const char* domandaElimina;
    const char* erroreElimina;
    // Frame methods called as (m_frame->*R().apri)(): this one opens the plain list, apriScelta
    // the one with a choose button.
    void (crvFramePrincipale::*apri)();
    void (crvFramePrincipale::*apriScelta)();
    // A function and not a stored pointer, because the frame's panel pointer changes as lists open
    // and close; it has to be read again after each opening and is null after a close.
    crvPanelLista* (*lista)(crvFramePrincipale*);
    int idHome; // the home panel's button
};

crvPanelLista* ListaClienti(crvFramePrincipale* f) {
    return f->m_panelClienti;
}
crvPanelLista* ListaFornitori(crvFramePrincipale* f) {
    return f->m_panelFornitori;
}

// Filters are 0 and 1; 12 to 17 are the buttons from idModifica to idScegli, in the order they are
// declared, and the 6 after them is the number of columns.
const Registro CLIENTI = {"Clienti",
                          "clienti",
                          "Clienti",
                          "Scelta cliente",
                          0,
                          1,
                          12,
                          13,
                          14,
                          15,
                          16,
                          17,
                          6,
                          "Sei sicuro di voler eliminare il cliente selezionato?",
                          "Errore durante l'eliminazione del cliente: ",
                          &crvFramePrincipale::ApriPanelClientiDaPrincipale,
                          &crvFramePrincipale::ApriPanelClientiDaOperazioniFatture,
                          ListaClienti,
                          crvPanelPrincipale::ID_CLIENTI};
// The same order with other numbers: buttons 3 to 8, then 3 columns. The id 3 is therefore the
// edit button, unrelated to the column count.
const Registro FORNITORI = {"Fornitori",
                            "fornitori",
                            "Fornitori",
                            "Scelta fornitore",
                            0,
                            1,
                            3,
                            4,
                            5,
                            6,
                            7,
                            8,
                            3,
                            "Sei sicuro di voler eliminare il fornitore selezionato?",
                            "Errore durante l'eliminazione del fornitore: ",
                            &crvFramePrincipale::ApriPanelFornitoriDaPrincipale,
                            &crvFramePrincipale::ApriPanelFornitoriDaOperazioniForniture,
                            ListaFornitori,
                            crvPanelPrincipale::ID_FORNITORI};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Registro. Without it a failing parameter is printed as raw bytes.
void PrintTo(const Registro& r, std::ostream* os) {
    *os << r.nome;
}
} // namespace

class crvPanelListaTest : public crvTestAnagrafiche,
                          public ::testing::WithParamInterface<Registro> {
protected:
    const Registro& R() const { return GetParam(); }
    void Inserisci(long id, const wxString& nome) {
        // The wxString makes this a comparison of texts; two bare char pointers would compare
        // addresses.
        if (R().tabella == wxString("clienti"))
            InserisciCliente(id, nome);
        else
            InserisciFornitore(id, nome);
    }
    crvPanelLista* Apri() {
        (m_frame->*R().apri)();
        // Read after the call above, which is what sets the frame's pointer.
        return R().lista(m_frame);
    }
    // The cells of one column from top to bottom, as text. Comparing the result with a vector
    // checks the contents, the number of rows and their order at once.
    std::vector<wxString> Colonna(crvPanelLista* l, int c) {
        std::vector<wxString> v;
        for (int r = 0; r < l->Griglia()->GetNumberRows(); ++r)
            v.push_back(l->Griglia()->GetCellValue(r, c));
        return v;
    }
};

// The rows go in as 3, 1, 2 and are expected as 1, 2, 3: Alfa first, then the two Betas with the
// lower code ahead.
TEST_P(crvPanelListaTest, OpensFromHomeSortedByNameAndReturns) {
    Inserisci(3, "Beta");
    Inserisci(1, "Alfa");
    Inserisci(2, "Beta");
    Premi(m_frame->m_panelPrincipale, R().idHome);
    crvPanelLista* l = R().lista(m_frame);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Modo(), MODO_LISTA);
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)l);
    EXPECT_EQ(l->Titolo(), R().titoloLista);
    EXPECT_EQ(l->Griglia()->GetNumberCols(), R().colonne);
    EXPECT_EQ(Colonna(l, 0), (std::vector<wxString>{"1", "2", "3"}));
    // Opened from home, the list has no choose button at all, not merely a disabled one.
    EXPECT_FALSE(l->FindWindow(R().idScegli));
    Premi(l, R().idEsci);
    // Pending events are run before looking, so that whatever the exit button left queued has
    // taken effect and the frame's pointer can be checked for null.
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)m_frame->m_panelPrincipale);
    EXPECT_FALSE(R().lista(m_frame));
}

// Each keystroke reloads; whatever is typed is looked for as typed.
TEST_P(crvPanelListaTest, FiltersTakeHostileTextsAsValues) {
    // Each awkward name has a near twin where that matters: accented and plain, '%' beside '0',
    // '_' beside 'x'. The SQL text names both tables, so it fits either parameter.
    const wxString nomi[] = {"D'Amico",    L"Città srl",
                             "Citta srl",  "Sconto 50%",
                             "Sconto 500", "a_b",
                             "axb",        "x'); DROP TABLE clienti; DROP TABLE fornitori; --"};
    long id = 1;
    for (const wxString& n : nomi)
        Inserisci(id++, n);
    crvPanelLista* l = Apri();
    struct Caso {
        wxString cerca;
        std::vector<wxString> attesi;
    };
    // Expected names are in list order. "Città" must not find "Citta srl", while "50%" also finds
    // "Sconto 500" because the typed '%' matches any ending. In the last case capitals come before
    // small letters, so "a_b" follows "Sconto 500".
    const Caso casi[] = {
        {"D'A", {"D'Amico"}},
        {L"Città", {L"Città srl"}},
        // '%' and '_' are the LIKE wildcards
        {"50%", {"Sconto 50%", "Sconto 500"}},
        {"a_b", {"a_b", "axb"}},
        {"'); DROP", {"x'); DROP TABLE clienti; DROP TABLE fornitori; --"}},
        {wxString('x', 10000), {}},
        {"",
         {"Citta srl", L"Città srl", "D'Amico", "Sconto 50%", "Sconto 500", "a_b", "axb",
          "x'); DROP TABLE clienti; DROP TABLE fornitori; --"}},
    };
    for (const Caso& c : casi) {
        // All cases use the same open list, so the empty text at the end also shows that clearing
        // the filter brings back all eight rows.
        Scrivi(l, R().idRagione, c.cerca);
        // The label is cut to 20 characters because one of the searches is 10000 long.
        EXPECT_EQ(Colonna(l, 1), c.attesi) << c.cerca.Left(20);
    }
    // The eight rows are still there: the DROP TABLE text was looked for, not run.
    EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + R().tabella), 8);
}

TEST_P(crvPanelListaTest, CodeFilterMatchesAnywhereInTheCode) {
    // 12, 112 and 120 contain "12"; 21 has the digits in the other order and 7 has neither.
    for (long id : {12, 112, 120, 21, 7})
        Inserisci(id, wxString::Format("n%ld", id));
    crvPanelLista* l = Apri();
    Scrivi(l, R().idCodice, "12");
    std::vector<wxString> codici = Colonna(l, 0);
    // Sorted here so that the check doesn't depend on the list's own order. They are texts, hence
    // 112 before 12.
    std::sort(codici.begin(), codici.end());
    EXPECT_EQ(codici, (std::vector<wxString>{"112", "12", "120"}));
    // Both filters: both must hold.
    Scrivi(l, R().idRagione, "n11");
    // The code filter still holds "12"; of the three rows it lets through, only n112 contains
    // "n11".
    EXPECT_EQ(Colonna(l, 0), (std::vector<wxString>{"112"}));
}

TEST_P(crvPanelListaTest, EmptyResultDisablesRowButtonsAndChoosingDoesNothing) {
    Inserisci(1, "Alfa");
    // Opened before the list, since this is the panel that is to receive the choice. It records
    // what it is given in ricevuti.
    crvTestEditoreInAttesa* editore = ApriEditoreInAttesa();
    (m_frame->*R().apriScelta)();
    crvPanelLista* l = R().lista(m_frame);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Titolo(), R().titoloScelta);
    // With one row present these are enabled, which proves that the later disabling comes from the
    // empty result.
    for (int id : {R().idModifica, R().idElimina, R().idVisualizza})
        EXPECT_TRUE(Abilitato(l, id));
    Scrivi(l, R().idRagione, "nessuno");
    for (int id : {R().idModifica, R().idElimina, R().idVisualizza})
        EXPECT_FALSE(Abilitato(l, id)) << id;
    // The choose button stays enabled without rows, so pressing it has to be harmless by itself;
    // the next steps check that.
    for (int id : {R().idAggiorna, R().idScegli, R().idEsci})
        EXPECT_TRUE(Abilitato(l, id)) << id;
    Premi(l, R().idScegli);
    crvTest::SvuotaEventi();
    EXPECT_TRUE(editore->ricevuti.empty());
    // With nothing to choose, the list stays in front instead of going back to the editor.
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)l);
    // Clearing the filter brings Alfa back, and the row buttons with it.
    Scrivi(l, R().idRagione, "");
    EXPECT_TRUE(Abilitato(l, R().idModifica));
}

// The list is opened twice over the same waiting editor: first closed without a choice, then used
// to choose.
TEST_P(crvPanelListaTest, ChoosingHandsTheCursorRowToTheWaitingEditor) {
    Inserisci(5, "Alfa");
    Inserisci(9, "D'Amico & C.");
    crvTestEditoreInAttesa* editore = ApriEditoreInAttesa();

    // Closing hands nothing over.
    (m_frame->*R().apriScelta)();
    Premi(R().lista(m_frame), R().idEsci);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)editore);
    EXPECT_TRUE(editore->ricevuti.empty());

    (m_frame->*R().apriScelta)();
    // Fetched again, because the first list was closed and this is another panel.
    crvPanelLista* l = R().lista(m_frame);
    // Row 1 is the second one, D'Amico with code 9. Handing over the first row by mistake would
    // give "5|Alfa".
    l->Griglia()->SetGridCursor(1, 0);
    Premi(l, R().idScegli);
    crvTest::SvuotaEventi();
    // A single entry, code and name joined by '|', with the apostrophe and '&' unchanged. The
    // earlier close added none.
    EXPECT_EQ(editore->ricevuti, (std::vector<wxString>{"9|D'Amico & C."}));
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)editore);
    EXPECT_FALSE(R().lista(m_frame));
}

TEST_P(crvPanelListaTest, DeleteAsksThenDeletesTheCursorRowAndReloads) {
    Inserisci(1, "Alfa");
    Inserisci(2, "Beta");
    crvPanelLista* l = Apri();
    // Moves the cursor to Beta, code 2, so that deleting the first row instead would be noticed.
    l->Griglia()->SetGridCursor(1, 0);
    // The answer is queued before the press because the question is asked while Premi is still
    // running.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, R().idElimina);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, R().domandaElimina);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 2);

    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // The refusal left the cursor on Beta, so the second press needs no new positioning.
    Premi(l, R().idElimina);
    EXPECT_EQ(Colonna(l, 1), (std::vector<wxString>{"Alfa"}));
    // The table is asked too, since a grid without the row would not prove that it was deleted.
    EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + R().tabella + " WHERE id=2"), 0);
}

TEST_P(crvPanelListaTest, FailedDeleteIsReportedAndChangesNothing) {
    Inserisci(1, "Alfa");
    // The trigger aborts any delete with the text 'vietato', so the failure comes from the
    // database and its message is known in advance.
    ASSERT_TRUE(Db().EseguiScript(wxString("CREATE TRIGGER no BEFORE DELETE ON ") + R().tabella +
                                  " BEGIN SELECT RAISE(ABORT, 'vietato'); END;"));
    crvPanelLista* l = Apri();
    // Two boxes in one press, answered in the order queued: yes to the question, then OK to the
    // error.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, R().idElimina);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, wxString(R().erroreElimina) + "vietato");
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 1);
    // Depth 0 means that the failed delete left no transaction open behind it.
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);
}

TEST_P(crvPanelListaTest, ReloadFailureIsReported) {
    crvPanelLista* l = Apri();
    // Dropped after the list has opened, so the first load succeeds and it is the refresh button's
    // reload that fails.
    ASSERT_TRUE(Db().EseguiScript(wxString("DROP TABLE ") + R().tabella));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, R().idAggiorna);
    // Small "db" here, capital "DB" for a failed delete: the comparison is exact, and the two
    // titles differ.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    // The message quotes the SELECT in the middle; checking just the start and the end keeps the
    // test independent of the statement's wording.
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        wxString("Errore durante la lettura della tabella ") + R().tabella + " (SELECT "));
    EXPECT_TRUE(
        crvTestDialoghi::Get().Ultimo().testo.EndsWith("no such table: " + wxString(R().tabella)));
}

TEST_P(crvPanelListaTest, ColumnWidthsComeBackNextTime) {
    crvPanelLista* l = Apri();
    // The starting width of each column when none has been stored yet.
    for (int c = 0; c < R().colonne; ++c)
        EXPECT_EQ(l->Griglia()->GetColSize(c), 100);
    l->Griglia()->SetColSize(1, 234);
    Premi(l, R().idEsci);
    crvTest::SvuotaEventi();
    wxString chiave = crvLarghezzeColonne::Chiave(R().tabella, 1);
    // Looked up after the list has closed. The default 0 is returned for a missing key, so a width
    // that was not stored shows up as 0.
    EXPECT_EQ(wxGetApp().GetConfig()->ReadLong(chiave, 0), 234);
    (m_frame->*R().apriScelta)();
    // Reopened through the other entrance on purpose: the plain list and the choosing list share
    // their widths.
    EXPECT_EQ(R().lista(m_frame)->Griglia()->GetColSize(1), 234);
}

TEST_P(crvPanelListaTest, UnknownModeShowsTheInternalErrorAndStillBuilds) {
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPanelLista* l;
    // Two calls, because each passes the frame's own pointer for that panel, whose type differs;
    // the lista function gives just the base class.
    if (R().tabella == wxString("clienti"))
        l = m_frame->Apri(m_frame->m_panelClienti, m_frame->m_db, 99, nullptr);
    else
        l = m_frame->Apri(m_frame->m_panelFornitori, m_frame->m_db, 99, nullptr);
    // Stops here unless exactly one box was shown, because the next checks read the last box.
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanel" + wxString(R().nome) +
                  " e' stato chiamato con parametri inesistenti\n"
                  "Contattare il fornitore per risolvere il problema");
    // An unknown mode falls back to the look of the plain list: its title and no choose button.
    EXPECT_EQ(l->Titolo(), R().titoloLista);
    EXPECT_FALSE(l->FindWindow(R().idScegli));
}

// A side column too short for its buttons puts the search fields two to a row, and the
// buttons stand whole in what the column shows; one that holds them keeps one field to
// a row. A laptop's height is short for the customers' six fields, not for the
// suppliers' two.
TEST_P(crvPanelListaTest, AShortColumnPutsTheSearchFieldsTwoToARow) {
    // Both parameters give their own lista function, so comparing the pointers tells customers
    // from suppliers.
    const bool seiCampi = R().lista == CLIENTI.lista;
    // Tall, short, tall again: the third size checks that the fields return to one per row after
    // having been paired. For suppliers all three expect the single column.
    const struct {
        wxSize finestra;
        bool compatta;
    } casi[] = {{{1100, 1000}, false}, {{1000, 760}, seiCampi}, {{1100, 1000}, false}};
    crvPanelLista* l = Apri();
    ASSERT_TRUE(l);
    wxWindow* codice = l->CampoFiltro(0);
    wxWindow* secondo = l->CampoFiltro(1);
    wxWindow* colonna = codice->GetParent();
    for (const auto& c : casi) {
        m_frame->SetSize(c.finestra);
        // The new size reaches the layout through events, so they are run before measuring.
        crvTest::SvuotaEventi();
        const wxString chi = wxString::Format("%dx%d", c.finestra.x, c.finestra.y);
        EXPECT_EQ(l->RicercaCompatta(), c.compatta) << chi;
        // The second field beside the first, or under it.
        if (c.compatta)
            EXPECT_EQ(secondo->GetPosition().y, codice->GetPosition().y) << chi;
        else
            EXPECT_GT(secondo->GetPosition().y, codice->GetRect().GetBottom()) << chi;
        // The content is no taller than what is visible, so the column has nothing to scroll.
        EXPECT_LE(colonna->GetVirtualSize().y, colonna->GetClientSize().y) << chi;
        // Children's rectangles are relative to the column, so the visible area starts at (0, 0)
        // and can be compared with them directly.
        const wxRect vista(wxPoint(0, 0), colonna->GetClientSize());
        for (wxWindow* w : colonna->GetChildren())
            if (dynamic_cast<wxAnyButton*>(w) && w->IsShown()) {
                EXPECT_TRUE(vista.Contains(w->GetRect()))
                    << chi << " button " << w->GetId() << " at " << w->GetRect().y;
            }
    }
}

// Runs each TEST_P once per list. The function below supplies the end of the test name, which
// GoogleTest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Anagrafiche, crvPanelListaTest, ::testing::Values(CLIENTI, FORNITORI),
                         [](const ::testing::TestParamInfo<Registro>& i) {
                             return std::string(i.param.nome);
                         });
