#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// A push button with a text, drawn in the panel's bevelled face. It sends a
// change message when the mouse is released, wherever the pointer is then.
class AeButton : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    explicit AeButton (const juce::String& buttonText);
    ~AeButton() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // The button face without its text: frame, gradient and bevel, pressed
    // or under the mouse. The combo boxes draw the same face.
    static void paintFace (juce::Graphics&, const juColors&, int width, int height, bool pressed, bool hovered);

    juce::String text;
    bool over = false;
    bool down = false;
    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AeButton)
};
