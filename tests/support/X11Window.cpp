#include "support/X11Window.h"

#include <X11/Xlib.h>

#include <cstdlib>

X11Window::X11Window (int width, int height)
{
    if (std::getenv ("DISPLAY") == nullptr)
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
