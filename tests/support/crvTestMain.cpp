// Test entry: a real toolkit application (GTK under Xvfb) around GoogleTest.
#include "app/crvApp.h"
#include "support/crvTestDialoghi.h"
#include <gtest/gtest.h>
#include <wx/init.h>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <X11/Xlib.h> // last: its macros (Bool, Status, None) would clash with the others

crvApp& wxGetApp() { return *static_cast<crvApp*>(wxApp::GetInstance()); }

#ifdef CORVANE_SOPPRESSIONI
// The sanitizer build's settings, so that every way of running the tests gets them:
// stop at the first report, and skip the toolkit's own findings listed beside the
// suppression files. Leaks are looked for only when asked (ASAN_OPTIONS=detect_leaks=1);
// the environment's *SAN_OPTIONS add to these and win.
extern "C" const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=0:detect_stack_use_after_return=1:"
           "check_initialization_order=1";
}
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" CORVANE_SOPPRESSIONI "/ubsan.supp";
}
extern "C" const char* __lsan_default_options() {
    return "suppressions=" CORVANE_SOPPRESSIONI "/lsan.supp:print_suppressions=0";
}
#endif

namespace {
void FallisciSuAsserzione(const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion " << cond.utf8_str() << " in " << func.utf8_str() << ": "
        << msg.utf8_str();
}

class crvTestApp : public crvApp {
public:
    bool OnInit() override { return true; } // no start-up dialog in tests
};

class ControlloLocale : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const char* sep = std::localeconv()->decimal_point;
        EXPECT_STREQ(sep, ".") << "the C numeric locale was changed";
    }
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
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    Display* sonda = AttendiDisplay();
    if (!sonda)
        return 2;
    wxApp::SetInstance(new crvTestApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit on DISPLAY=%s\n", std::getenv("DISPLAY"));
        return 2;
    }
    XCloseDisplay(sonda);
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FallisciSuAsserzione);
    std::setlocale(LC_NUMERIC, "C");
    crvTestDialoghi::Get().Register();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ControlloLocale);

    int rc = RUN_ALL_TESTS();

    crvTestDialoghi::Get().Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
