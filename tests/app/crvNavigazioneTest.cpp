// The chain of panels of the main window, driven through the real window with small
// panels that exist only here.
#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestEventi.h"
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

namespace {
int g_distrutti = 0;

// A list: keeps a filter text and counts its reloads.
class crvPanelProvaLista : public wxPanel {
public:
    crvPanelProvaLista(crvFramePrincipale* frame, int modo, wxString filtro = wxString())
        : wxPanel(frame), modo(modo), filtro(filtro) {}
    ~crvPanelProvaLista() override { ++g_distrutti; }
    void Aggiorna() { ++ricariche; }
    int modo;
    wxString filtro;
    int ricariche = 0;
};

// An editor or a tool, with a close button that closes it from its own handler.
class crvPanelProvaEditor : public wxPanel {
public:
    crvPanelProvaEditor(crvFramePrincipale* frame, int modo, long id)
        : wxPanel(frame), modo(modo), id(id) {
        chiudi = new wxButton(this, wxID_CLOSE, "Chiudi");
        Bind(wxEVT_BUTTON, &crvPanelProvaEditor::Chiudi, this, wxID_CLOSE);
    }
    ~crvPanelProvaEditor() override { ++g_distrutti; }
    void Chiudi(wxCommandEvent&) {
        if (azioneChiudi)
            azioneChiudi();
        // Still usable here: the panel goes only after this handler returns.
        dopoChiusura = modo + static_cast<int>(id);
    }
    void AggiornaDipendenze() { ++ricariche; }
    int modo;
    long id;
    int ricariche = 0;
    int dopoChiusura = 0;
    wxButton* chiudi;
    std::function<void()> azioneChiudi;
};

class crvNavigazioneTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        g_distrutti = 0;
        frame = new crvFramePrincipale();
        frame->Show();
    }
    void TearDown() override {
        if (frame)
            frame->Destroy();
        crvTestAmbiente::TearDown();
    }

    // Exactly one item in the sizer, and it is the shown panel.
    void VerificaUnSoloPanel(wxWindow* atteso) {
        wxSizer* sizer = frame->GetSizer();
        ASSERT_EQ(sizer->GetItemCount(), 1u);
        EXPECT_EQ(sizer->GetItem(size_t(0))->GetWindow(), atteso);
        EXPECT_EQ(frame->PanelMostrato(), atteso);
        EXPECT_TRUE(atteso->IsShown());
        const wxSizerItem* voce = sizer->GetItem(size_t(0));
        EXPECT_EQ(voce->GetProportion(), 1);
        EXPECT_TRUE(voce->GetFlag() & wxEXPAND);
        EXPECT_EQ(voce->GetBorder(), 0);
        // every other panel child of the window is hidden
        for (wxWindow* w : frame->GetChildren()) {
            if (w != atteso && dynamic_cast<wxPanel*>(w)) {
                EXPECT_FALSE(w->IsShown());
            }
        }
    }

    void Premi(crvPanelProvaEditor* p) { EXPECT_TRUE(crvTest::PremiPulsante(p->chiudi)); }

    crvFramePrincipale* frame = nullptr;
    crvPanelProvaLista* m_lista = nullptr;
    crvPanelProvaLista* m_altraLista = nullptr;
    crvPanelProvaEditor* m_editor = nullptr;
    crvPanelProvaEditor* m_strumento = nullptr;
};
} // namespace

