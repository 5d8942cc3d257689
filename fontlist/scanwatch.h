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
    // Whether any panel follows a scan now: the host's idle calls then take
    // less, as the panel merges and paints in the same call.
    static bool anyFollowing() noexcept { return following > 0; }
    const juce::String& progressText() const noexcept { return text; }

    std::function<void()> onFamilies;
    std::function<void()> onProgress;

    static constexpr int intervalMs = 100;

private:
    void timerCallback() override;

    void follow (bool shouldFollow);

    int generation = 0;
    juce::String text;
    bool followingNow = false;
    static inline int following = 0;

    JUCE_DECLARE_NON_COPYABLE (ScanWatch)
};
