/*
 * Owns one child X window on the host's connection, created with the given bounds, background and
 * visibility and destroyed along with the object. setBounds and setVisible flush each change, so
 * it is sent to the server right away.
 */
#include "hostsim/platform/NativeContainer.h"
#include "hostsim/platform/XDisplay.h"

#include <X11/Xlib.h>

NativeContainer::NativeContainer (XDisplay& d, XID parent, juce::Rectangle<int> area, bool shouldBeVisible,
                                  juce::Colour background)
    : display (d), bounds (area)
{
    auto* x = display.get();
    // Width and height are clamped to at least 1, because X rejects zero sizes; an empty rectangle
    // still makes a 1×1 window.
    window = XCreateSimpleWindow (x, parent, area.getX(), area.getY(), (unsigned int) juce::jmax (1, area.getWidth()),
                                  (unsigned int) juce::jmax (1, area.getHeight()), 0, 0, display.pixelFor (background));
    setVisible (shouldBeVisible);

    // The plug-in uses the window from its own connection right away.
    XSync (x, False);
}

NativeContainer::~NativeContainer()
{
    XDestroyWindow (display.get(), window);
    XSync (display.get(), False);
}

void NativeContainer::setBounds (juce::Rectangle<int> area)
{
    // Unchanged bounds send no request.
    if (area == bounds)
        return;
    bounds = area;
    XMoveResizeWindow (display.get(), window, area.getX(), area.getY(), (unsigned int) juce::jmax (1, area.getWidth()),
                       (unsigned int) juce::jmax (1, area.getHeight()));
    XFlush (display.get());
}

void NativeContainer::setVisible (bool shouldBeVisible)
{
    visible = shouldBeVisible;
    if (visible)
        XMapWindow (display.get(), window);
    else
        XUnmapWindow (display.get(), window);
    XFlush (display.get());
}
