#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// An icon followed by a number and a unit word. Dragging sideways changes
// the number by one per pixel within its range; a right-press on the number
// returns it to its default when that default is 0 or 100. The control sizes
// itself to its text whenever it paints.
class SlBtn : public juce::Component,
              public juce::ChangeBroadcaster
{
public:
    SlBtn();
    ~SlBtn() override;

    // Loads the icon by name ("tTicon", "tTicon18", "kericon", "shicon",
    // "swicon"; another name keeps the current icon), stores the unit, and
    // sets the value (which is also the default) and the range.
    void setImageWord (const juce::String& imageName, const juce::String& unitWord,
                       int initialValue, int minimum, int maximum);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // Presses at or right of this x are on the number rather than the icon.
    static constexpr int textLeft = 23;

    int value = 0;
    juColors* colours = nullptr;
    juce::Font font;
    int minValue = 0, maxValue = 0, defaultValue = 0;
    int valueWidth = 0, unitWidth = 0;
    bool dragging = false;
    int lastDelta = 0;
    juce::String unit;
    juce::Image icon;

private:
    static juce::Image loadIcon (const juce::String& name);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SlBtn)
};
