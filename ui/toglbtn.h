#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// An icon toggle (bold, italic). Each press flips `on` and sends a change
// message; while on, the solid area of the icon's mask lights up in the
// accent colour.
class TglBtn : public juce::Component,
               public juce::ChangeBroadcaster
{
public:
    TglBtn();
    ~TglBtn() override;

    // "boldicon" or "itaicon": loads the icon and its mask. Any other name
    // loads nothing and leaves an empty lit area.
    void setImage (const juce::String& name);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    bool on = false;
    juColors* colours = nullptr;
    bool over = false;
    juce::RectangleList<int> hitShape;
    juce::Path maskPath;
    juce::Image icon;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TglBtn)
};
