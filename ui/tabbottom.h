#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The frame under the tabs: black left, right and top edges, with the top
// edge broken for one tab width at `gapX` so the active tab runs into it.
class TabBot : public juce::Component
{
public:
    TabBot();
    ~TabBot() override;

    void paint (juce::Graphics&) override;

    // Width of the break: a tab's width less its two frame pixels.
    static constexpr int gapWidth = 56;

    juColors* colours = nullptr;
    int gapX = 1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabBot)
};
