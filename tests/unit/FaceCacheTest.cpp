#include <gtest/gtest.h>

#include "fontlist/facecache.h"
#include "fontlist/facecachereader.h"

#include <functional>

namespace
{
std::vector<FileRecord> sampleRecords()
{
    return {
        { "/fonts/Arial-Regular.ttf", { 1234, 42, 1700000000, 123456789 },
          { { "Arial", "Regular", 0, false } } },
        { "/fonts/collection.ttc", { 99999, 43, 1700000001, 0 },
          { { "Quill", "Medium", 0, false }, { "Quill Mono", "", 3, true } } },
        // A file without a usable face is remembered too, so it is not read again.
        { "/fonts/damaged.ttf", { 10, 44, 5, 999999999 }, {} },
        // Names are FreeType's bytes, whatever they are.
        { juce::String::fromUTF8 ("/fonts/caf\xc3\xa9.otf"), { 1, 45, 6, 7 }, { { "Caf\xe9", "Gras", 1, false } } },
    };
}

juce::MemoryBlock bytesOf (const std::vector<FileRecord>& records)
{
    return FaceCache::serialise (records);
}

std::optional<std::vector<FileRecord>> parsed (const juce::MemoryBlock& bytes)
{
    return FaceCache::parse (bytes.getData(), bytes.getSize());
}

// A cache file around a body written field by field: a valid header (length
// and hash right), so that only the body's own content is judged.
struct Body
{
    juce::MemoryOutputStream out;

    Body& number (juce::uint64 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.writeByte ((char) ((value >> (8 * i)) & 0xff));
        return *this;
    }
    Body& text (const std::string& s) { number (s.size(), 2); out.write (s.data(), s.size()); return *this; }
    Body& stamp (juce::int64 size = 1, juce::int64 nanoseconds = 0)
    {
        return number ((juce::uint64) size, 8).number (7, 8).number (8, 8).number ((juce::uint64) nanoseconds, 8);
    }
    Body& face (int index = 0, int flags = 0, const std::string& family = "F", const std::string& style = "S")
    {
        return number ((juce::uint64) index, 2).number ((juce::uint64) flags, 1).text (family).text (style);
    }

    juce::MemoryBlock file (juce::uint32 fileCount, juce::uint32 version = FaceCache::version) const
    {
        juce::uint64 hash = 14695981039346656037ull;
        auto* data = static_cast<const juce::uint8*> (out.getData());
        for (size_t i = 0; i < out.getDataSize(); ++i)
            hash = (hash ^ data[i]) * 1099511628211ull;

        Body whole;
        whole.out.write ("GLYFACE", 8);
        whole.number (version, 4).number (fileCount, 4).number (out.getDataSize(), 8).number (hash, 8);
        whole.out.write (out.getData(), out.getDataSize());
        return whole.out.getMemoryBlock();
    }
};
}

TEST (FaceCache, RecordsComeBackAsTheyWereWritten)
{
    const auto records = sampleRecords();
    const auto back = parsed (bytesOf (records));
    ASSERT_TRUE (back.has_value());
    EXPECT_TRUE (*back == records);

    const auto none = parsed (bytesOf ({}));
    ASSERT_TRUE (none.has_value());
    EXPECT_TRUE (none->empty());

    // A hand-made body of one file and one face is what the writer writes.
    Body body;
    body.text ("/a.ttf").stamp().number (1, 2).face();
    const auto one = parsed (body.file (1));
    ASSERT_TRUE (one.has_value());
    ASSERT_EQ (one->size(), 1u);
    EXPECT_EQ ((*one)[0].faces[0].family, "F");
    EXPECT_EQ (bytesOf (*one), body.file (1));
}

