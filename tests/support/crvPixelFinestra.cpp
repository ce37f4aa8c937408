#include "support/crvPixelFinestra.h"
#include "support/crvLavoroFiglio.h"
#include <wx/window.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>

namespace {
int Ignora(Display*, XErrorEvent*) {
    return 0; // the window went (closed, hidden) between two samples
}

bool Scrivi(int fd, const void* dati, size_t n) {
    const char* p = static_cast<const char*>(dati);
    while (n > 0) {
        const ssize_t scritti = write(fd, p, n);
        if (scritti <= 0)
            return false;
        p += scritti;
        n -= size_t(scritti);
    }
    return true;
}

bool Leggi(int fd, void* dati, size_t n) {
    char* p = static_cast<char*>(dati);
    while (n > 0) {
        const ssize_t letti = read(fd, p, n);
        if (letti <= 0)
            return false;
        p += letti;
        n -= size_t(letti);
    }
    return true;
}

// From now on the X server keeps the window's pixels apart from the screen's, so that
// reading them gives what the window drew even where another window lies over it: the
// tests of a suite share one X server, whose windows overlap, and without this the
// covered part of a window reads back as undefined (black, and still).
void PixelPropri(Display* schermo, Window finestra) {
    int evento = 0, errore = 0;
    if (XCompositeQueryExtension(schermo, &evento, &errore))
        XCompositeRedirectWindow(schermo, finestra, CompositeRedirectAutomatic);
    XSync(schermo, False);
}

// A fingerprint of the window's pixels as the X server has them; false when it has none
// (the window closed or not shown).
bool Impronta(Display* schermo, Window finestra, uint64_t& impronta) {
    XWindowAttributes attributi{};
    if (!XGetWindowAttributes(schermo, finestra, &attributi) ||
        attributi.map_state != IsViewable)
        return false;
    XImage* immagine = XGetImage(schermo, finestra, 0, 0, unsigned(attributi.width),
                                 unsigned(attributi.height), AllPlanes, ZPixmap);
    if (!immagine)
        return false;
    impronta = 1469598103934665603ull ^ uint64_t(attributi.width) << 32 ^
               uint64_t(attributi.height);
    const size_t byte = size_t(immagine->bytes_per_line) * size_t(immagine->height);
    for (size_t i = 0; i < byte; ++i)
        impronta = (impronta ^ static_cast<unsigned char>(immagine->data[i])) * 1099511628211ull;
    XDestroyImage(immagine);
    return true;
}

// The watcher: samples the window until told to stop, then writes what it saw.
[[noreturn]] void Osserva(int comandi, int risultati) {
    Display* schermo = XOpenDisplay(nullptr);
    XSetErrorHandler(&Ignora);
    const char pronto = 'p';
    if (!Scrivi(risultati, &pronto, 1))
        _exit(1);
    Window finestra = 0;
    crvPixelFinestra::Esito esito;
    uint64_t ultimo = 0;
    bool vista = false;
    for (;;) {
        pollfd p{comandi, POLLIN, 0};
        if (poll(&p, 1, finestra ? 4 : 100) > 0) {
            unsigned long comando = 0;
            if (!Leggi(comandi, &comando, sizeof comando) || comando == 0)
                break;
            if (!finestra) {
                finestra = Window(comando);
                if (schermo)
                    PixelPropri(schermo, finestra);
            }
        }
        if (!schermo || !finestra)
            continue;
        uint64_t impronta = 0;
        const bool letta = Impronta(schermo, finestra, impronta);
        const int64_t ora = crvPixelFinestra::Adesso();
        if (!letta)
            continue;
        ++esito.campioni;
        if (!vista || impronta != ultimo)
            esito.cambi.push_back(ora);
        if (!vista)
            esito.primo = ora;
        esito.ultimo = ora;
        vista = true;
        ultimo = impronta;
    }
    const uint64_t n = esito.cambi.size();
    Scrivi(risultati, &esito.primo, sizeof esito.primo);
    Scrivi(risultati, &esito.ultimo, sizeof esito.ultimo);
    Scrivi(risultati, &esito.campioni, sizeof esito.campioni);
    Scrivi(risultati, &n, sizeof n);
    if (n)
        Scrivi(risultati, esito.cambi.data(), n * sizeof(int64_t));
    _exit(0);
}
} // namespace

// The watcher's process: commands on descriptor argomenti[0], results on argomenti[1].
CRV_LAVORO_FIGLIO(OsservaLaFinestra) {
    Osserva(std::stoi(argomenti[0]), std::stoi(argomenti[1]));
}

