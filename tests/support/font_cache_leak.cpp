// The font library keeps a cache for the life of the process, which the leak
// checker of sanitized builds would report after every test program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