TEST_F(crvNavigazioneTest, OpenAndCloseFromTheHomePanel) {
    VerificaUnSoloPanel(frame->m_panelPrincipale);
    wxPanel* home = frame->m_panelPrincipale;

    crvPanelProvaLista* lista = frame->Apri(m_lista, MODO_LISTA);
    EXPECT_EQ(m_lista, lista);
    EXPECT_EQ(lista->modo, MODO_LISTA);
    EXPECT_EQ(lista->GetParent(), frame);
    VerificaUnSoloPanel(lista);
    EXPECT_FALSE(home->IsShown());
    // the new panel fills the window
    EXPECT_EQ(lista->GetSize(), frame->GetClientSize());

    frame->Chiudi(m_lista);
    EXPECT_EQ(m_lista, nullptr);
    EXPECT_FALSE(lista->IsShown());
    VerificaUnSoloPanel(home);
    EXPECT_EQ(frame->m_panelPrincipale, home); // never rebuilt
    EXPECT_EQ(frame->NumeroPanelAperti(), 1u);
    crvTest::SvuotaEventi();
    EXPECT_EQ(g_distrutti, 1);

    // opening again builds a new panel: what was typed the first time is gone
    frame->Apri(m_lista, MODO_LISTA)->filtro = "rossi";
    frame->Chiudi(m_lista);
    crvTest::SvuotaEventi();
    EXPECT_EQ(frame->Apri(m_lista, MODO_LISTA)->filtro, "");
}

TEST_F(crvNavigazioneTest, EditorsReloadTheirListToolsAndChoosersDoNot) {
    frame->Apri(m_lista, MODO_LISTA, "filtro tenuto");
    crvPanelProvaLista* lista = m_lista;

    // an editor left without saving still makes its list reload, with its filter
    frame->Apri(m_editor, MODO_NUOVO, -1L);
    EXPECT_EQ(m_editor->id, -1);
    VerificaUnSoloPanel(m_editor);
    frame->Chiudi(m_editor, &crvPanelProvaLista::Aggiorna);
    EXPECT_EQ(m_editor, nullptr);
    EXPECT_EQ(lista->ricariche, 1);
    EXPECT_EQ(lista->filtro, "filtro tenuto");
    VerificaUnSoloPanel(lista);

    // a tool comes back to the list without a reload
    frame->Apri(m_strumento, MODO_SCELTA_FATTURE, 0L);
    frame->Chiudi(m_strumento);
    EXPECT_EQ(lista->ricariche, 1);
    VerificaUnSoloPanel(lista);

    // the reload is asked of the panel shown again, here an editor's own grid
    frame->Apri(m_editor, MODO_MODIFICA, 7L);
    crvPanelProvaEditor* editor = m_editor;
    frame->Apri(m_strumento, MODO_LISTA, 0L);
    frame->Chiudi(m_strumento, &crvPanelProvaEditor::AggiornaDipendenze);
    EXPECT_EQ(editor->ricariche, 1);
    EXPECT_EQ(lista->ricariche, 1);
    VerificaUnSoloPanel(editor);

    frame->Chiudi(m_editor, &crvPanelProvaLista::Aggiorna);
    frame->Chiudi(m_lista);
    VerificaUnSoloPanel(frame->m_panelPrincipale);
    crvTest::SvuotaEventi();
    EXPECT_EQ(g_distrutti, 5);
}

TEST_F(crvNavigazioneTest, AChainThatHoldsTheSameListTwice) {
    // home, list, its tool, the same list class again (a chooser), its editor
    crvPanelProvaLista* prima = frame->Apri(m_lista, MODO_LISTA, "prima");
    crvPanelProvaEditor* strumento = frame->Apri(m_strumento, MODO_LISTA_CLIENTE, 3L);
    crvPanelProvaLista* seconda = frame->Apri(m_lista, MODO_SCELTA_DDT);
    EXPECT_EQ(m_lista, seconda);
    crvPanelProvaEditor* editor = frame->Apri(m_editor, MODO_NUOVO, -1L);
    EXPECT_EQ(frame->NumeroPanelAperti(), 5u);

    frame->Chiudi(m_editor, &crvPanelProvaLista::Aggiorna);
    EXPECT_EQ(seconda->ricariche, 1);
    EXPECT_EQ(prima->ricariche, 0);
    VerificaUnSoloPanel(seconda);
    EXPECT_EQ(m_lista, seconda);

    // the chooser closes: the member names the first list again, never nothing
    frame->Chiudi(m_lista);
    EXPECT_EQ(m_lista, prima);
    VerificaUnSoloPanel(strumento);
    crvTest::SvuotaEventi();

    frame->Chiudi(m_strumento);
    VerificaUnSoloPanel(prima);
    EXPECT_EQ(prima->filtro, "prima");
    EXPECT_EQ(prima->ricariche, 0);
    frame->Chiudi(m_lista);
    EXPECT_EQ(m_lista, nullptr);
    EXPECT_EQ(m_strumento, nullptr);
    EXPECT_EQ(m_editor, nullptr);
    VerificaUnSoloPanel(frame->m_panelPrincipale);
    crvTest::SvuotaEventi();
    EXPECT_EQ(g_distrutti, 4);
    (void)editor;
}

