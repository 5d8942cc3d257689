/*
 * Counts nesting so only the outermost trap swaps Xlib's process-wide error handler. It installs
 * onError, which swallows and counts errors from JUCE's display or a registered connection and
 * forwards the rest to the saved handler. On leaving, it syncs each of the module's connections
 * that has replies outstanding, so their errors arrive while onError is still installed, then
 * restores the saved handler.
 */
#include "host/XErrorTrap.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <vector>

namespace
{
int g_depth = 0;
int g_kept = 0;
XErrorHandler g_hostHandler = nullptr;
::Display* g_juceDisplay = nullptr;
std::vector<::Display*> g_connections;

::Display* juceDisplay()
{
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        return windowSystem->getDisplay();
    return nullptr;
}

bool isOurs (::Display* display)
{
    return display != nullptr
        && (display == g_juceDisplay || display == juceDisplay()
            || std::find (g_connections.begin(), g_connections.end(), display) != g_connections.end());
}

// Waits for the replies to what was sent, when something is outstanding.
void settle (::Display* display)
{
    // XNextRequest minus one is the last request sent, so XSync runs only when the server has not
    // yet processed it. For example, with next 11 and last processed 8, requests 9 and 10 are
    // pending, so it syncs.
    if (XNextRequest (display) - 1 > LastKnownRequestProcessed (display))
        XSync (display, False);
}

int onError (::Display* display, XErrorEvent* event)
{
    if (isOurs (display))
    {
        ++g_kept;
        return 0;
    }
    return g_hostHandler != nullptr ? g_hostHandler (display, event) : 0;
}
}

XErrorTrap::XErrorTrap()
{
    if (g_depth++ > 0)
        return;

    g_juceDisplay = juceDisplay();
    // Xlib hands back its default handler when no other was set.
    g_hostHandler = XSetErrorHandler (onError);
}

XErrorTrap::~XErrorTrap()
{
    if (--g_depth > 0)
        return;

    // Replies to everything sent so far, errors included, arrive here.
    if (auto* display = juceDisplay())
        settle (display);
    for (auto* display : g_connections)
        settle (display);

    XSetErrorHandler (g_hostHandler);
    g_hostHandler = nullptr;
    g_juceDisplay = nullptr;
}

void XErrorTrap::addConnection (void* display)
{
    g_connections.push_back (static_cast<::Display*> (display));
}

void XErrorTrap::removeConnection (void* display)
{
    g_connections.erase (std::remove (g_connections.begin(), g_connections.end(), static_cast<::Display*> (display)),
                         g_connections.end());
}

int XErrorTrap::errorsKept() noexcept
{
    return g_kept;
}
