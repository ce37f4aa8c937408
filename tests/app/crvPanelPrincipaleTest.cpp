#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/scrolwin.h>
#include <wx/statbmp.h>
#include <wx/weakref.h>
#include <algorithm>
#include <vector>

namespace {
class crvPanelPrincipaleTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        frame = new crvFramePrincipale();
        frame->Show();
        home = frame->m_panelPrincipale;
        crvTest::SvuotaEventi();
    }
    void TearDown() override {
        if (frame)
            frame->Destroy();
        crvTestAmbiente::TearDown();
    }
    void Premi(int id) {
        auto* b = dynamic_cast<wxAnyButton*>(home->ColonnaPulsanti()->FindWindow(id));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(crvTest::PremiPulsante(b));
    }
    // Sizes the panel itself: a top-level resize waits on the X server.
    void RidimensionaFinestra(int w, int h) {
        home->SetSize(w, h);
        wxSizeEvent ev(wxSize(w, h), home->GetId());
        ev.SetEventObject(home);
        home->GetEventHandler()->ProcessEvent(ev);
    }

    crvFramePrincipale* frame = nullptr;
    crvPanelPrincipale* home = nullptr;
};
} // namespace

TEST_F(crvPanelPrincipaleTest, EighteenButtonsInTheirOrder) {
    const int attesi[] = {0, 8, 9, 16, 17, 2, 13, 14, 10, 3, 5, 6, 7, 11, 15, 19, 20, 21};
    const wxWindowList& figli = home->ColonnaPulsanti()->GetChildren();
    ASSERT_EQ(figli.size(), std::size(attesi));
    size_t i = 0;
    for (wxWindow* w : figli) {
        EXPECT_EQ(w->GetId(), attesi[i++]);
        EXPECT_NE(dynamic_cast<wxBitmapButton*>(w), nullptr);
    }
    EXPECT_EQ(home->GetBackgroundColour(), wxColour(153, 187, 215));
    EXPECT_EQ(home->ColonnaPulsanti()->GetBackgroundColour(), wxColour(153, 187, 215));
}

namespace {
// The buttons' places in the column, in the column's order.
std::vector<wxRect> Posti(crvPanelPrincipale* home) {
    std::vector<wxRect> posti;
    for (wxWindow* b : home->ColonnaPulsanti()->GetChildren())
        posti.push_back(b->GetRect());
    return posti;
}

int ColonneOccupate(const std::vector<wxRect>& posti) {
    std::vector<int> x;
    for (const wxRect& r : posti)
        if (std::find(x.begin(), x.end(), r.x) == x.end())
            x.push_back(r.x);
    return int(x.size());
}
} // namespace

TEST_F(crvPanelPrincipaleTest, ButtonsStandInTheFewestColumnsThatShowThemAll) {
    const struct {
        wxSize panel;
        int colonne;
    } casi[] = {
        {{1366, 700}, 2}, // a laptop screen's height: two columns, the picture beside them
        {{1280, 1400}, 1}, // tall enough for one
        {{700, 550}, 2},  // the window's first size
    };
    for (const auto& c : casi) {
        RidimensionaFinestra(c.panel.x, c.panel.y);
        crvTest::SvuotaEventi();
        const wxString chi = wxString::Format("%dx%d", c.panel.x, c.panel.y);
        wxScrolledWindow* colonna = home->ColonnaPulsanti();
        const std::vector<wxRect> posti = Posti(home);
        EXPECT_EQ(ColonneOccupate(posti), c.colonne) << chi;
        EXPECT_EQ(home->ColonneDiPulsanti(), c.colonne) << chi;
        // Each whole in what the column shows, nothing to scroll.
        EXPECT_LE(colonna->GetVirtualSize().y, colonna->GetClientSize().y) << chi;
        const wxRect vista(wxPoint(0, 0), colonna->GetClientSize());
        for (size_t i = 0; i < posti.size(); ++i)
            EXPECT_TRUE(vista.Contains(posti[i])) << chi << " button " << i << " at "
                                                  << posti[i].x << "," << posti[i].y;
        // Read top to bottom, then on at the top of the next column to the right.
        for (size_t i = 1; i < posti.size(); ++i) {
            const bool sotto = posti[i].x == posti[i - 1].x && posti[i].y > posti[i - 1].y;
            const bool accanto = posti[i].x > posti[i - 1].x && posti[i].y == posti[0].y;
            EXPECT_TRUE(sotto || accanto) << chi << " button " << i;
        }
        // The picture takes what is left, inside its border, and still shows.
        const wxSize foto = home->ControlloImmagine()->GetBitmap().GetSize();
        const wxRect box(home->SizerImmagine()->GetPosition(), home->SizerImmagine()->GetSize());
        const wxRect controllo = home->ControlloImmagine()->GetRect();
        EXPECT_TRUE(box.Deflate(10, 10).Contains(controllo)) << chi;
        EXPECT_LE(foto.x, controllo.width) << chi;
        EXPECT_LE(foto.y, controllo.height) << chi;
        EXPECT_GT(foto.x, 100) << chi;
        EXPECT_LT(controllo.GetRight(), colonna->GetPosition().x) << chi;
    }
}

