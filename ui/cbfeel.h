#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The combo box's look-and-feel: the bevelled button face with a groove and
// a down arrow at the right, and the selected text in a small face. Its
// owning ComBox sets `over` and `menuShown`.
class CBFeel : public juce::LookAndFeel_V3
{
public:
    CBFeel();
    ~CBFeel() override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH,
                       juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;

    bool over = false;
    bool menuShown = false;
    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CBFeel)
};
