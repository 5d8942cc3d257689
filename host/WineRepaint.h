#pragma once

#include <juce_events/juce_events.h>

// Under Wine the display's vertical-blank wait that JUCE uses to paint
// invalidated areas returns at once without waiting, and JUCE stops painting
// after the first frame. While an object of this class exists and the module
// runs under Wine, a short timer paints every window of this module that has
// areas waiting. On Windows itself it does nothing.
class WineRepaintFlush : private juce::Timer
{
public:
    WineRepaintFlush();
    ~WineRepaintFlush() override;

    // True when the process runs under Wine (its ntdll exports wine_get_version).
    static bool runningUnderWine();

    static constexpr int intervalMs = 50;

private:
    void timerCallback() override;
};
