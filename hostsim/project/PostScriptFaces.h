#pragma once

#include <juce_graphics/juce_graphics.h>

// The host's text documents name a styled face by its PostScript name. This
// resolves such names to the installed face (family and style) the project
// draws with; a name that is no PostScript name of an installed face is
// taken as a family name, as before.
namespace PostScriptFaces
{
struct Face
{
    juce::String family, style;
};

// The installed face whose PostScript name is exactly this; empty family when
// none is (always on systems without a FreeType font list).
Face find (const juce::String& postScriptName);

// The font a text document's font name draws with, at this height.
juce::Font fontFor (const juce::String& fontName, float height);
}
