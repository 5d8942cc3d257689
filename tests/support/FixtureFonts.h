#pragma once

#include <juce_graphics/juce_graphics.h>

// The small fonts of tests/fixtures/fonts (see tests/fixtures/make_fonts.py).
// The test run hands their folder to JUCE through JUCE_FONT_PATH; a program
// started without it gets the folder scanned here instead, so that the
// families below exist either way.
namespace FixtureFonts
{
inline juce::File folder()
{
    return juce::File (GLYPHARY_FIXTURE_FONTS);
}

inline void ensureInstalled()
{
    static const bool installed = []
    {
        if (! juce::Font::findAllTypefaceNames().contains ("Big Arial"))
            juce::Typeface::scanFolderForFonts (folder());
        return true;
    }();
    juce::ignoreUnused (installed);
}

// The file copied in by the refresh test; JUCE's scan skips its extension.
inline juce::File lateArrival()
{
    return folder().getChildFile ("LateArrival-Regular.late");
}
}
