#pragma once

#include "fontlist/fontcatalogue.h"

#include <functional>
#include <vector>

// Follows a background font scan for the panel: a few times a second it takes
// in what the scan read (unless the host's idle calls did just now), tells
// the panel when families came (onFamilies) and how far the scan is
// (onProgress, with the text for the bottom row, empty once the scan is
// done). While the panel says families still wait to be merged, it steps
// more often. It stops itself once the scan has ended and nothing waits.
//
// Within the host, the idle calls step the watches, after the plug-in's
// messages (and so its painting) in the same call, and only when enough of
// the call's time is left: a step's merge is then painted in a later call,
// never in its own. The watches' timers stand in when no idle call came for
// a while (tests, the bench, a host that stopped calling).
class ScanWatch : private juce::Timer
{
public:
    ScanWatch();
    ~ScanWatch() override;

    // Starts following when a scan runs; true when one does.
    bool start();

    bool scanning() const noexcept { return ! text.isEmpty(); }
    const juce::String& progressText() const noexcept { return text; }

    // For every idle call of the host, with the time the call has left:
    // steps each watch that is due when that is at least stepMs, or when the
    // watch has not stepped for starvedMs.
    static void idle (double msLeft);

    // Merges some of the families that came; true while more wait.
    std::function<bool()> onFamilies;
    std::function<void()> onProgress;

    static constexpr int intervalMs = 100, catchUpIntervalMs = 30;
    // What a step may take: the merge's budget and the progress text's layout.
    static constexpr double stepMs = 5.0, starvedMs = 3 * intervalMs;

private:
    void timerCallback() override;
    void step();
    bool due (double now) const noexcept;
    void follow (bool shouldFollow);

    int generation = 0;
    bool behind = false;   // the panel has families still to merge
    double lastStep = 0;
    juce::String text;
    bool followingNow = false;
    static inline std::vector<ScanWatch*> followers;
    static inline double lastIdle = -1.0e9;   // when the host's idle calls last stepped the watches

    JUCE_DECLARE_NON_COPYABLE (ScanWatch)
};
