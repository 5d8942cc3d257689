#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The favourites tree's look-and-feel: a filled triangle as the open/close
// marker, pointing down when open and right when closed.
class CBFeelT : public juce::LookAndFeel_V3
{
public:
    CBFeelT();
    ~CBFeelT() override;

    // Draws at fixed positions in the item's own space; the area, colour and
    // mouse-over state are not used.
    void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area,
                                   juce::Colour backgroundColour, bool isOpen, bool isMouseOver) override;

    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CBFeelT)
};
