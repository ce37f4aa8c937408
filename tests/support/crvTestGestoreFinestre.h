#pragma once

// A window manager on the test process's own X server, for the tests that must see the
// screen as a desktop shows it: frames decorated and placed by the manager, the work
// area it leaves, the sizes it gives. Without one, a top-level window gets exactly what
// it asks for, and faults that only a managed screen shows go unseen.
class crvTestGestoreFinestre {
public:
    // With CORVANE_TEST_GESTORE_FINESTRE=openbox in the environment, starts openbox on
    // DISPLAY and waits, for a bounded time, until it manages the screen; it ends with
    // the test process. Without that variable does nothing. False when one was asked
    // for and did not start (what went wrong is printed).
    static bool AvviaSeChiesto();

    // Whether a window manager manages the screen of DISPLAY now (it announces itself
    // on the root window).
    static bool Attivo();
};
