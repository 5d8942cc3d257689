#pragma once

#include <juce_core/juce_core.h>

// The integer at the start of a text, read as C's atoi reads it (leading
// white space, an optional sign, then digits; no digits give 0), but without
// its undefined behaviour: a number beyond the int range gives the nearest
// end of that range.
struct TextNumber
{
    static int leading (const juce::String& text);
};