int64_t crvPixelFinestra::Adesso() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

crvPixelFinestra::crvPixelFinestra() {
    int comandi[2], risultati[2];
    if (pipe(comandi) != 0)
        return;
    if (pipe(risultati) != 0) {
        close(comandi[0]);
        close(comandi[1]);
        return;
    }
    // This process's ends stay here: the watcher sees the end of its commands when
    // this process closes them.
    fcntl(comandi[1], F_SETFD, FD_CLOEXEC);
    fcntl(risultati[0], F_SETFD, FD_CLOEXEC);
    m_figlio = crvLavoroFiglio::Avvia("OsservaLaFinestra",
                                      {std::to_string(comandi[0]), std::to_string(risultati[1])});
    close(comandi[0]);
    close(risultati[1]);
    m_comandi = comandi[1];
    m_risultati = risultati[0];
    // Watching from here on, as a fork would be at once.
    char pronto = 0;
    if (m_figlio > 0 && !Leggi(m_risultati, &pronto, 1)) {
        waitpid(m_figlio, nullptr, 0);
        m_figlio = -1;
    }
    if (m_figlio < 0) {
        close(m_comandi);
        close(m_risultati);
        m_comandi = m_risultati = -1;
    }
}

crvPixelFinestra::~crvPixelFinestra() {
    if (m_figlio > 0)
        Ferma();
}

void crvPixelFinestra::Segui(wxWindow* finestra) {
    if (m_seguita || m_comandi < 0 || !finestra || !finestra->GetHandle())
        return;
    GdkWindow* gdk = gtk_widget_get_window(finestra->GetHandle());
    if (!gdk || !GDK_IS_X11_WINDOW(gdk))
        return;
    // What the X server has of the window before the watcher asks for it.
    gdk_display_flush(gdk_window_get_display(gdk));
    const unsigned long xid = GDK_WINDOW_XID(gdk);
    m_seguita = Scrivi(m_comandi, &xid, sizeof xid);
}

namespace {
GdkWindow* Nativa(wxWindow* finestra) {
    GdkWindow* gdk = finestra && finestra->GetHandle()
                         ? gtk_widget_get_window(finestra->GetHandle())
                         : nullptr;
    return gdk && GDK_IS_X11_WINDOW(gdk) ? gdk : nullptr;
}
} // namespace

void crvPixelFinestra::TieniPixelPropri(wxWindow* finestra) {
    if (GdkWindow* gdk = Nativa(finestra))
        PixelPropri(GDK_DISPLAY_XDISPLAY(gdk_window_get_display(gdk)), GDK_WINDOW_XID(gdk));
}

bool crvPixelFinestra::ImprontaOra(wxWindow* finestra, uint64_t& impronta) {
    GdkWindow* gdk = Nativa(finestra);
    return gdk && Impronta(GDK_DISPLAY_XDISPLAY(gdk_window_get_display(gdk)),
                           GDK_WINDOW_XID(gdk), impronta);
}

crvPixelFinestra::Esito crvPixelFinestra::Ferma() {
    Esito esito;
    if (m_figlio <= 0)
        return esito;
    const unsigned long fine = 0;
    Scrivi(m_comandi, &fine, sizeof fine);
    uint64_t n = 0;
    if (Leggi(m_risultati, &esito.primo, sizeof esito.primo) &&
        Leggi(m_risultati, &esito.ultimo, sizeof esito.ultimo) &&
        Leggi(m_risultati, &esito.campioni, sizeof esito.campioni) &&
        Leggi(m_risultati, &n, sizeof n)) {
        esito.cambi.resize(n);
        if (n && !Leggi(m_risultati, esito.cambi.data(), n * sizeof(int64_t)))
            esito.cambi.clear();
    }
    close(m_comandi);
    close(m_risultati);
    m_comandi = m_risultati = -1;
    waitpid(m_figlio, nullptr, 0);
    m_figlio = -1;
    return esito;
}

int64_t crvPixelFinestra::Esito::AttesaPiuLunga(int64_t* da) const {
    int64_t massima = 0;
    for (size_t i = 0; i < cambi.size(); ++i) {
        const int64_t fine = i + 1 < cambi.size() ? cambi[i + 1] : ultimo;
        if (fine - cambi[i] > massima) {
            massima = fine - cambi[i];
            if (da)
                *da = cambi[i];
        }
    }
    return massima;
}
