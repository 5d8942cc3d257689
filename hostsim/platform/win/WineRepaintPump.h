#pragma once
// Under Wine the vertical-blank wait JUCE uses to paint invalidated areas
// does not wait, and JUCE stops painting after the first frame: while this
// exists and the host runs under Wine, a short timer paints what the host's
// windows have waiting. On Windows itself it does nothing.

#include <juce_events/juce_events.h>

class WineRepaintPump : private juce::Timer
{
public:
    WineRepaintPump();
    ~WineRepaintPump() override;

    static bool runningUnderWine();

private:
    void timerCallback() override;
};
