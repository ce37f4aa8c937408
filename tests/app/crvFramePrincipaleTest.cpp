/*
 * Checks the main window from its first appearance to its shutdown: title, menu, home panel, the
 * question about unsaved changes and the order in which things are released. The fixture holds the
 * window through a weak reference, so a test learns that it has really closed when that reference
 * turns null. Destruction of a top level window is deferred, which is why the closing tests drain
 * the event queue before looking. Probe panels record what was still available at the moment they
 * were destroyed.
 */
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include <wx/menu.h>
#include <wx/weakref.h>

namespace {
class crvFramePrincipaleTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        m_frame = new crvFramePrincipale();
        m_frame->Show();
    }
    void TearDown() override {
        if (m_frame) {
            // A test can end with the changes flag set; it is cleared so that the teardown doesn't
            // start from a window with unsaved changes.
            m_frame->m_modificato = false;
            m_frame->Destroy();
        }
        // Destroy only schedules the deletion of a frame, so the queue is drained while the
        // environment the window relies on still exists.
        crvTest::SvuotaEventi();
        crvTestAmbiente::TearDown();
    }
    crvFramePrincipale* Finestra() { return m_frame.get(); }
    // Becomes null by itself when the window is deleted, so TearDown doesn't destroy twice a
    // window that a test has closed.
    wxWeakRef<crvFramePrincipale> m_frame;
};

// A panel that notes, when destroyed, what the main window still offered it.
struct crvStatoDistruzione {
    // A count and not a flag, so that a panel destroyed twice would be noticed as well as one
    // never destroyed.
    int distrutti = 0;
    // This value and the next start as the opposite of what the shutdown test expects, so a probe
    // that never ran can't pass.
    bool dbAperto = true;
    bool config = false;
};

class crvPanelSonda : public wxPanel {
public:
    // The state is held by reference and written in the destructor, so it has to outlive the
    // panel.
    crvPanelSonda(crvFramePrincipale* frame, crvStatoDistruzione& stato)
        : wxPanel(frame), m_frame(frame), m_stato(stato) {}
    ~crvPanelSonda() override {
        ++m_stato.distrutti;
        m_stato.dbAperto = m_frame->m_db && m_frame->m_db->IsAperto();
        m_stato.config = wxGetApp().GetConfig() != nullptr;
        // Writes a column width as a panel may do while it is being destroyed; the shutdown test
        // reads the value back afterwards.
        if (m_stato.config)
            wxGetApp().GetConfig()->Write("dimensioni_colonne/sonda/0", 120L);
    }

private:
    crvFramePrincipale* m_frame;
    crvStatoDistruzione& m_stato;
};
} // namespace

TEST_F(crvFramePrincipaleTest, TitleMenuAndHomePanel) {
    EXPECT_EQ(Finestra()->GetTitle(), "wxCorvane - 1.0");
    EXPECT_TRUE(Finestra()->m_panelPrincipale);
    EXPECT_EQ(Finestra()->PanelMostrato(), Finestra()->m_panelPrincipale);
    EXPECT_FALSE(Finestra()->m_modificato);
    EXPECT_FALSE(Finestra()->m_db);
    EXPECT_EQ(Finestra()->m_versioneDb, "");

    // The hidden date converter: a child of the window, in no sizer, never shown,
    // never enabled, never focused.
    vardoTestoData* data = Finestra()->m_testoDataConversione;
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetParent(), Finestra());
    EXPECT_FALSE(data->GetContainingSizer());
    EXPECT_FALSE(data->IsShown());
    EXPECT_FALSE(data->IsEnabled());
    data->SetFocus();
    crvTest::SvuotaEventi();
    EXPECT_NE(wxWindow::FindFocus(), data);
    // The hidden control still converts while disabled: day 31, month 1 comes out as 2025-01-31,
    // with the month padded to two digits.
    data->SetValue("31/1/2025");
    EXPECT_TRUE(data->VerificaData());
    EXPECT_EQ(data->LeggiDataIso(), "2025-01-31");

    wxMenuBar* barra = Finestra()->GetMenuBar();
    ASSERT_TRUE(barra);
    ASSERT_EQ(barra->GetMenuCount(), 1u);
    EXPECT_EQ(barra->GetMenuLabel(0), "&File");
    EXPECT_EQ(barra->GetBackgroundColour(), wxColour(153, 187, 215));
    wxMenu* file = barra->GetMenu(0);
    ASSERT_EQ(file->GetMenuItemCount(), 2u);
    EXPECT_EQ(file->FindItemByPosition(0)->GetId(), 0);
    EXPECT_EQ(file->FindItemByPosition(0)->GetItemLabel(), "&Aggiornamento...");
    EXPECT_EQ(file->FindItemByPosition(1)->GetId(), 1);
    EXPECT_EQ(file->FindItemByPosition(1)->GetItemLabel(), "&Esci");
    // The two entries have ids equal to their positions, so one counter serves for both.
    for (int id = 0; id < 2; ++id) {
        EXPECT_EQ(file->FindItemByPosition(id)->GetHelp(), "");
        EXPECT_FALSE(file->FindItemByPosition(id)->GetAccel());
    }
    for (int id = 2; id <= 5; ++id)
        EXPECT_FALSE(barra->FindItem(id)) << id;
}

