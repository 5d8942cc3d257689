#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// A one-pixel black line along the top edge.
class BlackList : public juce::Component
{
public:
    BlackList();
    ~BlackList() override;

    void paint (juce::Graphics&) override;

    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlackList)
};
