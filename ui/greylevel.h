#pragma once

#include <juce_graphics/juce_graphics.h>

// The opaque grey (v, v, v) of a computed level, using its low 8 bits like
// every colour made from the theme entries.
inline juce::Colour greyLevel (int v)
{
    const auto c = (juce::uint8) (v & 0xff);
    return juce::Colour (c, c, c);
}
