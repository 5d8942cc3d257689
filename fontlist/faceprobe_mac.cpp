// macOS: Core Text answers for the face of the font's family and style.
#include "fontlist/faceprobe.h"

#include <CoreText/CoreText.h>

namespace
{
// Owns one Core Foundation reference and releases it once when destroyed. Copying is deleted, so
// no reference is released twice.
template <typename Ref>
struct Owned
{
    explicit Owned (Ref r = nullptr) : ref (r) {}
    ~Owned() { if (ref != nullptr) CFRelease (ref); }
    Owned (const Owned&) = delete;
    Owned& operator= (const Owned&) = delete;
    Ref ref;
};

class CoreTextProbe : public FaceProbe
{
public:
    // Takes over the font reference; the probe releases it.
    explicit CoreTextProbe (CTFontRef fontToRead) : font (fontToRead) {}

    bool maps (juce::juce_wchar character) override
    {
        return glyphOf (character) != 0;
    }

    bool inks (juce::juce_wchar character) override
    {
        const auto glyph = glyphOf (character);
        if (glyph == 0)
            return false;

        Owned<CGPathRef> path (CTFontCreatePathForGlyph (font.ref, glyph, nullptr));
        CGSize advance {};
        CTFontGetAdvancesForGlyphs (font.ref, kCTFontOrientationHorizontal, &glyph, &advance, 1);
        // The advance is measured at the font's 100-point size, but only its sign matters.
        return path.ref != nullptr && ! CGPathIsEmpty (path.ref) && advance.width > 0;
    }

    std::vector<Range> mappedRanges() override
    {
        std::vector<Range> ranges;
        Owned<CFCharacterSetRef> set (CTFontCopyCharacterSet (font.ref));
        if (set.ref == nullptr)
            return ranges;

        // The bitmap form: the basic plane's 8192 bytes, then for each other
        // plane with members its number and 8192 bytes.
        Owned<CFDataRef> bitmap (CFCharacterSetCreateBitmapRepresentation (kCFAllocatorDefault, set.ref));
        if (bitmap.ref == nullptr)
            return ranges;

        const auto* bytes = CFDataGetBytePtr (bitmap.ref);
        const auto length = (size_t) CFDataGetLength (bitmap.ref);
        constexpr size_t planeBytes = 8192;

        // Bit i of a plane is bit i & 7 of byte i >> 3, so code 65 is bit 1 of byte 8. Runs carry
        // across calls, so planes that meet join into one range.
        auto addPlane = [&] (const UInt8* bits, juce::juce_wchar base)
        {
            for (juce::juce_wchar i = 0; i < 0x10000; ++i)
                if ((bits[i >> 3] & (1u << (i & 7))) != 0)
                {
                    const auto c = base + i;
                    if (! ranges.empty() && ranges.back().second + 1 == c)
                        ranges.back().second = c;
                    else
                        ranges.emplace_back (c, c);
                }
        };

        // A bitmap shorter than one plane yields no ranges.
        if (length >= planeBytes)
            addPlane (bytes, 0);

        // Each further plane needs its number byte and all 8192 bytes; a short tail is ignored.
        // Plane 1 gives base 0x10000.
        for (size_t offset = planeBytes; offset + 1 + planeBytes <= length; offset += 1 + planeBytes)
            addPlane (bytes + offset + 1, (juce::juce_wchar) bytes[offset] << 16);

        return ranges;
    }

private:
    CGGlyph glyphOf (juce::juce_wchar character)
    {
        UniChar units[2];
        CFIndex count = 1;

        // A character beyond the basic plane goes in as a surrogate pair: U+1F600 gives 0xD83D,
        // then 0xDE00.
        if (character > 0xffff)
        {
            const auto c = character - 0x10000;
            units[0] = (UniChar) (0xd800 + (c >> 10));
            units[1] = (UniChar) (0xdc00 + (c & 0x3ff));
            count = 2;
        }
        else
        {
            units[0] = (UniChar) character;
        }

        CGGlyph glyphs[2] = {};
        // When the call fails, as for a character the font does not map, the answer is glyph 0.
        return CTFontGetGlyphsForCharacters (font.ref, units, glyphs, count) ? glyphs[0] : 0;
    }

    Owned<CTFontRef> font;
};

CFStringRef cfString (const juce::String& s)
{
    return CFStringCreateWithCString (kCFAllocatorDefault, s.toRawUTF8(), kCFStringEncodingUTF8);
}
}

std::unique_ptr<FaceProbe> FaceProbe::of (const juce::Font& font)
{
    auto typeface = font.getTypefacePtr();
    // Uses the typeface's name when there is one, else the name the font asks for.
    const auto family = typeface != nullptr ? typeface->getName() : font.getTypefaceName();

    if (family.isEmpty())
        return {};

    Owned<CFStringRef> familyName (cfString (family));
    Owned<CFStringRef> styleName (cfString (font.getTypefaceStyle()));
    const void* keys[] = { kCTFontFamilyNameAttribute, kCTFontStyleNameAttribute };
    const void* values[] = { familyName.ref, styleName.ref };
    Owned<CFDictionaryRef> attributes (CFDictionaryCreate (kCFAllocatorDefault, keys, values, 2,
                                                           &kCFTypeDictionaryKeyCallBacks,
                                                           &kCFTypeDictionaryValueCallBacks));
    Owned<CTFontDescriptorRef> descriptor (CTFontDescriptorCreateWithAttributes (attributes.ref));
    // Created unowned: until it is handed to the probe, the early return below has to release it.
    auto* ctFont = CTFontCreateWithFontDescriptor (descriptor.ref, 100.0, nullptr);

    if (ctFont == nullptr)
        return {};

    // Core Text falls back to another family for a name it does not know.
    Owned<CFStringRef> chosen (CTFontCopyFamilyName (ctFont));
    // Compared without regard to case with the name asked for; a different family means Core Text
    // fell back, not that this face was found.
    if (chosen.ref == nullptr || CFStringCompare (chosen.ref, familyName.ref, kCFCompareCaseInsensitive) != kCFCompareEqualTo)
    {
        CFRelease (ctFont);
        return {};
    }

    return std::make_unique<CoreTextProbe> (ctFont);
}
