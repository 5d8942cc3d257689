#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// A small drawn cross that closes or clears something. It sends a change
// message on every mouse release and lights up in the accent colour under
// the mouse while enabled.
class XBtn : public juce::Component,
             public juce::ChangeBroadcaster
{
public:
    XBtn();
    ~XBtn() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    bool enabled = true;
    juColors* colours = nullptr;
    bool over = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XBtn)
};
