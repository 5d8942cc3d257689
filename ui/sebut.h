#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The icon button that shows and hides the search box. Each press flips its
// latched `active` state and sends a change message; a disabled button is
// drawn faded and ignores presses.
class SeaBtn : public juce::Component,
               public juce::ChangeBroadcaster
{
public:
    SeaBtn();
    ~SeaBtn() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    bool enabled = true;
    juce::Image icon, activeIcon;
    juColors* colours = nullptr;
    bool over = false;
    bool active = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeaBtn)
};
