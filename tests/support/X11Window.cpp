#include "support/X11Window.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace
{
// An X display name nothing answers: JUCE connects to ":0.0" when DISPLAY is
// unset, which would put a test run meant to be headless on whatever server
// holds :0 at the time.
constexpr const char* unreachableDisplay = ":4321";
int displayState = -1;   // unknown, 0 none, 1 available
}

void settleTestDisplay()
{
    const char* name = std::getenv ("DISPLAY");
    if (name == nullptr || *name == 0)
    {
        setenv ("DISPLAY", unreachableDisplay, 1);
        displayState = 0;
        return;
    }
    auto* x = XOpenDisplay (nullptr);
    displayState = x != nullptr ? 1 : 0;
    if (x != nullptr)
        XCloseDisplay (x);
}

bool testDisplayAvailable()
{
    if (displayState < 0)
        settleTestDisplay();
    return displayState == 1;
}

X11Window::X11Window (int width, int height)
{
    if (! testDisplayAvailable())
        return;
    auto* x = XOpenDisplay (nullptr);
    if (x == nullptr)
        return;
    display = x;
    window = XCreateSimpleWindow (x, DefaultRootWindow (x), 0, 0, (unsigned) width, (unsigned) height, 0, 0, 0);
    XMapWindow (x, window);
    XSync (x, False);
}

X11Window::~X11Window()
{
    if (auto* x = static_cast<Display*> (display))
    {
        XDestroyWindow (x, window);
        XCloseDisplay (x);
    }
}

void X11Window::resize (int width, int height)
{
    auto* x = static_cast<Display*> (display);
    XResizeWindow (x, window, (unsigned) width, (unsigned) height);
    XSync (x, False);
}

void installQuietX11ErrorHandler()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}
