// The font library keeps a few small caches for the life of the process; the leak checker
// of the sanitizer build is told to ignore them (our own allocations stay checked).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
