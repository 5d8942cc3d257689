/*
 * Reads the PostScript name from the raw bytes of an OpenType 'name' table, and checks any
 * candidate name against the characters PostScript allows. Every header and record field is a
 * big-endian 16-bit value read with uint16At.
 */
#include "fontlist/postscriptname.h"

namespace
{
struct Record
{
    int platform, encoding, nameId, length, offset;
};

// Big-endian, as OpenType stores it: bytes 0x01 0x02 give 258.
int uint16At (const juce::uint8* bytes, size_t at)
{
    return (bytes[at] << 8) | bytes[at + 1];
}

// Platform 3 text is read two bytes per character, and an odd trailing byte is dropped. Other
// platforms are read one byte per character, so a Mac Roman byte above 0x7f becomes that code
// point, which isUsable then refuses.
juce::String decode (const juce::uint8* bytes, const Record& record)
{
    juce::String text;

    if (record.platform == 3)
    {
        // UTF-16BE; anything outside ASCII makes the name unusable anyway.
        for (int i = 0; i + 1 < record.length; i += 2)
            text += (juce::juce_wchar) uint16At (bytes, (size_t) (record.offset + i));
    }
    else
    {
        for (int i = 0; i < record.length; ++i)
            text += (juce::juce_wchar) bytes[record.offset + i];
    }

    return text;
}
}

namespace PostScriptName
{
bool isUsable (const juce::String& name)
{
    if (name.isEmpty() || name.length() > 127)
        return false;

    for (auto p = name.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        // Refuses spaces, control characters, DEL and everything above it, and the ten delimiter
        // characters.
        if (c <= 0x20 || c >= 0x7f || juce::String ("()[]{}<>/%").containsChar (c))
            return false;
    }
    return true;
}

juce::String fromNameTable (const void* table, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*> (table);
    if (bytes == nullptr || size < 6)
        return {};

    // The header holds format, record count and string-storage offset. The 12-byte records follow
    // from byte 6, so 3 records need at least 42 bytes.
    const auto count = (size_t) uint16At (bytes, 2);
    const auto storage = (size_t) uint16At (bytes, 4);
    if (6 + count * 12 > size)
        return {};

    juce::String fallback;

    for (size_t i = 0; i < count; ++i)
    {
        const auto at = 6 + i * 12;
        // The language field at at + 4 is skipped. The offset is made absolute by adding the
        // storage start.
        const Record record { uint16At (bytes, at), uint16At (bytes, at + 2), uint16At (bytes, at + 6),
                              uint16At (bytes, at + 8), (int) storage + uint16At (bytes, at + 10) };

        const bool windowsUnicode = record.platform == 3 && (record.encoding == 0 || record.encoding == 1);
        const bool macRoman = record.platform == 1 && record.encoding == 0;
        // A record whose text would run past the end of the table is skipped rather than read.
        if (record.nameId != 6 || ! (windowsUnicode || macRoman)
            || (size_t) record.offset + (size_t) record.length > size)
            continue;

        const auto text = decode (bytes, { record.platform, record.encoding, record.nameId, record.length,
                                           record.offset });
        // The first Windows Unicode record decides the result, even when its name is unusable. Mac
        // Roman records only supply the fallback, and the earliest one is kept.
        if (windowsUnicode)
            return isUsable (text) ? text : juce::String();
        if (fallback.isEmpty())
            fallback = text;
    }

    return isUsable (fallback) ? fallback : juce::String();
}
}
