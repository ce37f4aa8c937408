/*
 * Sends key presses to a GTK window through the X server's XTest extension and turns the event
 * loop until their effect shows. TastieraX shows the window, waits until it is viewable, gives it
 * the input focus and grabs the keyboard. Raffica then has the server make a whole burst without
 * turning the loop, so the program meets the keys only at the next GiroDelCiclo, which Attendi
 * runs between its polls. The code works on GDK's default display, which must be an X11 one.
 */
#include "support/crvTestTastiX.h"
#include "support/crvTestAmbiente.h"
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <chrono>

namespace {
Display* Schermo() {
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

// Bounded waits, whatever the load of the machine.
const auto LIMITE = std::chrono::seconds(10);

// The condition is tested before the clock, so one that already holds returns at once. The loop
// turns between two tests because a condition fed by events would otherwise never change.
template <class F> bool Attendi(std::chrono::seconds limite, F condizione) {
    const auto fine = std::chrono::steady_clock::now() + limite;
    while (!condizione()) {
        if (std::chrono::steady_clock::now() > fine)
            return false;
        crvTest::GiroDelCiclo();
        wxMilliSleep(5);
    }
    return true;
}

// Digits and small letters have consecutive keysyms, so '7' becomes XK_0 + 7. The control
// characters for Ctrl+A and Ctrl+V give the bare letter here, and Raffica adds the Control key
// around it.
KeySym Simbolo(wxUniChar c) {
    if (c >= '0' && c <= '9')
        return XK_0 + (c.GetValue() - '0');
    if (c >= 'a' && c <= 'z')
        return XK_a + (c.GetValue() - 'a');
    switch (c.GetValue()) {
    case '\x01':
        return XK_a;
    case '\x16':
        return XK_v;
    case '\b':
        return XK_BackSpace;
    case ',':
        return XK_comma;
    case '.':
        return XK_period;
    case '-':
        return XK_minus;
    case '/':
        return XK_slash;
    case '\t':
        return XK_Tab;
    case '\r':
        return XK_Return;
    case crvTest::DESTRA:
        return XK_Right;
    default:
        return NoSymbol;
    }
}
} // namespace

namespace crvTest {

TastieraX::TastieraX(wxTopLevelWindow* finestra) {
    finestra->Show();
    GtkWidget* nativa = finestra->GetHandle();
    if (!Attendi(LIMITE, [&] {
            GdkWindow* w = gtk_widget_get_window(nativa);
            return w && gdk_window_is_viewable(w);
        }))
        return;
    Display* d = Schermo();
    const Window x = GDK_WINDOW_XID(gtk_widget_get_window(nativa));
    GdkDisplay* display = gdk_display_get_default();
    // XSetInputFocus raises an X error if the window has stopped being viewable by then, and GDK
    // would end the program on it. The XSync makes the server answer while the trap is still set.
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(d, x, RevertToParent, CurrentTime);
    XSync(d, False);
    gdk_x11_display_error_trap_pop_ignored(display);
    // Another test may hold the keyboard for a few seconds; a popup of another program
    // holds it for a moment. The toolkit's own grab, so that it reads the keys it gets.
    GdkSeat* posto = gdk_display_get_default_seat(display);
    if (!Attendi(std::chrono::seconds(120), [&] {
            return gdk_seat_grab(posto, gtk_widget_get_window(nativa), GDK_SEAT_CAPABILITY_KEYBOARD,
                                 FALSE, nullptr, nullptr, nullptr, nullptr) == GDK_GRAB_SUCCESS;
        }))
        return;
    // Set before the wait for the active state, so the destructor gives the keyboard back even if
    // that wait fails. The early returns above leave it null, and then there is no grab to
    // release.
    m_posto = posto;
    m_presa = Attendi(LIMITE, [&] { return gtk_window_is_active(GTK_WINDOW(nativa)) != FALSE; });
}

TastieraX::~TastieraX() {
    if (m_posto)
        gdk_seat_ungrab(static_cast<GdkSeat*>(m_posto));
    XSync(Schermo(), False);
    GiroDelCiclo();
}

void Raffica(const wxString& tasti) {
    Display* d = Schermo();
    const KeyCode control = XKeysymToKeycode(d, XK_Control_L);
    for (wxUniChar c : tasti) {
        const KeyCode codice = XKeysymToKeycode(d, Simbolo(c));
        // Keycode 0 means that no key of the current layout gives the symbol. The test is marked
        // as failed, but the rest of the burst is still sent.
        if (codice == 0) {
            ADD_FAILURE() << "no key gives '" << wxString(c) << "'";
            continue;
        }
        const bool conControl = c == '\x01' || c == '\x16';
        if (conControl)
            XTestFakeKeyEvent(d, control, True, CurrentTime);
        XTestFakeKeyEvent(d, codice, True, CurrentTime);
        XTestFakeKeyEvent(d, codice, False, CurrentTime);
        if (conControl)
            XTestFakeKeyEvent(d, control, False, CurrentTime);
    }
    XFlush(d);
    // The server has made the key events once it answers; the program reads them only
    // when its loop turns.
    XSync(d, False);
}

void GiroDelCiclo() {
    Display* d = Schermo();
    // Handling an event can send requests whose answers arrive later, hence several rounds of sync
    // and drain. The cap of 1000 keeps a source that is always ready from holding the loop
    // forever.
    for (int i = 0; i < 3; ++i) {
        XSync(d, False);
        for (int n = 0; n < 1000 && g_main_context_iteration(nullptr, FALSE); ++n) {
        }
        SvuotaEventi();
    }
}

wxString TestoQuando(wxTextCtrl* campo, const wxString& atteso) {
    Attendi(LIMITE, [&] { return campo->GetValue() == atteso; });
    return campo->GetValue();
}

} // namespace crvTest
