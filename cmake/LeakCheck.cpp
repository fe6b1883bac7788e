// Linked into every program of the sanitize preset, so that the leak check needs nothing from the environment.

/// Only what libraries lose by themselves belongs here. SDL opens D-Bus, which the game never calls.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// In place of the C library's. Once a graphics or sound driver is unloaded, all that its globals point at looks lost,
/// under no name to suppress it by.
extern "C" int dlclose(void*) {
    return 0;
}

/// GCC 12's leak check guesses the bounds of a driver's thread-local storage, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
