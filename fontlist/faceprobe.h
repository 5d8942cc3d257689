#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <utility>
#include <vector>

// One face, opened the way the platform draws it, answering which characters
// it has glyphs for. On Linux it reads the FreeType face JUCE itself draws
// the font with (no file is opened again); on Windows it asks GDI, on macOS
// Core Text.
class FaceProbe
{
public:
    using Range = std::pair<juce::juce_wchar, juce::juce_wchar>; // first and last, inclusive

    virtual ~FaceProbe() = default;

    // The probe of the face a font is drawn with, or nothing when there is no
    // such face (a name no installed family has).
    static std::unique_ptr<FaceProbe> of (const juce::Font& font);

    // Whether the face maps the character to a glyph of its own (not the
    // "missing glyph" box).
    virtual bool maps (juce::juce_wchar character) = 0;

    // Whether the character's glyph stands on its own in a sample: it has an
    // outline the renderer draws (spaces and empty glyphs do not) and moves
    // the pen on (combining marks, drawn over the glyph before, do not).
    virtual bool inks (juce::juce_wchar character) = 0;

    // The characters the face maps, as ascending runs of consecutive code points.
    virtual std::vector<Range> mappedRanges() = 0;
};
