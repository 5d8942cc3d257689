#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// A font's caption: two spaces and the family name in a small italic face,
// in a grey that follows the theme and the row's selection. Never shown as a
// component; its owner asks it to paint into the owner's own row.
class BoxItemZ : public juce::Component
{
public:
    BoxItemZ (juce::Font captionFont, int width, int height);
    ~BoxItemZ() override;

    // Draws the caption starting at x within a row whose height is
    // scaledHeight / 0.7 (scaledHeight being 0.7 × the row height, truncated).
    void paint (juce::Graphics& g, int x, int scaledHeight);
    using juce::Component::paint;

    // The caption face for a row of height r: italic, 0.4 × r high.
    static juce::Font captionFont (double rowHeight);

    // The caption grey for the current theme and selection.
    static juce::Colour captionColour (const juColors& colours, bool isSelected);

    juColors* colours = nullptr;
    juce::Font font;
    juce::String label;
    int boxWidth = 0;
    int boxHeight = 0;
    bool selected = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BoxItemZ)
};
