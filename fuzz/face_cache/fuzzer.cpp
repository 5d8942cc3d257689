// The face cache as a scan reads it at start: record by record
// (FaceCacheReader, the records used as they come), and whole (FaceCache::
// read of the file in the user's Glyphary folder). Properties: no crash,
// hang or sanitizer report; bytes accepted are exactly the bytes their
// records are written as, but for the version of an older file (nothing is
// accepted that the writer would not write, so nothing is half read); the
// records given one by one are the ones parsing gives, and the reader calls
// them complete exactly when parsing accepts them; reading them from the
// file gives what parsing them gives.
#include "fontlist/facecache.h"
#include "fontlist/facecachereader.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace
{
void fail (const char* what)
{
    std::fprintf (stderr, "%s\n", what);
    std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto records = FaceCache::parse (data, size);

    if (records.has_value())
    {
        auto written = FaceCache::serialise (*records);
        constexpr size_t versionAt = 8;
        if (written.getSize() == size && size > versionAt)
            written[versionAt] = (char) data[versionAt];
        if (written.getSize() != size || std::memcmp (written.getData(), data, size) != 0)
            fail ("accepted bytes are not what their records are written as");
    }

    FaceCacheReader reader (data, size);
    std::vector<FileRecord> given;
    for (FileRecord record; reader.next (record);)
        given.push_back (std::move (record));
    if (reader.complete() != records.has_value() || reader.complete() == reader.failed())
        fail ("the reader judges the bytes otherwise than parsing does");
    if (records.has_value() && given != *records)
        fail ("the records read one by one differ from the parsed ones");

    // fuzz/smoke.sh gives the run a private HOME.
    static const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("facecache.bin");
    if (file.replaceWithData (data, size) || size == 0)
    {
        const auto read = FaceCache::read (file);
        if (read != (records.has_value() ? *records : std::vector<FileRecord> {}))
            fail ("the file reads otherwise than its bytes parse");
    }
    return 0;
}
