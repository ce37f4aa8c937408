#include "app/crvFramePrincipale.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>
#include <X11/extensions/XTest.h>

namespace {
// Everything the X server has sent so far is handled.
void Consegna(Display* d) {
    XSync(d, False);
    for (int i = 0; i < 3; ++i) {
        for (int n = 0; n < 1000 && g_main_context_iteration(nullptr, FALSE); ++n) {
        }
        crvTest::SvuotaEventi();
        XSync(d, False);
    }
}

// One notch of the real wheel with the pointer at a point of the screen, through the
// X server as a mouse gives it.
void Ruota(const wxPoint& punto, bool giu) {
    Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XTestFakeMotionEvent(d, -1, punto.x, punto.y, CurrentTime);
    Consegna(d);
    const unsigned pulsante = giu ? 5 : 4;
    XTestFakeButtonEvent(d, pulsante, True, CurrentTime);
    XTestFakeButtonEvent(d, pulsante, False, CurrentTime);
    Consegna(d);
}

wxPoint Centro(wxWindow* w) {
    const wxRect r = w->GetScreenRect();
    return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

int Posizione(wxScrolledWindow* colonna) {
    int x = 0, y = 0;
    colonna->GetViewStart(&x, &y);
    return y;
}

// A notch reaches the column a moment after the X server has taken it: over the
// column's own background the toolkit scrolls it itself, and on a loaded machine the
// notch over a control can come after the events delivered so far. The position is
// read once it has moved from `prima`, or after two seconds.
int PosizioneDopoLoScorrimento(wxScrolledWindow* colonna, int prima) {
    Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    for (int i = 0; i < 80 && Posizione(colonna) == prima; ++i) {
        wxMilliSleep(25);
        Consegna(d);
    }
    return Posizione(colonna);
}

class crvPanelMagazzinoRuotaTest : public crvTestPanelMagazzino {};
} // namespace

// The wheel over the price-list choice of the side column scrolls the column, as it
// does over the column's own background, and leaves the choice alone.
TEST_F(crvPanelMagazzinoRuotaTest, LaRuotaSullaSceltaDelListinoScorreLaColonna) {
    crvPanelMagazzino* lista = ApriLista();
    // A low window, so that the column has to scroll.
    m_frame->SetSize(wxRect(0, 0, 1000, 500));
    crvTest::SvuotaEventi();
    wxChoice* scelta = lista->SceltaListino();
    wxScrolledWindow* colonna = dynamic_cast<wxScrolledWindow*>(scelta->GetParent());
    ASSERT_TRUE(colonna);
    Consegna(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()));

    // Brought into view, halfway down the column.
    int passoX = 0, passoY = 0;
    colonna->GetScrollPixelsPerUnit(&passoX, &passoY);
    ASSERT_GT(passoY, 0);
    const wxPoint virtuale = colonna->CalcUnscrolledPosition(scelta->GetPosition());
    colonna->Scroll(-1, (virtuale.y - colonna->GetClientSize().y / 2) / passoY);
    Consegna(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()));
    ASSERT_TRUE(wxRect(colonna->GetScreenPosition(), colonna->GetClientSize())
                    .Contains(scelta->GetScreenRect()));

    scelta->SetSelection(0);
    const int prima = Posizione(colonna);
    ASSERT_GT(prima, 0);
    Ruota(Centro(scelta), true);
    const int dopoGiu = PosizioneDopoLoScorrimento(colonna, prima);
    EXPECT_EQ(scelta->GetSelection(), 0) << "the wheel changed the price list";
    EXPECT_GT(dopoGiu, prima) << "the column did not scroll down";
    Ruota(Centro(scelta), false);
    EXPECT_EQ(PosizioneDopoLoScorrimento(colonna, dopoGiu), prima)
        << "one notch up undoes one notch down";
    EXPECT_EQ(scelta->GetSelection(), 0);

    // Over the column's own background, just left of the choice, one notch goes as far.
    const wxPoint sfondo(scelta->GetScreenPosition().x - 3, Centro(scelta).y);
    Ruota(sfondo, true);
    EXPECT_EQ(PosizioneDopoLoScorrimento(colonna, prima), dopoGiu);
    EXPECT_EQ(scelta->GetSelection(), 0);
}
