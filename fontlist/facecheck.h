#pragma once

#include <juce_core/juce_core.h>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Decides whether one face of a font file is safe to hand to JUCE's FreeType
// wrapper, which trusts every file it scans: it takes the first character map
// when a face has no Unicode one (a null pointer when the face has none at
// all), divides by ascender minus descender, and draws every glyph FreeType
// loads at the size its outline says. A face passes when FreeType opens it on
// its own, it is scalable and named, it maps characters to glyphs, its
// metrics are in proportion, and a few of its glyphs load the way JUCE loads
// them, with coherent outlines, and render.
class FaceCheck
{
public:
    enum class Verdict
    {
        usable,
        unreadable,       // FreeType cannot open it
        notScalable,      // bitmap only: JUCE does not list it
        unnamed,          // no family name
        noCharacterMap,   // no character map, or one that maps nothing
        badMetrics,       // units per em, ascender/descender or bounding box out of proportion
        badGlyphs         // a sampled glyph fails to load or render, or its outline is incoherent
    };

    FaceCheck();
    ~FaceCheck();

    // The number of faces in a font file (a collection holds several); 0 when
    // FreeType cannot open it.
    int faceCount (const juce::File& file) const;

    Verdict check (const juce::File& file, int faceIndex) const;
    Verdict check (const void* data, size_t size, int faceIndex) const;

    static const char* describe (Verdict verdict);

private:
    Verdict checkOpened (FT_FaceRec_* face) const;

    FT_LibraryRec_* library = nullptr;

    JUCE_DECLARE_NON_COPYABLE (FaceCheck)
};
