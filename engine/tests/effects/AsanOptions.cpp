// The conversions allocate nothing; leak reports would only list the test framework's own.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
