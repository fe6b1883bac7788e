// Linked into every program of the sanitize preset, in place of the C library's function. Once a graphics or sound
// driver is unloaded, all that its globals point at looks lost to the leak check, under no name to suppress it by.
extern "C" int dlclose(void*) {
    return 0;
}
