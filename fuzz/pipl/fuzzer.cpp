// The stand-in host's module check on arbitrary bytes: the PiPL section found
// in an ELF file, then read as a property list; the same bytes are also read
// as a property list directly. Whatever the reader accepts must name an entry
// point and a general plug-in, as the loader relies on.
#include "hostapi/Pipl.h"
#include "hostsim/core/ElfSection.h"

#include <cstdlib>

namespace
{
void check (const unsigned char* bytes, size_t size)
{
    const auto info = parsePipl (bytes, size);
    if (info.valid && (info.entryPoint.empty() || info.kind != "AEgx" || ! info.error.empty()))
        std::abort();
    if (! info.valid && info.error.empty())
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput (const unsigned char* data, size_t size)
{
    check (data, size);

    const auto section = ElfSection::find (data, size, ".glyphary.pipl");
    if (section.found)
        check (section.bytes.data(), section.bytes.size());
    else if (section.error.isEmpty())
        std::abort();
    return 0;
}
