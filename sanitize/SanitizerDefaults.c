/* Defaults of the sanitizer runtimes, linked into every sanitized program.
   Options given in ASAN_OPTIONS, UBSAN_OPTIONS or LSAN_OPTIONS still win. */

const char* __asan_default_options (void)
{
    /* A report ends the run with exit code 1 (ctest sees a failure); leaks
       are checked at exit. */
    return "detect_leaks=1:halt_on_error=1:print_summary=1";
}

const char* __ubsan_default_options (void)
{
    return "print_stacktrace=1:halt_on_error=1";
}

/* No leak is excused: the runs so far needed no suppression. */