// Any fault refuses the whole file: a cache is rebuilt, never half trusted.
TEST (FaceCache, RefusesDamagedOrForeignBytes)
{
    const auto good = bytesOf (sampleRecords());
    const auto changed = [&] (std::function<void (juce::MemoryBlock&)> change)
    {
        auto copy = good;
        change (copy);
        return copy;
    };

    const struct { const char* what; juce::MemoryBlock bytes; } framing[] = {
        { "empty", {} },
        { "header only, cut short", juce::MemoryBlock (good.getData(), 20) },
        { "cut short by a byte", juce::MemoryBlock (good.getData(), good.getSize() - 1) },
        { "a byte left over", changed ([] (auto& b) { b.append ("x", 1); }) },
        { "another magic", changed ([] (auto& b) { b[0] = 'X'; }) },
        { "a later version", changed ([] (auto& b) { b[8] = 3; }) },
        { "version 0", changed ([] (auto& b) { b[8] = 0; }) },
        { "a byte of the body changed", changed ([] (auto& b) { b[b.getSize() - 3] ^= 1; }) },
        { "more files than written", changed ([] (auto& b) { b[12] += 1; }) },
    };
    for (const auto& c : framing)
        EXPECT_FALSE (parsed (c.bytes).has_value()) << c.what;

    Body twice;
    twice.text ("/a.ttf").stamp().number (0, 2).text ("/a.ttf").stamp().number (0, 2);
    Body tooManyFaces;
    tooManyFaces.text ("/a.ttf").stamp().number (257, 2);
    for (int i = 0; i < 257; ++i)
        tooManyFaces.face (i);

    const struct { const char* what; juce::MemoryBlock bytes; } content[] = {
        { "relative path", Body().text ("a.ttf").stamp().number (0, 2).file (1) },
        { "path not UTF-8", Body().text ("/caf\xe9.ttf").stamp().number (0, 2).file (1) },
        { "NUL in the path", Body().text (std::string ("/a\0b", 4)).stamp().number (0, 2).file (1) },
        { "negative size", Body().text ("/a.ttf").stamp (-1).number (0, 2).file (1) },
        { "nanoseconds of more than a second", Body().text ("/a.ttf").stamp (1, 1000000000).number (0, 2).file (1) },
        { "face index out of range", Body().text ("/a.ttf").stamp().number (1, 2).face (4096).file (1) },
        { "unknown flag", Body().text ("/a.ttf").stamp().number (1, 2).face (0, 2).file (1) },
        { "no family name", Body().text ("/a.ttf").stamp().number (1, 2).face (0, 0, "").file (1) },
        { "NUL in a name", Body().text ("/a.ttf").stamp().number (1, 2).face (0, 0, std::string ("F\0G", 3)).file (1) },
        { "name too long", Body().text ("/a.ttf").stamp().number (1, 2).face (0, 0, std::string (1025, 'x')).file (1) },
        { "a face count past the end", Body().text ("/a.ttf").stamp().number (2, 2).face().file (1) },
        { "the same path twice", twice.file (2) },
        { "more faces than a file holds", tooManyFaces.file (1) },
    };
    for (const auto& c : content)
        EXPECT_FALSE (parsed (c.bytes).has_value()) << c.what;
}

// Read record by record, a file gives its records as they come; a fault
// found further on (the hash is judged at the end) stops it, and the reader
// says the records it gave are to be dropped.
TEST (FaceCache, ReadsRecordByRecordAndJudgesTheWholeAtTheEnd)
{
    const auto good = bytesOf (sampleRecords());
    auto lastNameChanged = good;
    lastNameChanged[lastNameChanged.getSize() - 2] ^= 1;   // in the last style name: still well formed
    auto olderVersion = good;
    olderVersion[8] = 1;                                     // the same layout, written before the defaults went first

    const struct { const char* what; const juce::MemoryBlock& bytes; size_t given; bool complete, defaultsFirst; } cases[] = {
        { "sound", good, 4, true, true },
        { "a name changed after its hash", lastNameChanged, 4, false, true },
        { "version 1", olderVersion, 4, true, false },
    };
    for (const auto& c : cases)
    {
        FaceCacheReader reader (c.bytes.getData(), c.bytes.getSize());
        EXPECT_EQ (reader.listsDefaultsFirst(), c.defaultsFirst) << c.what;
        EXPECT_EQ (reader.fileCount(), 4u) << c.what;
        size_t given = 0;
        for (FileRecord record; reader.next (record); ++given)
            EXPECT_EQ (record.path, sampleRecords()[given].path) << c.what;
        EXPECT_EQ (given, c.given) << c.what;
        EXPECT_EQ (reader.complete(), c.complete) << c.what;
        EXPECT_EQ (reader.failed(), ! c.complete) << c.what;
        EXPECT_EQ (FaceCache::parse (c.bytes.getData(), c.bytes.getSize()).has_value(), c.complete) << c.what;
    }

    // A fault in the second record: the first was given, then it stops for good.
    Body secondBad;
    secondBad.text ("/a.ttf").stamp().number (0, 2).text ("b.ttf").stamp().number (0, 2);
    const auto bytes = secondBad.file (2);
    FaceCacheReader reader (bytes.getData(), bytes.getSize());
    FileRecord record;
    EXPECT_TRUE (reader.next (record));
    EXPECT_FALSE (reader.next (record));
    EXPECT_FALSE (reader.next (record));
    EXPECT_TRUE (reader.failed());

    // A header that claims more files than its body could hold is refused at once.
    const auto huge = Body().text ("/a.ttf").stamp().number (0, 2).file (1000);
    FaceCacheReader refused (huge.getData(), huge.getSize());
    EXPECT_TRUE (refused.failed());
    EXPECT_EQ (refused.fileCount(), 0u);
}

TEST (FaceCache, WritesInOneStepAndReadsBack)
{
    juce::TemporaryFile folder;
    const auto cache = folder.getFile().getChildFile ("Glyphary").getChildFile ("facecache.bin");

    EXPECT_TRUE (FaceCache::read (cache).empty());
    ASSERT_TRUE (FaceCache::write (cache, sampleRecords()));
    EXPECT_TRUE (FaceCache::read (cache) == sampleRecords());
    EXPECT_FALSE (cache.getSiblingFile ("facecache.bin.tmp").exists());

    ASSERT_TRUE (cache.replaceWithText ("not a cache"));
    EXPECT_TRUE (FaceCache::read (cache).empty());
    folder.getFile().deleteRecursively();
}