TEST_F(crvNavigazioneTest, AClosedPanelGoesOnlyAfterItsHandlerReturns) {
    frame->Apri(m_lista, MODO_LISTA);
    crvPanelProvaEditor* editor = frame->Apri(m_editor, MODO_MODIFICA, 40L);
    editor->azioneChiudi = [this] { frame->Chiudi(m_editor, &crvPanelProvaLista::Aggiorna); };
    wxWeakRef<wxWindow> rif(editor);

    Premi(editor);
    ASSERT_TRUE(rif); // alive until the event has been dispatched
    EXPECT_EQ(editor->dopoChiusura, MODO_MODIFICA + 40);
    EXPECT_EQ(m_editor, nullptr);
    EXPECT_EQ(m_lista->ricariche, 1);
    VerificaUnSoloPanel(m_lista);

    crvTest::SvuotaEventi();
    EXPECT_FALSE(rif);
    EXPECT_EQ(g_distrutti, 1);
    VerificaUnSoloPanel(m_lista);
}

TEST_F(crvNavigazioneTest, TheWindowMayGoBeforeAClosedPanelIsDeleted) {
    frame->Apri(m_lista, MODO_LISTA);
    frame->Apri(m_editor, MODO_NUOVO, -1L);
    frame->Chiudi(m_editor);
    // the editor waits in the pending list; the window takes it and the list with it
    delete frame;
    frame = nullptr;
    EXPECT_EQ(g_distrutti, 2);
    crvTest::SvuotaEventi();
    EXPECT_EQ(g_distrutti, 2);
}

TEST_F(crvNavigazioneTest, EndingWithPanelsOpenDestroysThemAll) {
    frame->Apri(m_lista, MODO_LISTA);
    frame->Apri(m_editor, MODO_VISUALIZZA, 2L);
    frame->Destroy();
    frame = nullptr;
    crvTest::SvuotaEventi();
    EXPECT_EQ(g_distrutti, 2);
}

TEST_F(crvNavigazioneTest, OnlyTheShownPanelCanBeClosed) {
    int asserzioni = 0;
    static int* contatore;
    contatore = &asserzioni;
    wxAssertHandler_t prima =
        wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&,
                              const wxString&) { ++*contatore; });

    frame->Apri(m_lista, MODO_LISTA);
    crvPanelProvaEditor* editor = frame->Apri(m_editor, MODO_NUOVO, -1L);
    frame->Chiudi(m_lista);     // not the shown one
    frame->Chiudi(m_strumento); // not open at all
    crvPanelPrincipale* home = frame->m_panelPrincipale;
    frame->Chiudi(frame->m_panelPrincipale); // never closes
    frame->Chiudi(m_editor);
    frame->Chiudi(m_editor); // a second close from the same handler

    wxSetAssertHandler(prima);
    EXPECT_EQ(asserzioni, 4);
    EXPECT_NE(m_lista, nullptr);
    EXPECT_EQ(frame->m_panelPrincipale, home);
    VerificaUnSoloPanel(m_lista);
    crvTest::SvuotaEventi();
    EXPECT_EQ(g_distrutti, 1);
    (void)editor;
}
