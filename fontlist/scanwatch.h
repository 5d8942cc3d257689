#pragma once

#include "fontlist/fontcatalogue.h"

#include <functional>

// Follows a background font scan for the panel: a few times a second it takes
// in what the scan read (unless the host's idle calls did just now), tells the panel when families came (onFamilies) and
// how far the scan is (onProgress, with the text for the bottom row, empty
// once the scan is done). It stops itself when the scan ends.
class ScanWatch : private juce::Timer
{
public:
    ScanWatch();
    ~ScanWatch() override;

    // Starts following when a scan runs; true when one does.
    bool start();

    bool scanning() const noexcept { return ! text.isEmpty(); }
    const juce::String& progressText() const noexcept { return text; }

    std::function<void()> onFamilies;
    std::function<void()> onProgress;

    static constexpr int intervalMs = 100;

private:
    void timerCallback() override;

    int generation = 0;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE (ScanWatch)
};
