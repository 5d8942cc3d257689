#pragma once

#include "hostapi/SuiteHandler.h"

#include <juce_graphics/juce_graphics.h>

// Applying a font: the ExtendScript program that sets the font of the
// selected text layers of the active composition, handed to the host.
namespace ApplyScript
{
// The program with "%font" replaced by the name as a string literal's
// contents: backslashes, quotes, line breaks and other control characters are
// escaped, so every name lands in the script as exactly that name.
juce::String build (const juce::String& fontName);

// The name inserted for a font: its PostScript name on macOS, its typeface
// name elsewhere.
juce::String hostFontName (const juce::Font& font);

// Whether the font names a family that can be applied: one installed now.
// A default juce::Font (nothing chosen yet, or the choice was cleared) names
// only a placeholder, and a favourite may name a family removed since.
bool namesInstalledFamily (const juce::Font& font);

// Runs the program for the font through the host's script runner. Returns
// false and sends nothing when the font names no installed family, when the
// name for the host is empty, or when the utility suite is missing.
bool apply (AEGP_SuiteHandler& suites, const juce::Font& font);

// Runs the program for one face: the family's installed face with this
// style, named by its PostScript name (what the host's text documents hold
// for a styled face). Returns false and sends nothing when the face is not
// installed, its PostScript name is empty or unusable, or the utility suite
// is missing.
bool applyFace (AEGP_SuiteHandler& suites, const juce::String& family, const juce::String& style);

// Asks the host to rebuild its font list; false when the utility suite is missing.
bool refreshHostFontList (AEGP_SuiteHandler& suites);
}
