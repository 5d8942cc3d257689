#include "support/X11Window.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <unistd.h>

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
    // An X server resets when its last client leaves and refuses connections
    // meanwhile, as a program started right after another one left may find:
    // the first connection is tried for a while. It then stays open for the
    // program's life, so that the server never resets under the connections
    // JUCE and the tests' windows open later.
    static Display* kept = nullptr;
    for (int attempt = 0; attempt < 40 && kept == nullptr; ++attempt)
        if ((kept = XOpenDisplay (nullptr)) == nullptr)
            usleep (50 * 1000);
    displayState = kept != nullptr ? 1 : 0;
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
