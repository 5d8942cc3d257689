#pragma once
// The host's own Xlib connection (UI thread only), for the native panel
// containers, geometry queries and reading the screen.

#include <juce_graphics/juce_graphics.h>

#include <vector>

typedef struct _XDisplay Display;
typedef unsigned long XID;

class XDisplay
{
public:
    XDisplay();
    ~XDisplay();

   #if defined (_WIN32)
    bool isOpen() const noexcept         { return true; }   // the desktop is always there
   #else
    bool isOpen() const noexcept         { return display != nullptr; }
   #endif
    ::Display* get() const noexcept      { return display; }
    XID root() const;
    juce::Rectangle<int> screenArea() const;

    // A window's rectangle in root (screen) coordinates.
    juce::Rectangle<int> screenBoundsOf (XID window) const;

    unsigned long pixelFor (juce::Colour colour) const;

    struct Child
    {
        XID id;
        juce::Rectangle<int> bounds;   // relative to the parent
        bool mapped;
    };
    std::vector<Child> childrenOf (XID window) const;

    // The screen's pixels in an area (clipped to the screen).
    juce::Image capture (juce::Rectangle<int> screenArea) const;

    // Replaces JUCE's debug X error handler, which prints every error (many
    // harmless ones without a window manager), with one that prints them only
    // when HOSTSIM_X_ERRORS is set. X errors never end the host.
    static void installErrorHandler();
   #if ! defined (_WIN32)
    // From now on an X error of a connection other than the host's own (this
    // one and its JUCE's) ends the process, as Xlib's default handler does:
    // a host without a handler of its own, for the plug-ins' connections.
    void makeForeignErrorsFatal();
   #endif

private:
    ::Display* display = nullptr;

    JUCE_DECLARE_NON_COPYABLE (XDisplay)
};
