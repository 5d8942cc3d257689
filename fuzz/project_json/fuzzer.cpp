// The stand-in host's project reader (--project files, host.loadProject):
// any bytes are read or refused with a reason; a project that was read is
// written and read again to the same project, and written again to the same
// text.
#include "hostsim/project/ProjectJson.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const unsigned char* data, size_t size)
{
    ProjectState first;
    const auto result = ProjectJson::parseBytes (data, size, first);
    if (result.failed())
    {
        if (result.getErrorMessage().isEmpty())
            std::abort();
        return 0;
    }

    const auto written = ProjectJson::toJson (first);
    ProjectState second;
    const auto again = ProjectJson::parse (written, second);
    if (again.failed() || ! (first == second) || ProjectJson::toJson (second) != written)
    {
        std::fprintf (stderr, "round trip broken: %s\n%s\n", again.getErrorMessage().toRawUTF8(), written.toRawUTF8());
        std::abort();
    }
    return 0;
}
