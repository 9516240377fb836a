// Linked into sanitized programs only. Once a graphics driver is unloaded, all that its globals pointed at looks like
// a leak; kept loaded, the leak check needs no suppressions.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/)
{
    return 0;
}
