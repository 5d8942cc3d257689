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

/* One report is excused, by its place alone: when JUCE clips an edge-table
   row that is full and is the table's last, it copies one int past the row
   into the scratch row it copies to (a value it never reads), an overlapping
   memcpy. Any drawn glyph can reach it (the face_data fuzz target did). Out
   of bounds copies there are still reported: the compiled-in __asan_memcpy
   checks bounds without consulting suppressions. FullLineClipTest draws it.
   No leak is excused: the runs so far needed no suppression. */
const char* __asan_default_suppressions (void)
{
    return "interceptor_via_fun:juce::EdgeTable::intersectWithEdgeTableLine\n";
}

