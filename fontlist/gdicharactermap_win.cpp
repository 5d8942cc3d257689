/*
 * Reads the font's character map table through GetFontData in three reads: its size, its 4-byte
 * header, then its encoding records. It accepts the face once one record names a Unicode or symbol
 * map whose offset lies past the records and inside the table; any short or failed read answers
 * false.
 */
#include "fontlist/gdicharactermap.h"
#include "fontlist/gdifontcontext.h"

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

namespace
{
constexpr DWORD cmapTag = 0x70616d63;   // 'cmap', byte-swapped as GetFontData takes it

uint16_t bigEndian16 (const uint8_t* bytes)  { return (uint16_t) ((bytes[0] << 8) | bytes[1]); }
uint32_t bigEndian32 (const uint8_t* bytes)  { return ((uint32_t) bigEndian16 (bytes) << 16) | bigEndian16 (bytes + 2); }

// Unicode (platform 0), Windows symbol, Unicode BMP or full (platform 3,
// encodings 0, 1, 10): the maps GDI's rasteriser selects.
bool isUnicodeOrSymbol (uint16_t platform, uint16_t encoding)
{
    return platform == 0 || (platform == 3 && (encoding == 0 || encoding == 1 || encoding == 10));
}
}

bool GdiCharacterMap::isUsableIn (void* deviceContext)
{
    auto dc = static_cast<HDC> (deviceContext);
    const auto tableSize = GetFontData (dc, cmapTag, 0, nullptr, 0);
    if (tableSize == GDI_ERROR || tableSize < 4)
        return false;

    uint8_t header[4] {};
    if (GetFontData (dc, cmapTag, 0, header, sizeof (header)) != sizeof (header))
        return false;

    const auto count = (DWORD) bigEndian16 (header + 2);
    // Each record is 8 bytes after the header, so 3 records need 28 bytes of table.
    if (count == 0 || 4 + count * 8 > tableSize)
        return false;

    juce::HeapBlock<uint8_t> records (count * 8);
    if (GetFontData (dc, cmapTag, 4, records.get(), count * 8) != count * 8)
        return false;

    for (DWORD i = 0; i < count; ++i)
    {
        const auto* record = records.get() + i * 8;
        // A record holds platform and encoding as 16-bit values, then a 32-bit offset from the
        // table's start.
        const auto offset = bigEndian32 (record + 4);
        if (isUnicodeOrSymbol (bigEndian16 (record), bigEndian16 (record + 2))
              && offset >= 4 + count * 8 && offset < tableSize)
            return true;
    }

    return false;
}

bool GdiCharacterMap::isUsable (const juce::Font& font)
{
    // The context uses only name, bold and italic, so the font's height plays no part.
    const GdiFontContext context (font.getTypefaceName(), font.isBold(), font.isItalic());
    return context.isOpen() && isUsableIn (context.deviceContext());
}
