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

template <class F> bool Attendi(F condizione) {
    const auto fine = std::chrono::steady_clock::now() + LIMITE;
    while (!condizione()) {
        if (std::chrono::steady_clock::now() > fine)
            return false;
        crvTest::GiroDelCiclo();
        wxMilliSleep(5);
    }
    return true;
}

KeySym Simbolo(wxUniChar c) {
    if (c >= '0' && c <= '9')
        return XK_0 + (c.GetValue() - '0');
    switch (c.GetValue()) {
    case ',':
        return XK_comma;
    case '.':
        return XK_period;
    case '-':
        return XK_minus;
    case '\t':
        return XK_Tab;
    case '\r':
        return XK_Return;
    default:
        return NoSymbol;
    }
}
} // namespace

namespace crvTest {

bool TastieraAllaFinestra(wxTopLevelWindow* finestra) {
    finestra->Show();
    finestra->Raise();
    GtkWidget* nativa = finestra->GetHandle();
    if (!Attendi([&] {
            GdkWindow* w = gtk_widget_get_window(nativa);
            return w && gdk_window_is_viewable(w);
        }))
        return false;
    Display* d = Schermo();
    GdkDisplay* display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(d, GDK_WINDOW_XID(gtk_widget_get_window(nativa)), RevertToParent, CurrentTime);
    XSync(d, False);
    gdk_x11_display_error_trap_pop_ignored(display);
    return Attendi([&] { return gtk_window_is_active(GTK_WINDOW(nativa)) != FALSE; });
}

void Raffica(const wxString& tasti) {
    Display* d = Schermo();
    for (wxUniChar c : tasti) {
        const KeyCode codice = XKeysymToKeycode(d, Simbolo(c));
        if (codice == 0) {
            ADD_FAILURE() << "no key gives '" << wxString(c) << "'";
            continue;
        }
        XTestFakeKeyEvent(d, codice, True, CurrentTime);
        XTestFakeKeyEvent(d, codice, False, CurrentTime);
    }
    XFlush(d);
    // The server has made the key events once it answers; the program reads them only
    // when its loop turns.
    XSync(d, False);
}

void GiroDelCiclo() {
    Display* d = Schermo();
    for (int i = 0; i < 3; ++i) {
        XSync(d, False);
        for (int n = 0; n < 1000 && g_main_context_iteration(nullptr, FALSE); ++n) {
        }
        SvuotaEventi();
    }
}

wxString TestoQuando(wxTextCtrl* campo, const wxString& atteso) {
    Attendi([&] { return campo->GetValue() == atteso; });
    return campo->GetValue();
}

} // namespace crvTest
