#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "ui/cbfeel.h"

class juColors;

// A fixed-size (172 x 18) combo box drawn in the panel's button face. It
// keeps the face pressed while its popup is showing and ignores an attached
// juce::Value.
class ComBox : public juce::ComboBox
{
public:
    ComBox();
    ~ComBox() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void valueChanged (juce::Value&) override;

    static constexpr int boxWidth = 172;
    static constexpr int boxHeight = 18;

    CBFeel feel;
    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComBox)
};
