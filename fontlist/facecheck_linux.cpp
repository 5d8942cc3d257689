/*
 * Checks font faces with a FreeType library of its own, created with the FaceCheck. check opens a
 * face from a file or from memory and hands it to checkOpened, which returns the first verdict
 * that fails. OpenedFace closes each face however the check ends. Without a library, every check
 * is unreadable and faceCount is 0.
 */
#include "fontlist/facecheck.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>

namespace
{
using Verdict = FaceCheck::Verdict;

// Glyphs drawn in a row are at most a few times the height of the face.
constexpr long maxEmsOfExtent = 64;
// Characters sampled: the first ones the face maps, and some that rows draw.
constexpr int firstMappedSampled = 4;
constexpr FT_ULong drawnSampled[] = { 'A', 'a', 'g', '0' };
// The flags JUCE loads glyph outlines with.
constexpr FT_Int32 juceLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM | FT_LOAD_NO_HINTING;

// Closes the face on every return path of the function that opened it.
struct OpenedFace
{
    ~OpenedFace() { if (face != nullptr) FT_Done_Face (face); }
    FT_Face face = nullptr;
};

bool withinExtent (long value, long unitsPerEm)
{
    // With 1000 units per em, a value passes up to 64000 in either direction.
    return std::labs (value) <= maxEmsOfExtent * unitsPerEm;
}

// The character map JUCE will use: Unicode, else the first one.
bool selectCharacterMap (FT_Face face)
{
    if (face->num_charmaps <= 0 || face->charmaps == nullptr || face->charmaps[0] == nullptr)
        return false;

    // The second call runs only when Unicode cannot be selected. The map left active is the one
    // the later glyph sampling walks.
    if (FT_Select_Charmap (face, FT_ENCODING_UNICODE) != 0 && FT_Set_Charmap (face, face->charmaps[0]) != 0)
        return false;

    FT_UInt glyph = 0;
    FT_Get_First_Char (face, &glyph);
    // A first glyph of 0 means the map maps nothing. An index at or past num_glyphs could not be
    // loaded.
    return glyph != 0 && (long) glyph < face->num_glyphs;
}

bool metricsInProportion (FT_Face face)
{
    const long em = face->units_per_EM;
    if (em < 16 || em > 16384)
        return false;

    const long ascender = face->ascender, descender = face->descender;
    const long span = ascender - descender;
    // The span must lie between 1/16 em and 16 ems. With em 2048, ascender 1900 and descender
    // -500, the span is 2400, which passes.
    if (span <= 0 || span * 16 < em || span > 16 * em)
        return false;

    const auto& box = face->bbox;
    return box.xMin <= box.xMax && box.yMin <= box.yMax
        && withinExtent (box.xMin, em) && withinExtent (box.xMax, em)
        && withinExtent (box.yMin, em) && withinExtent (box.yMax, em);
}

// The outline as JUCE walks it: contour ends rising within the points, every
// point within reach.
bool outlineCoherent (const FT_Outline& outline, long em)
{
    if (outline.n_contours < 0 || outline.n_points < 0)
        return false;
    if (outline.n_contours > 0 && (outline.contours == nullptr || outline.points == nullptr || outline.tags == nullptr))
        return false;

    int previousEnd = -1;
    for (int c = 0; c < outline.n_contours; ++c)
    {
        const int end = outline.contours[c];
        // Ends must rise strictly and stay below n_points: ends 3 and 7 pass with 8 points, while
        // 3, 3 or an end of 8 fail.
        if (end <= previousEnd || end >= outline.n_points)
            return false;
        previousEnd = end;
    }

    for (int p = 0; p < outline.n_points; ++p)
        if (! withinExtent (outline.points[p].x, em) || ! withinExtent (outline.points[p].y, em))
            return false;

    // FreeType's own consistency test runs last, after the hand checks above have passed.
    return FT_Outline_Check (const_cast<FT_Outline*> (&outline)) == 0;
}

bool glyphLoadsAsJuceLoadsIt (FT_Face face, FT_UInt glyph)
{
    // Loading without scaling leaves metrics and points in font units, which is why they are
    // measured against units_per_EM.
    if (FT_Load_Glyph (face, glyph, juceLoadFlags) != 0)
        return false;

    const auto* slot = face->glyph;
    if (! withinExtent (slot->metrics.horiAdvance, face->units_per_EM))
        return false;

    // A glyph that is not an outline passes once its advance is in range.
    return slot->format != FT_GLYPH_FORMAT_OUTLINE || outlineCoherent (slot->outline, face->units_per_EM);
}

bool glyphRenders (FT_Face face, FT_UInt glyph)
{
    // Loads again at the pixel size the caller set. A bitmap glyph is already rasterised; any
    // other format is rendered.
    return FT_Load_Glyph (face, glyph, FT_LOAD_DEFAULT) == 0
        && (face->glyph->format == FT_GLYPH_FORMAT_BITMAP || FT_Render_Glyph (face->glyph, FT_RENDER_MODE_NORMAL) == 0);
}

bool sampledGlyphsUsable (FT_Face face)
{
    juce::Array<FT_UInt> glyphs;

    FT_UInt glyph = 0;
    auto code = FT_Get_First_Char (face, &glyph);
    // Takes up to four of the first mapped characters. FT_Get_Next_Char sets glyph to 0 after the
    // last one.
    for (int i = 0; i < firstMappedSampled && glyph != 0; ++i)
    {
        glyphs.addIfNotAlreadyThere (glyph);
        code = FT_Get_Next_Char (face, code, &glyph);
    }

    for (auto c : drawnSampled)
        if (auto g = FT_Get_Char_Index (face, c); g != 0)
            glyphs.addIfNotAlreadyThere (g);

    // An index past num_glyphs is refused before loading. glyphs is never empty here, because
    // selectCharacterMap already found a first mapped glyph, so getLast below has an element.
    for (auto g : glyphs)
        if (g >= (FT_UInt) face->num_glyphs || ! glyphLoadsAsJuceLoadsIt (face, g))
            return false;

    // One glyph rasterised by FreeType at a row's size.
    return FT_Set_Pixel_Sizes (face, 0, 20) == 0 && glyphRenders (face, glyphs.getLast());
}
}

