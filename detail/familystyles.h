#pragma once

#include <juce_graphics/juce_graphics.h>

// The styles of an installed family, for the detail panel's style list.
// Elsewhere JUCE's own list. On Windows JUCE's GDI typefaces answer every
// family with "Regular", "Italic", "Bold" and "Bold Italic", whatever faces
// it has: there the faces GDI lists for the family are read instead, by
// weight (lightest first), upright before italic. A name GDI does not know
// gives the styles of the family it substitutes.
class FamilyStyles
{
public:
    static juce::StringArray of (const juce::String& family);
};
