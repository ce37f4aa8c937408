#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/scrolwin.h>
#include <wx/statbmp.h>
#include <wx/weakref.h>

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

TEST_F(crvPanelPrincipaleTest, TheColumnScrollsOnlyDownwardsInStepsOfFive) {
    wxScrolledWindow* colonna = home->ColonnaPulsanti();
    int passoX = -1, passoY = -1;
    colonna->GetScrollPixelsPerUnit(&passoX, &passoY);
    EXPECT_EQ(passoX, 0);
    EXPECT_EQ(passoY, 5);
    // at the default size the buttons do not fit the height
    EXPECT_EQ(frame->GetSize(), wxSize(700, 550));
    EXPECT_GT(colonna->GetVirtualSize().y, colonna->GetClientSize().y);
    // and never need a sideways scroll
    for (wxWindow* b : colonna->GetChildren())
        EXPECT_LE(b->GetRect().GetRight(), colonna->GetClientSize().x);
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
    RidimensionaFinestra(1200, 500);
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