FaceCheck::FaceCheck()
{
    FT_Library created = nullptr;
    if (FT_Init_FreeType (&created) == 0)
        library = created;
}

FaceCheck::~FaceCheck()
{
    if (library != nullptr)
        FT_Done_FreeType (library);
}

int FaceCheck::faceCount (const juce::File& file) const
{
    OpenedFace opened;
    if (library == nullptr || FT_New_Face (library, file.getFullPathName().toRawUTF8(), 0, &opened.face) != 0)
        return 0;

    // Face 0 is opened only to read num_faces, which is clamped to 0..4096.
    return (int) juce::jlimit<FT_Long> (0, 4096, opened.face->num_faces);
}

FaceCheck::Verdict FaceCheck::check (const juce::File& file, int faceIndex) const
{
    OpenedFace opened;
    if (library == nullptr || faceIndex < 0
        || FT_New_Face (library, file.getFullPathName().toRawUTF8(), faceIndex, &opened.face) != 0)
        return Verdict::unreadable;

    return checkOpened (opened.face);
}

FaceCheck::Verdict FaceCheck::check (const void* data, size_t size, int faceIndex) const
{
    OpenedFace opened;
    // A missing library, a negative index, or a null or empty buffer counts as unreadable without
    // calling FreeType.
    if (library == nullptr || faceIndex < 0 || data == nullptr || size == 0 || size > (size_t) 0x7fffffff
        || FT_New_Memory_Face (library, static_cast<const FT_Byte*> (data), (FT_Long) size, faceIndex, &opened.face) != 0)
        return Verdict::unreadable;

    return checkOpened (opened.face);
}

FaceCheck::Verdict FaceCheck::checkOpened (FT_FaceRec_* face) const
{
    // The tests run in a fixed order and the first failure is the verdict. selectCharacterMap must
    // run before sampling, which reads the map it selects.
    if ((face->face_flags & FT_FACE_FLAG_SCALABLE) == 0)
        return Verdict::notScalable;
    if (face->family_name == nullptr || face->family_name[0] == 0)
        return Verdict::unnamed;
    if (! selectCharacterMap (face))
        return Verdict::noCharacterMap;
    if (! metricsInProportion (face))
        return Verdict::badMetrics;
    if (! sampledGlyphsUsable (face))
        return Verdict::badGlyphs;

    return Verdict::usable;
}

const char* FaceCheck::describe (Verdict verdict)
{
    switch (verdict)
    {
        case Verdict::usable:         return "usable";
        case Verdict::unreadable:     return "unreadable";
        case Verdict::notScalable:    return "not scalable";
        case Verdict::unnamed:        return "no family name";
        case Verdict::noCharacterMap: return "no usable character map";
        case Verdict::badMetrics:     return "metrics out of proportion";
        case Verdict::badGlyphs:      return "glyphs fail to load or render";
    }
    // Reached only for a value outside the enumerators.
    return "unknown";
}
