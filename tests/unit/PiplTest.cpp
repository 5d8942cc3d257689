/*
 * Checks that the built plug-in module carries one exact property list in a dedicated ELF section,
 * and that parsePipl reads that list back and refuses damaged copies of it. expectedBytes writes
 * the list out by hand and elfSection pulls the section out of the module file. The first test
 * compares the two and parses the section. The second parses cut or altered copies of the expected
 * bytes.
 */
#include "hostapi/Pipl.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <vector>

namespace
{
// The property list as the plug-in must carry it, written out by hand.
std::vector<unsigned char> expectedBytes()
{
    std::vector<unsigned char> out;
    // Every 32-bit value is written little-endian, so u32 (4) appends the bytes 4, 0, 0, 0.
    auto u32 = [&] (uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back ((unsigned char) (v >> (8 * i))); };
    // Four-character codes go in last character first, so "kind" lands as "dnik"; the byte offsets
    // in BrokenListsAreRefused depend on this layout.
    auto code = [&] (const char* c) { for (int i = 3; i >= 0; --i) out.push_back ((unsigned char) c[i]); };
    auto bytes = [&] (std::initializer_list<int> b) { for (int x : b) out.push_back ((unsigned char) x); };
    auto text = [&] (const char* s) { while (*s) out.push_back ((unsigned char) *s++); };

    // The second header value matches the number of properties written after it, five.
    u32 (1); u32 (5);
    code ("8BIM"); code ("kind"); u32 (0); u32 (4); code ("AEgx");
    // Each length counts the bytes after it: 1 length byte + 8 characters + 3 zero bytes = 12, so
    // the next property starts on a four-byte boundary; the category is 1 + 14 + 1 = 16 and the
    // entry point 14 + 2 = 16.
    code ("8BIM"); code ("name"); u32 (0); u32 (12); bytes ({ 8 }); text ("Glyphary"); bytes ({ 0, 0, 0 });
    code ("8BIM"); code ("catg"); u32 (0); u32 (16); bytes ({ 14 }); text ("General Plugin"); bytes ({ 0 });
    code ("8BIM"); code ("vers"); u32 (0); u32 (4); u32 (0x00030000);
    code ("8BIM"); code ("8664"); u32 (0); u32 (16); text ("EntryPointFunc"); bytes ({ 0, 0 });
    return out;
}

// The bytes of a named section of an ELF64 little-endian file.
std::vector<unsigned char> elfSection (const juce::File& file, const char* wanted)
{
    juce::MemoryBlock data;
    // A file that cannot be loaded or is shorter than the 64-byte ELF64 header gives an empty
    // vector, which then fails the comparison with expectedBytes.
    if (! file.loadFileAsData (data) || data.getSize() < 64)
        return {};
    auto* p = static_cast<const unsigned char*> (data.getData());
    auto u16 = [&] (size_t at) { return (uint32_t) p[at] | ((uint32_t) p[at + 1] << 8); };
    auto u64 = [&] (size_t at) { uint64_t v = 0; for (int i = 7; i >= 0; --i) v = (v << 8) | p[at + (size_t) i]; return v; };

    // e_shoff, e_shentsize, e_shnum and e_shstrndx sit at fixed ELF64 header offsets; the header
    // of the section-name string table holds, at 0x18, the file offset where the names start.
    const auto shoff = (size_t) u64 (0x28);
    const auto shentsize = u16 (0x3a), shnum = u16 (0x3c), shstrndx = u16 (0x3e);
    const auto names = (size_t) u64 (shoff + shstrndx * shentsize + 0x18);
    for (uint32_t i = 0; i < shnum; ++i)
    {
        const size_t header = shoff + i * shentsize;
        // The first field of each section header is the section name's offset into that string
        // table.
        const char* name = (const char*) p + names + (p[header] | (p[header + 1] << 8) | (p[header + 2] << 16));
        if (std::strcmp (name, wanted) == 0)
        {
            // sh_offset and sh_size sit at 0x18 and 0x20 of a section header; the returned vector
            // copies exactly those bytes out of the loaded block.
            const auto offset = (size_t) u64 (header + 0x18), size = (size_t) u64 (header + 0x20);
            return { p + offset, p + offset + size };
        }
    }
    return {};
}
}

TEST (Pipl, TheModuleCarriesExactlyTheExpectedPropertyList)
{
    const auto section = elfSection (juce::File (GLYPHARY_MODULE_PATH), ".glyphary.pipl");
    EXPECT_EQ (section, expectedBytes());

    // The reader gets the module's own section, so the field checks below cover the built module
    // and the parser together.
    const auto info = parsePipl (section.data(), section.size());
    ASSERT_TRUE (info.valid) << info.error;
    EXPECT_EQ (info.kind, "AEgx");
    EXPECT_EQ (info.name, "Glyphary");
    EXPECT_EQ (info.category, "General Plugin");
    EXPECT_EQ (info.version, 0x00030000u);
    EXPECT_EQ (info.entryPoint, "EntryPointFunc");
}

TEST (Pipl, BrokenListsAreRefused)
{
    const auto good = expectedBytes();
    auto otherKind = good;
    // Byte 24 is the first stored byte of the kind value: 8 header bytes, then signature, key, a
    // zero word and the length word, at 4 bytes each.
    otherKind[24] = 'X';   // "AEgx" -> "AEgX" (stored reversed)

    struct Case { const char* what; std::vector<unsigned char> bytes; };
    const Case cases[] = {
        { "empty", {} },
        { "header only, cut", { good.begin(), good.begin() + 6 } },
        { "cut inside a property header", { good.begin(), good.begin() + 30 } },
        { "cut inside the entry point", { good.begin(), good.end() - 5 } },
        { "another kind", otherKind },
    };
    // Each case must be refused and must also come with a non-empty error message.
    for (const auto& c : cases)
    {
        const auto info = parsePipl (c.bytes.data(), c.bytes.size());
        EXPECT_FALSE (info.valid) << c.what;
        EXPECT_FALSE (info.error.empty()) << c.what;
    }
}
