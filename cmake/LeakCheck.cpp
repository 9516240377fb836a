// Linked into sanitized programs only, so that the leak check speaks of our code alone.

/// Once a graphics driver is unloaded, all that its globals pointed at looks like a leak.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/)
{
    return 0;
}

/// Opening a window makes SDL look for the desktop's message bus, whose library keeps one block for good.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

/// GCC 12's sanitizer guesses where a loaded library's thread-local block ends, and now and then crashes on its guess.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
