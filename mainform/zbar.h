#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The draggable bar between the font list and the detail panel. A drag is
// reported by change message; the main form decides what to lay out.
class zBar : public juce::StretchableLayoutResizerBar,
             public juce::ChangeBroadcaster
{
public:
    zBar (juce::StretchableLayoutManager* layout, int itemIndex, bool isVertical);

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void hasBeenMoved() override;

    bool mouseOver = false;

private:
    juColors* colours;
};
