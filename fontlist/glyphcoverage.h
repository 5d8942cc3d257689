#pragma once

#include <juce_graphics/juce_graphics.h>

class FaceProbe;

// What each family's face can draw, decided once per face and text and kept,
// so that rows painted again ask no font file anything: whether the face has
// glyphs for a text (the family's name, the sample text), and a short sample
// of characters it does draw, which stands in for texts it cannot draw.
// Asked from the message thread only, like painting.
class GlyphCoverage
{
public:
    // The share, 0 to 1, of the text's distinct characters (line breaks and
    // tabs aside) that the font's face has glyphs of its own for. An empty
    // text, or no face at all, gives 1 and 0 respectively.
    static float share (const juce::Font& font, const juce::String& text);

    // Whether the face draws every character of the text: share 1.
    static bool drawsAll (const juce::Font& font, const juce::String& text);

    // Whether the font has a face and that face lacks a character of the
    // text: what makes a row show a stand-in. A name no installed family
    // has is not judged (nothing the face lacks can be told).
    static bool missesSome (const juce::Font& font, const juce::String& text);

    // Up to `length` characters the face draws with ink: letters of the
    // script it has most letters of, else its first glyphs in the block of
    // 128 code points beyond Latin where it has most (other scripts, symbol
    // and icon fonts), else its first glyphs. Empty when it draws nothing.
    static juce::String sampleOf (const juce::Font& font, int length);

    // Forgets every answer: the files behind the families may have changed.
    static void forget();

    // The choice sampleOf makes, for a face opened by the caller.
    static juce::String sampleFrom (FaceProbe& probe, int length);
    static float shareFrom (FaceProbe& probe, const juce::String& text);
};
