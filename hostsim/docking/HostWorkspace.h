#pragma once
// The host window's content: the composition band at the top, the docking
// area with the panels filling the rest.

#include <juce_gui_basics/juce_gui_basics.h>

class HostWorkspace : public juce::Component
{
public:
    HostWorkspace (juce::Component& compositionBand, int bandHeight, juce::Component& dockingArea);

    void resized() override;

private:
    juce::Component& band;
    juce::Component& docking;
    const int bandHeight;
};
