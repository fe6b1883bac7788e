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
