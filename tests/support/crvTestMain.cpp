// Test entry: a real toolkit application (GTK under Xvfb) around GoogleTest.
#include "app/crvApp.h"
#include "app/crvLinguaItaliana.h"
#include "support/crvTestCritici.h"
#include "support/crvGuardiaStderr.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestGestoreFinestre.h"
#include "support/crvLavoroFiglio.h"
#include <glib.h>
#include <gtest/gtest.h>
#include <wx/init.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>
#include <thread>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <X11/Xlib.h> // last: its macros (Bool, Status, None) would clash with the others

crvApp& wxGetApp() { return *static_cast<crvApp*>(wxApp::GetInstance()); }

namespace {
void FallisciSuAsserzione(const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion " << cond.utf8_str() << " in " << func.utf8_str() << ": "
        << msg.utf8_str();
}

class crvTestApp : public crvApp {
public:
    // The language the program sets at start-up, so that the tests see the toolkit's
    // texts and formats as the user does; no start-up dialog in tests. A child process
    // that checks what the program does from a C locale asks to be left in it
    // (CORVANE_TEST_LOCALE_C=1) and sets the language itself.
    bool OnInit() override {
        const char* localeC = std::getenv("CORVANE_TEST_LOCALE_C");
        if (!localeC || std::strcmp(localeC, "1") != 0)
            crvLinguaItaliana::Imposta();
        return true;
    }
};

class ControlloLocale : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const char* sep = std::localeconv()->decimal_point;
        EXPECT_STREQ(sep, ".") << "the C numeric locale was changed";
    }
};

// GTK's and GLib's critical warnings ("Gtk-CRITICAL ... assertion failed"), and their
// warnings that call themselves a bug, mark a fault in how the program uses the
// toolkit: each one fails the test during which it was printed. They are still printed
// as usual. pixman's reports, written straight to stderr, are watched there
// (crvGuardiaStderr).
std::mutex s_criticiMutex;
std::vector<std::string> s_critici;

bool DiceBug(const GLogField* campi, gsize numero) {
    for (gsize i = 0; i < numero; ++i)
        if (std::strcmp(campi[i].key, "MESSAGE") == 0 && campi[i].length < 0 && campi[i].value) {
            std::string testo = static_cast<const char*>(campi[i].value);
            std::transform(testo.begin(), testo.end(), testo.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            for (size_t p = testo.find("bug"); p != std::string::npos; p = testo.find("bug", p + 1))
                if ((p == 0 || !std::isalpha(static_cast<unsigned char>(testo[p - 1]))) &&
                    !std::isalpha(static_cast<unsigned char>(testo[p + 3])))
                    return true;
        }
    return false;
}

GLogWriterOutput ScriviLog(GLogLevelFlags livello, const GLogField* campi, gsize numero, gpointer) {
    const bool critico = livello & G_LOG_LEVEL_CRITICAL;
    if (critico || ((livello & G_LOG_LEVEL_WARNING) && DiceBug(campi, numero))) {
        std::string dominio, messaggio;
        for (gsize i = 0; i < numero; ++i) {
            const char* valore = static_cast<const char*>(campi[i].value);
            std::string testo = campi[i].length < 0 ? std::string(valore ? valore : "")
                                                    : std::string(valore, size_t(campi[i].length));
            if (std::strcmp(campi[i].key, "GLIB_DOMAIN") == 0)
                dominio = testo;
            else if (std::strcmp(campi[i].key, "MESSAGE") == 0)
                messaggio = testo;
        }
        std::lock_guard<std::mutex> blocco(s_criticiMutex);
        s_critici.push_back(dominio + (critico ? "-CRITICAL **: " : "-WARNING **: ") + messaggio);
    }
    return g_log_writer_default(livello, campi, numero, nullptr);
}

} // namespace

size_t crvTest::AvvisiCritici() {
    std::lock_guard<std::mutex> blocco(s_criticiMutex);
    return s_critici.size();
}

namespace {
class ControlloCritici : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        {
            std::lock_guard<std::mutex> blocco(s_criticiMutex);
            s_critici.clear();
        }
        // what came before the test (the start-up) counts for it too
        m_bug = crvGuardiaStderr::Segnalazioni();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::vector<std::string> critici;
        {
            std::lock_guard<std::mutex> blocco(s_criticiMutex);
            critici.swap(s_critici);
        }
        for (const std::string& m : critici)
            ADD_FAILURE() << "the toolkit printed a critical warning: " << m;
        for (const std::string& m : crvGuardiaStderr::Segnalazioni())
            m_bug.push_back(m);
        for (const std::string& m : m_bug)
            ADD_FAILURE() << "a library reported a bug on stderr: " << m;
        m_bug.clear();
    }
    std::vector<std::string> m_bug;
};

