/*
 * Tests the PostScript-name helpers. isUsable decides which names may be used as they stand, and
 * fromNameTable reads name ID 6 out of raw OpenType name-table bytes, which nameTable builds here.
 * On Linux, PostScriptName::of and PostScriptFaces map between installed fixture families, styles
 * and PostScript names. The table tests cover record choice, refused encodings and every
 * truncation, so the reader must check every count and offset against the size it is given.
 */
#include "fontlist/postscriptname.h"
#include "hostsim/project/PostScriptFaces.h"
#include "support/FixtureFonts.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// An OpenType 'name' table with the given records (platform, encoding,
// name id, text), each string stored as the platform encodes it.
struct NameRecord
{
    // Platform 3 strings are stored two bytes per character and other platforms one byte per
    // character.
    int platform, encoding, nameId;
    std::string text;
};

// Name-table values are big-endian, so put16 (out, 0x0102) appends 0x01 and then 0x02.
void put16 (std::vector<unsigned char>& out, int value)
{
    out.push_back ((unsigned char) ((value >> 8) & 0xff));
    out.push_back ((unsigned char) (value & 0xff));
}

std::vector<unsigned char> nameTable (const std::vector<NameRecord>& records)
{
    std::vector<unsigned char> strings;
    std::vector<unsigned char> table;
    put16 (table, 0);
    put16 (table, (int) records.size());
    // The string storage starts after the 6-byte header and one 12-byte record per entry; with one
    // record it starts at byte 18.
    put16 (table, 6 + 12 * (int) records.size());

    for (const auto& r : records)
    {
        std::vector<unsigned char> encoded;
        for (unsigned char c : r.text)
        {
            // A zero high byte before each byte turns ASCII text into big-endian UTF-16 for
            // Windows records.
            if (r.platform == 3)
                encoded.push_back (0);
            encoded.push_back (c);
        }
        put16 (table, r.platform);
        put16 (table, r.encoding);
        // Every record gets the same language ID, so cases differ only in platform, encoding and
        // name ID.
        put16 (table, 0x409);
        put16 (table, r.nameId);
        put16 (table, (int) encoded.size());
        // Offsets are relative to the start of the string storage, so each record points just past
        // the previous record's text.
        put16 (table, (int) strings.size());
        strings.insert (strings.end(), encoded.begin(), encoded.end());
    }

    table.insert (table.end(), strings.begin(), strings.end());
    return table;
}
}

