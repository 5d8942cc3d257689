// Windows: GDI answers for the face the font names, with the same name and
// weight and slant as JUCE asks for.
#include "fontlist/faceprobe.h"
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
class GdiProbe : public FaceProbe
{
public:
    explicit GdiProbe (std::unique_ptr<GdiFontContext> contextToUse)
        : context (std::move (contextToUse)), dc (static_cast<HDC> (context->deviceContext()))
    {
    }

    bool maps (juce::juce_wchar character) override
    {
        return indexOf (character) != 0xffff;
    }

    bool inks (juce::juce_wchar character) override
    {
        const auto index = indexOf (character);
        if (index == 0xffff)
            return false;

        GLYPHMETRICS metrics {};
        const MAT2 identity { { 0, 1 }, { 0, 0 }, { 0, 0 }, { 0, 1 } };
        const auto size = GetGlyphOutlineW (dc, index, GGO_GLYPH_INDEX | GGO_NATIVE, &metrics, 0, nullptr, &identity);
        return size != GDI_ERROR && size > 0 && metrics.gmCellIncX > 0;
    }

    std::vector<Range> mappedRanges() override
    {
        std::vector<Range> ranges;
        const auto size = GetFontUnicodeRanges (dc, nullptr);
        if (size == 0)
            return ranges;

        juce::HeapBlock<char> block (size, true);
        auto* glyphSet = reinterpret_cast<GLYPHSET*> (block.get());
        if (GetFontUnicodeRanges (dc, glyphSet) == 0)
            return ranges;

        for (DWORD i = 0; i < glyphSet->cRanges; ++i)
        {
            const auto& range = glyphSet->ranges[i];
            if (range.cGlyphs > 0)
                ranges.emplace_back ((juce::juce_wchar) range.wcLow, (juce::juce_wchar) (range.wcLow + range.cGlyphs - 1));
        }

        return ranges;
    }

private:
    // GDI's glyph indices are for UTF-16 units: characters beyond the basic
    // plane count as missing.
    WORD indexOf (juce::juce_wchar character)
    {
        if (character > 0xffff)
            return 0xffff;

        const auto unit = (WCHAR) character;
        WORD index = 0xffff;
        if (GetGlyphIndicesW (dc, &unit, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
            return 0xffff;
        return index;
    }

    std::unique_ptr<GdiFontContext> context;
    HDC dc;
};
}

std::unique_ptr<FaceProbe> FaceProbe::of (const juce::Font& font)
{
    auto typeface = font.getTypefacePtr();
    const auto name = typeface != nullptr ? typeface->getName() : font.getTypefaceName();

    if (name.isEmpty())
        return {};

    auto context = std::make_unique<GdiFontContext> (name, font.isBold(), font.isItalic());
    if (! context->isOpen())
        return {};

    // GDI substitutes another face for a name it does not know: that is no
    // face of the family.
    if (! name.equalsIgnoreCase (context->selectedFaceName()))
        return {};

    // Without a character map GDI has no glyph to answer about (and Wine's
    // faults on the question).
    if (! GdiCharacterMap::isUsableIn (context->deviceContext()))
        return {};

    return std::make_unique<GdiProbe> (std::move (context));
}