// Every test process gets an X server of its own. On one shared server the test
// windows of parallel processes take the keyboard focus from each other (there is
// no window manager), and a focus loss arriving late runs the program's own
// focus-lost handlers in the middle of another process's test.
class ServerProprio {
public:
    // Starts Xvfb and points DISPLAY at it; false if Xvfb cannot be started, and
    // the DISPLAY given by the caller is then used.
    bool Avvia() {
        // CORVANE_TEST_SCHERMO=1366x768 gives a test process a screen of that size.
        const char* chiesto = std::getenv("CORVANE_TEST_SCHERMO");
        const std::string schermo =
            std::string(chiesto && *chiesto ? chiesto : "1280x1024") + "x24";
        int fd[2];
        if (pipe(fd) != 0)
            return false;
        pid_t padre = getpid();
        const std::string numero = std::to_string(fd[1]);
        m_pid = fork();
        if (m_pid < 0) {
            close(fd[0]);
            close(fd[1]);
            return false;
        }
        if (m_pid == 0) {
            // The server goes when the test process does, however it ends, and only
            // then: the toolkit may still talk to it in its exit handlers.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != padre)
                _exit(1);
            close(fd[0]);
            int nulla = open("/dev/null", O_RDWR);
            if (nulla >= 0) {
                dup2(nulla, STDIN_FILENO);
                dup2(nulla, STDOUT_FILENO);
                dup2(nulla, STDERR_FILENO);
            }
            execlp("Xvfb", "Xvfb", "-displayfd", numero.c_str(), "-screen", "0", schermo.c_str(),
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fd[1]);
        std::string letto;
        char c;
        while (read(fd[0], &c, 1) == 1 && c != '\n')
            letto += c;
        close(fd[0]);
        if (letto.empty()) {
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
            return false;
        }
        setenv("DISPLAY", (":" + letto).c_str(), 1);
        unsetenv("XAUTHORITY");
        return true;
    }

private:
    pid_t m_pid = -1;
};

// Xvfb resets itself when its last client leaves and drops the connections still being
// set up at that moment, so a test process starting just as another one ends may be
// refused. Only the connection is retried, for a bounded time; the connection that got
// through is held while the toolkit opens its own, so the server cannot reset under it.
Display* AttendiDisplay() {
    using namespace std::chrono;
    const char* nome = std::getenv("DISPLAY");
    if (!nome || !*nome) {
        std::fprintf(stderr, "DISPLAY is not set: run the tests under xvfb-run "
                             "(bash tools/run-tests.sh)\n");
        return nullptr;
    }
    const seconds limite(30);
    const auto inizio = steady_clock::now();
    milliseconds pausa(50);
    for (int tentativi = 1;; ++tentativi) {
        if (Display* d = XOpenDisplay(nullptr))
            return d;
        if (steady_clock::now() - inizio >= limite) {
            std::fprintf(stderr,
                         "cannot reach the X server at DISPLAY=%s: %d connections refused "
                         "in %lld s; is the server running and XAUTHORITY right?\n",
                         nome, tentativi, static_cast<long long>(limite.count()));
            return nullptr;
        }
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, milliseconds(1000));
    }
}
} // namespace

int main(int argc, char** argv) {
    crvLavoroFiglio::EseguiSeChiesto(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Before any thread, the watcher being a fork; and before GTK starts, so that what
    // it reports while starting is seen too.
    if (!crvGuardiaStderr::Avvia())
        std::fprintf(stderr, "cannot watch stderr: pixman's reports will go unseen\n");
    g_log_set_writer_func(ScriviLog, nullptr, nullptr);

    // CORVANE_TEST_DISPLAY=condiviso keeps the caller's DISPLAY (for watching a test).
    ServerProprio server;
    const char* scelta = std::getenv("CORVANE_TEST_DISPLAY");
    if ((!scelta || std::strcmp(scelta, "condiviso") != 0) && !server.Avvia())
        std::fprintf(stderr, "cannot start an X server of its own (Xvfb); using DISPLAY\n");
    Display* sonda = AttendiDisplay();
    if (!sonda || !crvTestGestoreFinestre::AvviaSeChiesto())
        return 2;
    wxApp::SetInstance(new crvTestApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit on DISPLAY=%s\n", std::getenv("DISPLAY"));
        return 2;
    }
    XCloseDisplay(sonda);
    wxTheApp->CallOnInit();
    crvApp::IgnoraLimiteDimensioneFile();
    wxSetAssertHandler(FallisciSuAsserzione);
    std::setlocale(LC_NUMERIC, "C");
    crvTestDialoghi::Get().Register();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ControlloLocale);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ControlloCritici);

    int rc = RUN_ALL_TESTS();

    crvTestDialoghi::Get().Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
