#pragma once

#include <juce_graphics/juce_graphics.h>

// The row of a family whose face cannot draw the row's text (its name, or
// the sample text): the family's name in the panel's own typeface, then a
// short sample of characters the face does draw (letters of its script, or
// its first glyphs), in the face, on the name's baseline.
class StandInRow
{
public:
    // Characters in a row's sample.
    static constexpr int sampleLength = 8;

    // The name's font: the panel's typeface at the row's sample size.
    static juce::Font nameFont (int sampleSize);

    // Draws the sample after a name drawn at x with nameFont, whose
    // baseline is at baseline.
    static void paintSample (juce::Graphics&, const juce::Font& face, const juce::Font& nameFont,
                             const juce::String& name, float x, float baseline);
};
