/*
 * Answers FaceProbe's questions from the FreeType face held inside JUCE's FreeTypeTypeface,
 * reached through its private faceWrapper member. of returns nothing for a typeface that is not a
 * FreeTypeTypeface or that has no face. The probe keeps the typeface pointer, so the face stays
 * open while it is queried.
 */
#include "fontlist/faceprobe.h"

#include "fontlist/jucefreetype_linux.h"

// The FreeType face a JUCE typeface draws with (at namespace scope, like the
// template that gives access to it).
struct FreeTypeFaceWrapperTag
{
    using type = juce::FTFaceWrapper::Ptr juce::FreeTypeTypeface::*;
    friend type get (FreeTypeFaceWrapperTag);
};

// Explicit instantiation may name a private member, and this instantiation with the tag is what
// makes get(FreeTypeFaceWrapperTag) yield the pointer to faceWrapper.
template struct JucePrivate<FreeTypeFaceWrapperTag, &juce::FreeTypeTypeface::faceWrapper>;

namespace
{
// JUCE's own glyph loading flags: a glyph "inks" exactly when JUCE would get
// an outline for it.
constexpr FT_Int32 juceLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM | FT_LOAD_NO_HINTING;

class FreeTypeProbe : public FaceProbe
{
public:
    FreeTypeProbe (juce::Typeface::Ptr typefaceToKeep, FT_Face faceToRead)
        : typeface (std::move (typefaceToKeep)), face (faceToRead)
    {
    }

    bool maps (juce::juce_wchar character) override
    {
        return FT_Get_Char_Index (face, (FT_ULong) character) != 0;
    }

    bool inks (juce::juce_wchar character) override
    {
        const auto index = FT_Get_Char_Index (face, (FT_ULong) character);
        // The glyph is loaded unscaled with JUCE's flags. It counts only as an outline with at
        // least one contour and a positive advance, so spaces and zero-advance marks do not.
        return index != 0
            && FT_Load_Glyph (face, index, juceLoadFlags) == 0
            && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE
            && face->glyph->outline.n_contours > 0
            && face->glyph->metrics.horiAdvance > 0;
    }

    std::vector<Range> mappedRanges() override
    {
        std::vector<Range> ranges;
        FT_UInt index = 0;

        // Characters come in ascending order and each one extends the last run when it follows on
        // directly: codes 65, 66, 67 and 70 give {65, 67} and {70, 70}.
        for (auto code = FT_Get_First_Char (face, &index); index != 0; code = FT_Get_Next_Char (face, code, &index))
        {
            const auto character = (juce::juce_wchar) code;

            if (! ranges.empty() && ranges.back().second + 1 == character)
                ranges.back().second = character;
            else
                ranges.emplace_back (character, character);
        }

        return ranges;
    }

private:
    juce::Typeface::Ptr typeface; // keeps the face open while it is read
    FT_Face face;
};
}

std::unique_ptr<FaceProbe> FaceProbe::of (const juce::Font& font)
{
    auto typeface = font.getTypefacePtr();
    auto* freeType = dynamic_cast<juce::FreeTypeTypeface*> (typeface.get());

    if (freeType == nullptr)
        return {};

    const auto& wrapper = freeType->*get (FreeTypeFaceWrapperTag{});

    if (wrapper == nullptr || wrapper->face == nullptr)
        return {};

    return std::make_unique<FreeTypeProbe> (typeface, wrapper->face);
}
