#include "support/crvTestGestoreFinestre.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h> // last: its macros (Bool, Status, None) clash with other headers

namespace {
// The manager's check window, as it announces it on the root window and on itself
// (the EWMH handshake): only both together say a running manager holds the screen.
bool ManagerAnnunciato(Display* d) {
    const Atom controllo = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    auto Finestra = [&](Window w, Window& trovata) {
        Atom tipo = 0;
        int formato = 0;
        unsigned long quanti = 0, resto = 0;
        unsigned char* dati = nullptr;
        const int esito = XGetWindowProperty(d, w, controllo, 0, 1, False, XA_WINDOW, &tipo,
                                             &formato, &quanti, &resto, &dati);
        const bool presente = esito == Success && tipo == XA_WINDOW && formato == 32 && quanti == 1;
        if (presente)
            trovata = *reinterpret_cast<Window*>(dati);
        if (dati)
            XFree(dati);
        return presente;
    };
    Window dallaRadice = 0, daSeStessa = 0;
    // A check window left by a manager that died is gone: reading it fails, quietly.
    XErrorHandler prima = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const bool annunciato = Finestra(DefaultRootWindow(d), dallaRadice) &&
                            Finestra(dallaRadice, daSeStessa) && daSeStessa == dallaRadice;
    XSync(d, False);
    XSetErrorHandler(prima);
    return annunciato;
}
} // namespace

bool crvTestGestoreFinestre::Attivo() {
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    const bool attivo = ManagerAnnunciato(d);
    XCloseDisplay(d);
    return attivo;
}

bool crvTestGestoreFinestre::AvviaSeChiesto() {
    const char* chiesto = std::getenv("CORVANE_TEST_GESTORE_FINESTRE");
    if (!chiesto || !*chiesto)
        return true;
    if (std::strcmp(chiesto, "openbox") != 0) {
        std::fprintf(stderr, "CORVANE_TEST_GESTORE_FINESTRE=%s: only openbox is known\n", chiesto);
        return false;
    }
    const pid_t padre = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork for openbox");
        return false;
    }
    if (pid == 0) {
        // It goes with the test process, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != padre)
            _exit(1);
        int nulla = open("/dev/null", O_RDWR);
        if (nulla >= 0) {
            dup2(nulla, STDIN_FILENO);
            dup2(nulla, STDOUT_FILENO);
        }
        // No session manager to look for: the test's X server has none.
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        std::fprintf(stderr, "cannot run openbox: %s (Debian package openbox)\n",
                     std::strerror(errno));
        _exit(127);
    }
    using namespace std::chrono;
    // Bounded: a loaded machine may take seconds to start it, never this long.
    const seconds limite(30);
    const auto inizio = steady_clock::now();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "cannot reach DISPLAY to wait for openbox\n");
        return false;
    }
    bool pronto = false;
    while (!pronto) {
        pronto = ManagerAnnunciato(d);
        if (pronto)
            break;
        int stato = 0;
        if (waitpid(pid, &stato, WNOHANG) == pid) {
            std::fprintf(stderr, "openbox ended before managing the screen (status %d)\n",
                         stato);
            break;
        }
        if (steady_clock::now() - inizio >= limite) {
            std::fprintf(stderr, "openbox did not manage the screen within %lld s\n",
                         static_cast<long long>(limite.count()));
            break;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    XCloseDisplay(d);
    return pronto;
}
