// The sanitizer build's settings, built into every program of that build that is run as a
// test (the test program, the benchmark tools), so that every way of running them gets
// them: stop at the first report, and skip the toolkit's own findings listed beside the
// suppression files. Leaks are looked for only when asked (ASAN_OPTIONS=detect_leaks=1);
// the environment's *SAN_OPTIONS add to these and win.
#ifdef CORVANE_SOPPRESSIONI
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
