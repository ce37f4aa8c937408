#pragma once
#include <string>
#include <vector>

// What the libraries write straight to the standard error, watched: pixman reports an
// invalid rectangle ("*** BUG ***", a window drawn at a negative size) with a plain
// write, never through GLib's log. The process's stderr goes through a second process
// that hands every byte on to the stderr of before and notes those reports; the test
// asks it, at a test's end, for what came since the test before, in order with all
// that was written before the question. Children of the test process share the watch.
namespace crvGuardiaStderr {
// Puts the watch in place; first thing in main, before any thread runs (the watcher
// is a fork that only reads and writes). False, and stderr as it was, when it cannot.
bool Avvia();
// The reports written to stderr since the last call: one text each ("*** BUG *** In
// pixman_region32_init_rect: Invalid rectangle passed"). Without a watch, none.
std::vector<std::string> Segnalazioni();
} // namespace crvGuardiaStderr
