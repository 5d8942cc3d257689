#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// A two-pixel separator: a black line over a line in the outline grey.
class HorSep : public juce::Component
{
public:
    HorSep();
    ~HorSep() override;

    void paint (juce::Graphics&) override;

    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorSep)
};
