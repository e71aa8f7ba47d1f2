// Keeps the system's libraries out of the leak report, so that whatever it shows is ours.

/// The graphics driver never frees its globals, which count as leaks once it is unloaded. So tests unload nothing.
extern "C" int dlclose(void*) noexcept { return 0; }

/// SDL leaves a D-Bus connection's memory behind when its video driver stops.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizers call these by name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

/// GCC 12's sanitizer guesses the bounds of a loaded library's thread-local storage from its address, and now and then
/// guesses wrong and crashes the leak check. That storage is searched without the guess too.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
