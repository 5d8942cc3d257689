#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A plain look-and-feel whose text editors draw no outline at all.
class NOout : public juce::LookAndFeel_V3
{
public:
    NOout();
    ~NOout() override;

    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NOout)
};
