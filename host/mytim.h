#pragma once

#include "hostapi/SuiteHandler.h"

#include <juce_events/juce_events.h>

// Polls the host's panel grey level every few seconds and reports a change.
// Leaves the host alone while its render queue is busy.
class MyTim : public juce::Timer,
              public juce::ChangeBroadcaster
{
public:
    // Throws HostError 13 when the application suite is missing.
    explicit MyTim (const SPBasicSuite* basic);
    ~MyTim() override;

    void timerCallback() override;

    int lastGrey = 0;

    // The host's panel grey level: red channel of colour 1000 / 255.
    static int readGreyLevel (const PFAppSuite4& appSuite);

private:
    SuiteHelper<PFAppSuite4> appSuite;
    AEGP_SuiteHandler suites;
};
