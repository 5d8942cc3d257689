// The macOS bundle's PiPL: host/pipl.py --mac --rsrc writes a resource file
// holding resource "PiPL" 16000, a big-endian property list naming the entry
// point for both Mac architectures. Read back here the way the Resource
// Manager lays such a file out.

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

uint32_t be32 (const Bytes& b, size_t at)
{
    return ((uint32_t) b[at] << 24) | ((uint32_t) b[at + 1] << 16) | ((uint32_t) b[at + 2] << 8) | b[at + 3];
}

uint32_t be16 (const Bytes& b, size_t at)
{
    return ((uint32_t) b[at] << 8) | b[at + 1];
}

// The property list as the bundle must carry it, written out by hand.
Bytes expectedList()
{
    Bytes out;
    auto u32 = [&] (uint32_t v) { for (int i = 3; i >= 0; --i) out.push_back ((unsigned char) (v >> (8 * i))); };
    auto text = [&] (const char* s) { while (*s) out.push_back ((unsigned char) *s++); };
    auto bytes = [&] (std::initializer_list<int> b) { for (int x : b) out.push_back ((unsigned char) x); };

    u32 (1); u32 (6);
    text ("8BIM"); text ("kind"); u32 (0); u32 (4); text ("AEgx");
    text ("8BIM"); text ("name"); u32 (0); u32 (12); bytes ({ 8 }); text ("Glyphary"); bytes ({ 0, 0, 0 });
    text ("8BIM"); text ("catg"); u32 (0); u32 (16); bytes ({ 14 }); text ("General Plugin"); bytes ({ 0 });
    text ("8BIM"); text ("vers"); u32 (0); u32 (4); u32 (0x00030000);
    text ("8BIM"); text ("mi64"); u32 (0); u32 (16); text ("EntryPointFunc"); bytes ({ 0, 0 });
    text ("8BIM"); text ("ma64"); u32 (0); u32 (16); text ("EntryPointFunc"); bytes ({ 0, 0 });
    return out;
}

struct Resource
{
    std::string type;
    int id = 0;
    Bytes data;
};

// Every resource of a resource file: header, data section, map, type list, references.
std::vector<Resource> readResourceFile (const Bytes& file)
{
    std::vector<Resource> found;
    if (file.size() < 16)
        return found;

    const auto dataOffset = be32 (file, 0), mapOffset = be32 (file, 4);
    const auto typeList = mapOffset + be16 (file, mapOffset + 24);
    const auto types = be16 (file, typeList) + 1;

    for (uint32_t t = 0; t < types; ++t)
    {
        const auto entry = typeList + 2 + 8 * t;
        const std::string type (file.begin() + entry, file.begin() + entry + 4);
        const auto count = be16 (file, entry + 4) + 1;
        const auto references = typeList + be16 (file, entry + 6);

        for (uint32_t r = 0; r < count; ++r)
        {
            const auto ref = references + 12 * r;
            const auto at = dataOffset + (be32 (file, ref + 4) & 0x00ffffff);
            const auto length = be32 (file, at);
            found.push_back ({ type, (int) (int16_t) be16 (file, ref), Bytes (file.begin() + at + 4, file.begin() + at + 4 + length) });
        }
    }
    return found;
}
}

TEST (MacPipl, TheBundleResourceFileHoldsTheBigEndianPropertyList)
{
    const juce::TemporaryFile output (".rsrc");
    juce::ChildProcess python;
    ASSERT_TRUE (python.start (juce::StringArray { "python3", juce::String (GLYPHARY_SOURCE_DIR) + "/host/pipl.py",
                                                   output.getFile().getFullPathName(), "--mac", "--rsrc" }));
    python.waitForProcessToFinish (30000);
    ASSERT_EQ (python.getExitCode(), 0u) << python.readAllProcessOutput();

    juce::MemoryBlock block;
    ASSERT_TRUE (output.getFile().loadFileAsData (block));
    const auto* p = static_cast<const unsigned char*> (block.getData());
    const Bytes file (p, p + block.getSize());

    // The map's copy of the header matches the header.
    const auto mapOffset = be32 (file, 4);
    ASSERT_EQ (mapOffset + be32 (file, 12), file.size());
    EXPECT_EQ (Bytes (file.begin(), file.begin() + 16), Bytes (file.begin() + mapOffset, file.begin() + mapOffset + 16));

    const auto resources = readResourceFile (file);
    ASSERT_EQ (resources.size(), 1u);
    EXPECT_EQ (resources[0].type, "PiPL");
    EXPECT_EQ (resources[0].id, 16000);
    EXPECT_EQ (resources[0].data, expectedList());
}