TEST_F(crvPanelPrincipaleTest, TheColumnScrollsOnlyDownwardsInStepsOfFive) {
    wxScrolledWindow* colonna = home->ColonnaPulsanti();
    int passoX = -1, passoY = -1;
    colonna->GetScrollPixelsPerUnit(&passoX, &passoY);
    EXPECT_EQ(passoX, 0);
    EXPECT_EQ(passoY, 5);
    // Too low and too narrow for the columns the buttons would need: the column scrolls,
    // and never needs a sideways scroll.
    RidimensionaFinestra(600, 400);
    crvTest::SvuotaEventi();
    EXPECT_GT(colonna->GetVirtualSize().y, colonna->GetClientSize().y);
    for (wxWindow* b : colonna->GetChildren())
        EXPECT_LE(b->GetRect().GetRight(), colonna->GetClientSize().x);
    // and the title keeps its width beside it
    EXPECT_GE(home->GetChildren().front()->GetSize().x,
              home->GetChildren().front()->GetBestSize().x);
}

TEST_F(crvPanelPrincipaleTest, ColumnsNeededForTheHeight) {
    const struct {
        int pulsanti, passo, altezza, massimo, colonne;
    } casi[] = {
        {18, 55, 990, 5, 1},  // 18 rows fit
        {18, 55, 989, 5, 2},  // one pixel short of 18 rows
        {18, 55, 495, 5, 2},  // nine rows: two columns of nine
        {18, 55, 494, 5, 3},  // eight rows: three columns
        {18, 55, 494, 2, 2},  // no room across for a third: the column scrolls
        {18, 55, 10, 0, 1},   // no room at all: still one column
        {18, 55, 0, 30, 18},  // lower than one button: one to a column, as far as they go
        {18, 0, 500, 5, 1},   // buttons of no height
    };
    for (const auto& c : casi)
        EXPECT_EQ(crvPanelPrincipale::ColonneNecessarie(c.pulsanti, c.passo, c.altezza, c.massimo),
                  c.colonne)
            << c.passo << " in " << c.altezza << ", at most " << c.massimo;
}

TEST_F(crvPanelPrincipaleTest, PictureFitsItsBoxKeepingItsProportions) {
    struct Caso {
        wxSize box, atteso;
    } casi[] = {
        {{1000, 100}, {216, 100}},  // wide and low: full height, narrower than the box
        {{300, 1000}, {300, 138}},  // narrow and tall: full width, space below
        {{1524, 704}, {1524, 704}}, // larger than the picture: enlarged
        {{762, 352}, {762, 352}},   {{1, 1}, {1, 1}}, // 0.46 pixels high, kept at one
        {{0, 300}, wxDefaultSize},  {{300, 0}, wxDefaultSize}, {{-20, -20}, wxDefaultSize},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(crvPanelPrincipale::DimensioneAdattata(wxSize(762, 352), c.box), c.atteso)
            << c.box.x << "x" << c.box.y;
}

TEST_F(crvPanelPrincipaleTest, ThePictureFollowsTheWindow) {
    // wide enough for the picture to meet its box's height beside three button columns
    RidimensionaFinestra(2400, 500);
    wxSize box = home->SizerImmagine()->GetSize() - wxSize(20, 20);
    wxSize foto = home->ControlloImmagine()->GetBitmap().GetSize();
    EXPECT_EQ(foto.y, box.y);
    EXPECT_LT(foto.x, box.x);
    EXPECT_NEAR(double(foto.x) / foto.y, 762.0 / 352.0, 0.02);

    RidimensionaFinestra(500, 1000);
    box = home->SizerImmagine()->GetSize() - wxSize(20, 20);
    foto = home->ControlloImmagine()->GetBitmap().GetSize();
    EXPECT_EQ(foto.x, box.x);
    EXPECT_LE(foto.y, box.y);

    // shrinking the window shrinks the picture: it never holds its box open
    RidimensionaFinestra(1600, 1200);
    wxSize grande = home->ControlloImmagine()->GetBitmap().GetSize();
    RidimensionaFinestra(700, 550);
    EXPECT_LT(home->ControlloImmagine()->GetBitmap().GetSize().x, grande.x);
    EXPECT_EQ(home->ImmagineOriginale().GetSize(), wxSize(762, 352));
    EXPECT_FALSE(home->ImmagineOriginale().HasAlpha());

    // the window is never smaller than the panels are laid out for (a side column
    // shorter than its scroll bar makes GTK fail); at that size the picture still shows
    const wxSize minima = frame->GetMinClientSize();
    EXPECT_GE(minima.x, 600);
    EXPECT_GE(minima.y, 400);
    RidimensionaFinestra(minima.x, minima.y);
    EXPECT_TRUE(home->ControlloImmagine()->GetBitmap().IsOk());
    EXPECT_GT(home->ControlloImmagine()->GetBitmap().GetWidth(), 0);
}

TEST_F(crvPanelPrincipaleTest, AltreVenditeDoesNothing) {
    Premi(crvPanelPrincipale::ID_ALTRE_VENDITE);
    crvTest::SvuotaEventi();
    EXPECT_EQ(frame->PanelMostrato(), home);
    EXPECT_EQ(frame->NumeroPanelAperti(), 1u);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

TEST_F(crvPanelPrincipaleTest, EsciWithUnsavedChangesAsksFirst) {
    frame->m_modificato = true;
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(crvPanelPrincipale::ID_ESCI);
    crvTest::SvuotaEventi();
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->PanelMostrato(), home);

    wxWeakRef<wxWindow> rif(frame);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(crvPanelPrincipale::ID_ESCI);
    crvTest::SvuotaEventi();
    EXPECT_FALSE(rif);
    frame = nullptr;
}

TEST_F(crvPanelPrincipaleTest, EsciClosesTheWindow) {
    wxWeakRef<wxWindow> rif(frame);
    Premi(crvPanelPrincipale::ID_ESCI);
    crvTest::SvuotaEventi();
    EXPECT_FALSE(rif);
    frame = nullptr;
}
