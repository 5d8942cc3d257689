#pragma once

#include <juce_graphics/juce_graphics.h>

// The fixture families without Latin letters (tests/fixtures/make_script_fonts.py),
// in a folder of their own. Their tests run in a program of their own
// (CTest's legible_faces), given the fixture fonts and this folder through
// JUCE_FONT_PATH; a program started without it gets the folder scanned here.
namespace ScriptFonts
{
inline juce::File folder()
{
    return juce::File (GLYPHARY_SOURCE_DIR).getChildFile ("tests/fixtures/scriptfonts");
}

inline void ensureInstalled()
{
    static const bool installed = []
    {
        if (! juce::Font::findAllTypefaceNames().contains ("Ivrit Sans"))
            juce::Typeface::scanFolderForFonts (folder());
        return true;
    }();
    juce::ignoreUnused (installed);
}

// The Unicode letters each family has.
struct Family
{
    const char* name;
    juce::juce_wchar first, last;
};

inline const Family hebrew { "Ivrit Sans", 0x5D0, 0x5EA };
inline const Family greek { "Ellinika", 0x391, 0x3C9 };
// U+E000 is a combining mark, never part of a sample: the icons follow it.
inline const Family icons { "Pictos", 0xE001, 0xE010 };
}
