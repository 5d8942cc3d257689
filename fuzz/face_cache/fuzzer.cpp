// The face cache as a scan reads it at start (FaceCache::read of the file in
// the user's Glyphary folder). Properties: no crash, hang or sanitizer
// report; bytes accepted are exactly the bytes their records are written as
// (nothing is accepted that the writer would not write, so nothing is half
// read), and reading them from the file gives what parsing them gives.
#include "fontlist/facecache.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto records = FaceCache::parse (data, size);

    if (records.has_value())
    {
        const auto written = FaceCache::serialise (*records);
        if (written.getSize() != size || std::memcmp (written.getData(), data, size) != 0)
        {
            std::fprintf (stderr, "accepted bytes are not what their records are written as\n");
            std::abort();
        }
    }

    // fuzz/smoke.sh gives the run a private HOME.
    static const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("facecache.bin");
    if (file.replaceWithData (data, size) || size == 0)
    {
        const auto read = FaceCache::read (file);
        if (read != (records.has_value() ? *records : std::vector<FileRecord> {}))
        {
            std::fprintf (stderr, "the file reads otherwise than its bytes parse\n");
            std::abort();
        }
    }
    return 0;
}
