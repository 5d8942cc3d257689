/*
 * Under Wine only, a 30 ms timer makes every JUCE peer paint its pending repaints at once. Wine is
 * detected by ntdll exporting wine_get_version; on Windows no timer starts.
 */
#include "hostsim/platform/win/WineRepaintPump.h"
#include "hostsim/platform/win/Win32.h"

#include <juce_gui_basics/juce_gui_basics.h>

WineRepaintPump::WineRepaintPump()
{
    if (runningUnderWine())
        startTimer (30);
}

WineRepaintPump::~WineRepaintPump()
{
    stopTimer();
}

bool WineRepaintPump::runningUnderWine()
{
    const auto ntdll = GetModuleHandleA ("ntdll.dll");
    return ntdll != nullptr && GetProcAddress (ntdll, "wine_get_version") != nullptr;
}

void WineRepaintPump::timerCallback()
{
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i))
            peer->performAnyPendingRepaintsNow();
}