TEST_F(crvFramePrincipaleTest, TheEmptyMenuCommandsDoNothing) {
    // These ids have no menu entry, so the events are handed to the window directly.
    for (int id : {3, 4}) {
        wxCommandEvent evento(wxEVT_MENU, id);
        Finestra()->ProcessWindowEvent(evento);
    }
    crvTest::SvuotaEventi();
    EXPECT_TRUE(Finestra());
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

// The four cases share one window where possible. The third closes with force and expects a No to
// be respected all the same, so the handler must ask even when the close is forced.
TEST_F(crvFramePrincipaleTest, ClosingAsksOnlyWithUnsavedChanges) {
    struct Caso {
        const char* nome;
        bool modificato;
        bool forzato;
        int risposta; // 0: no box expected
        bool chiusa;
    } casi[] = {
        {"no changes", false, false, 0, true},
        {"changes, answer No", true, false, wxID_NO, false},
        {"changes, forced close, answer No", true, true, wxID_NO, false},
        {"changes, answer Yes", true, false, wxID_YES, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The first case closes the window, so the second starts with a new one; the second and
        // third leave it open for the case that follows.
        if (!m_frame) {
            m_frame = new crvFramePrincipale();
            m_frame->Show();
        }
        crvTestDialoghi::Get().Azzera();
        wxWindow* mostrato = Finestra()->PanelMostrato();
        Finestra()->m_modificato = c.modificato;
        if (c.risposta)
            crvTestDialoghi::Get().Rispondi(c.risposta);
        Finestra()->Close(c.forzato);
        // Without draining the queue the closed window would still exist and the weak reference
        // would not be null yet.
        crvTest::SvuotaEventi();
        if (c.risposta) {
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                      "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
            EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().stile & wxYES_NO);
        } else {
            EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        }
        EXPECT_EQ(!Finestra(), c.chiusa);
        if (Finestra()) {
            EXPECT_TRUE(Finestra()->IsShown());
            EXPECT_EQ(Finestra()->PanelMostrato(), mostrato);
            // A No must not clear the flag, or the next attempt to close would lose the changes
            // without asking.
            EXPECT_TRUE(Finestra()->m_modificato);
        }
    }
}

TEST_F(crvFramePrincipaleTest, EsciClosesTheWindow) {
    wxCommandEvent evento(wxEVT_MENU, crvFramePrincipale::ID_MENU_ESCI);
    Finestra()->ProcessWindowEvent(evento);
    crvTest::SvuotaEventi();
    EXPECT_FALSE(Finestra());
}

// Two probes are opened one over the other, so both the visible and the covered panel are checked.
// Each must find the database already closed but the configuration still usable.
TEST_F(crvFramePrincipaleTest, ShutdownClosesTheDatabaseBeforeThePanels) {
    ASSERT_TRUE(Finestra()->ApriDatabase(Percorso("ditta.crv")));
    // Declared outside the window's lifetime, so the results can be read after the panels are
    // gone.
    crvStatoDistruzione sotto, sopra;
    crvPanelSonda* primo = nullptr;
    crvPanelSonda* secondo = nullptr;
    Finestra()->Apri(primo, sotto);
    Finestra()->Apri(secondo, sopra);
    Finestra()->Close();
    crvTest::SvuotaEventi();
    ASSERT_FALSE(Finestra());
    for (const crvStatoDistruzione* s : {&sotto, &sopra}) {
        EXPECT_EQ(s->distrutti, 1); // the hidden panel too
        EXPECT_FALSE(s->dbAperto);
        EXPECT_TRUE(s->config);
    }
    long larghezza = 0;
    // The value written by the dying panels has reached the configuration, so it was not discarded
    // during the shutdown.
    EXPECT_TRUE(wxGetApp().GetConfig()->Read("dimensioni_colonne/sonda/0", &larghezza));
    EXPECT_EQ(larghezza, 120);
}