TEST (PostScriptName, AcceptsOnlyNamesThatCannotChangeTheScript)
{
    struct Case { juce::String name; bool usable; };
    // The last two cases put the length limit between 127 and 128 characters. Spaces, control
    // characters, PostScript delimiters and non-ASCII text are refused, while quotes and
    // backslashes pass.
    const Case cases[] = {
        { "ZedSlim-BoldItalic", true },
        { "Hostileappquit-Regular", true },
        { "", false },
        { "Two Words", false },
        { "Quote\"Mark", true },            // escaped like any family name
        { "Slash\\Back", true },
        { "Line\nBreak", false },
        { "Tab\tName", false },
        { "Paren(", false }, { "Brace}", false }, { "Per%font", false }, { "Sl/ash", false }, { "<angle>", false },
        { juce::CharPointer_UTF8 ("Caf\xc3\xa9"), false },
        { juce::String::repeatedString ("A", 127), true },
        { juce::String::repeatedString ("A", 128), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PostScriptName::isUsable (c.name), c.usable) << c.name;
}

TEST (PostScriptName, ReadsNameIdSixFromANameTable)
{
    struct Case { std::vector<NameRecord> records; const char* expected; const char* what; };
    // When Macintosh and Windows records both carry name ID 6, the Windows one wins. A record in
    // an encoding that is not read, or whose text fails isUsable, gives an empty name rather than
    // a fallback.
    const Case cases[] = {
        { { { 3, 1, 1, "Zed Slim" }, { 3, 1, 6, "ZedSlim-Bold" } }, "ZedSlim-Bold", "Windows Unicode record" },
        { { { 1, 0, 6, "MacName" }, { 3, 1, 6, "WinName" } }, "WinName", "Windows record preferred" },
        { { { 1, 0, 6, "MacOnly-Regular" } }, "MacOnly-Regular", "Macintosh Roman record" },
        { { { 3, 1, 4, "Zed Slim Bold" } }, "", "no PostScript name" },
        { { { 3, 10, 6, "Other-Encoding" } }, "", "an encoding not read" },
        { { { 3, 1, 6, "\"); app.quit(); (\"" } }, "", "a name that is not a PostScript name" },
        { {}, "", "no records" },
    };

    for (const auto& c : cases)
    {
        const auto table = nameTable (c.records);
        EXPECT_EQ (PostScriptName::fromNameTable (table.data(), table.size()), juce::String (c.expected)) << c.what;
    }
}

TEST (PostScriptName, RefusesTruncatedOrOverlongNameTables)
{
    // One record holding the 12-character name makes 18 header bytes plus 24 bytes of UTF-16 text,
    // so the cut loop below tries every size from 0 to 41.
    const auto table = nameTable ({ { 3, 1, 6, "ZedSlim-Bold" } });

    // Every cut of the table: never read past its end, never a partial name.
    for (size_t size = 0; size < table.size(); ++size)
        EXPECT_EQ (PostScriptName::fromNameTable (table.data(), size), "") << size;

    auto lying = table;
    // Byte 3 is the low byte of the record count, while the table has room for only one record.
    lying[3] = 200;   // 200 records claimed
    EXPECT_EQ (PostScriptName::fromNameTable (lying.data(), lying.size()), "");

    auto farOffset = table;
    // The record starts at byte 6 and its string offset is its last two bytes, so byte 17 is the
    // offset's low byte; 0xff points far past the 24 bytes of storage.
    farOffset[6 + 11] = 0xff;   // the string's offset points past the end
    EXPECT_EQ (PostScriptName::fromNameTable (farOffset.data(), farOffset.size()), "");

    // A null pointer with a non-zero size gives an empty name.
    EXPECT_EQ (PostScriptName::fromNameTable (nullptr, 100), "");
}

#if JUCE_LINUX
TEST (PostScriptName, NamesTheInstalledFaceOfAFamilyAndStyle)
{
    FixtureFonts::ensureInstalled();

    struct Case { const char* family; const char* style; const char* expected; };
    // Family and style match regardless of case, but the result is the name the installed face
    // carries: for the hostile family it has nothing to do with the family text, and "Quill" keeps
    // its lower-case "regular". An empty family or style, or a family that is not installed, gives
    // an empty name.
    const Case cases[] = {
        { "Zed Slim", "Bold Italic", "ZedSlim-BoldItalic" },
        { "zed slim", "bold italic", "ZedSlim-BoldItalic" },
        { "Garamond Arial", "Italic", "GaramondArial-Italic" },
        { "Quill", "regular", "Quill-regular" },
        { "\"); app.quit(); (\"", "Regular", "Hostileappquit-Regular" },
        { "Zed Duo", "Bold Italic", "" },     // a style the family lacks
        { "Removed Family", "Regular", "" },
        { "Zed Slim", "", "" },
        { "", "Regular", "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PostScriptName::of (c.family, c.style), juce::String (c.expected)) << c.family << " " << c.style;
}

// The stand-in host draws a text document's PostScript name in its face.
TEST (PostScriptFaces, ResolvesPostScriptNamesOfInstalledFaces)
{
    FixtureFonts::ensureInstalled();

    // find maps a PostScript name to the installed face's family and style, and fontFor builds a
    // font of the given height in that face.
    const auto face = PostScriptFaces::find ("ZedSlim-BoldItalic");
    EXPECT_EQ (face.family, "Zed Slim");
    EXPECT_EQ (face.style, "Bold Italic");

    const auto font = PostScriptFaces::fontFor ("ZedSlim-BoldItalic", 20.0f);
    EXPECT_EQ (font.getTypefacePtr()->getName(), "Zed Slim");
    EXPECT_EQ (font.getTypefacePtr()->getStyle(), "Bold Italic");

    // A family name stays a family name; an unknown name resolves to nothing.
    EXPECT_TRUE (PostScriptFaces::find ("Zed Slim").family.isEmpty());
    // The lookup is case-sensitive, so the lower-cased name finds nothing.
    EXPECT_TRUE (PostScriptFaces::find ("zedslim-bolditalic").family.isEmpty());
    // A name that does not resolve is used as a family name for the font.
    EXPECT_EQ (PostScriptFaces::fontFor ("Garamond Arial", 20.0f).getTypefaceName(), "Garamond Arial");
}
#endif
