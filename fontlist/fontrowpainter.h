#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// Draws one row of the font list: the sample text (or the family's own name)
// in the family's face, the part of the name matching the search text on a
// highlight, and, after a sample text, the family's name as a small caption.
// A family whose face cannot draw that text shows its name in the panel's
// typeface and a sample the face can draw instead (see StandInRow).
class FontRowPainter
{
public:
    struct Row
    {
        juce::String family;      // the typeface name the row draws with
        juce::String sampleText;  // empty: the row shows the family's name
        juce::String filterText;  // the search text, highlighted in the name
        int sampleSize = 20;      // pixel height of the row's font
        bool selected = false;
        bool hovered = false;
        bool missing = false;     // the family is no longer installed
    };

    // Follows the name of a family that is no longer installed, which is drawn
    // in the panel's typeface.
    static constexpr const char* missingSuffix = " (missing)";

    static void paint (juce::Graphics&, const Row&, int width, int height, const juColors&);

    // The row's font: a default font named after the family, sampleSize high.
    static juce::Font rowFont (const juce::String& family, int sampleSize);

private:
    // The row of a family whose face cannot draw the row's text.
    static void paintStandIn (juce::Graphics&, const Row&, const juce::Font& face, int width, int height,
                              const juColors&);
    static void paintMissing (juce::Graphics&, const Row&, int width, int height, const juColors&);
    static void paintName (juce::Graphics&, const Row&, const juce::String& name, const juce::Font&, float top,
                           float ascent, int width, juce::Colour textColour, const juColors&);
    static void paintCaption (juce::Graphics&, const Row&, const juce::Font&, int width, int height,
                              const juColors&);
};
