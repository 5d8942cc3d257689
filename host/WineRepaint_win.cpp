/*
 * Starts the repaint timer only under Wine, detected by finding wine_get_version in ntdll. On each
 * tick, every JUCE peer paints the areas it has waiting.
 */
#include "host/WineRepaint.h"

#include <juce_gui_basics/juce_gui_basics.h>

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

WineRepaintFlush::WineRepaintFlush()
{
    if (runningUnderWine())
        startTimer (intervalMs);
}

WineRepaintFlush::~WineRepaintFlush()
{
    stopTimer();
}

bool WineRepaintFlush::runningUnderWine()
{
    // The static local caches the answer, so the module lookup runs once per process.
    static const bool underWine = []
    {
        const auto ntdll = GetModuleHandleA ("ntdll.dll");
        return ntdll != nullptr && GetProcAddress (ntdll, "wine_get_version") != nullptr;
    }();
    return underWine;
}

void WineRepaintFlush::timerCallback()
{
    // Every peer of this module's JUCE: the panel, its popup menus and dialogs.
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i))
            peer->performAnyPendingRepaintsNow();
}
