// Linked into every program of the sanitizer build. A report from UndefinedBehaviorSanitizer fails the
// program (a test that merely prints one would pass), and LeakSanitizer reads the repository's list of
// leaks that are the libraries' own, not ours. Options set in the environment still win.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" PETNOOK_LSAN_SUPPRESSIONS; }

// LeakSanitizer names a leak's libraries only while they are loaded, and the OpenGL driver is unloaded
// when the last window closes: its own leaks would come out as "unknown module", which no suppression can
// name. In the sanitizer build no library is ever unloaded, so that lsan.supp can name the driver.
extern "C" int dlclose(void*) { return 0; }
