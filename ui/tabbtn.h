#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// A text tab. A press only sends a change message; the owner decides which
// tab is `active`. The active face runs past the bottom edge so that the tab
// joins the area below it.
class TabBtn : public juce::Component,
               public juce::ChangeBroadcaster
{
public:
    TabBtn();
    ~TabBtn() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    static constexpr int tabWidth = 58;
    static constexpr int tabHeight = 18;

    bool active = true;
    juce::String text;
    juColors* colours = nullptr;
    bool over = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabBtn)
};
