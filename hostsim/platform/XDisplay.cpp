// JUCE's X11 declarations first: it includes Xlib in its own way.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "hostsim/platform/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// Prints the error only when HOSTSIM_X_ERRORS is non-empty, and it always returns, so an error
// never ends the process.
int reportXError (::Display* display, XErrorEvent* event)
{
    // The variable is read once, at the first error.
    static const bool verbose = juce::SystemStats::getEnvironmentVariable ("HOSTSIM_X_ERRORS", {}).isNotEmpty();
    if (verbose)
    {
        char text[128] = {};
        XGetErrorText (display, event->error_code, text, sizeof text);
        std::fprintf (stderr, "hostsim: X error %s (request %d)\n", text, (int) event->request_code);
    }
    return 0;
}

::Display* g_hostConnection = nullptr;

// An error on the host's own connection, or on JUCE's, is only reported. An error on any other
// connection in the process prints its text and exits with status 1.
int endOnForeignError (::Display* display, XErrorEvent* event)
{
    auto* hostJuce = juce::XWindowSystem::getInstanceWithoutCreating();
    if (display == g_hostConnection || (hostJuce != nullptr && display == hostJuce->getDisplay()))
        return reportXError (display, event);

    char text[128] = {};
    XGetErrorText (display, event->error_code, text, sizeof text);
    std::fprintf (stderr, "hostsim: X error %s (request %d) of a plug-in's connection: ending, as Xlib does\n", text,
                  (int) event->request_code);
    std::exit (1);
}
}

void XDisplay::makeForeignErrorsFatal()
{
    // Xlib's error handler is process-wide, so the host's connection is kept in a global for the
    // handler to compare against.
    g_hostConnection = display;
    XSetErrorHandler (endOnForeignError);
}

void XDisplay::installErrorHandler()
{
    XSetErrorHandler (reportXError);
}

XDisplay::XDisplay()
{
    display = XOpenDisplay (nullptr);
}

XDisplay::~XDisplay()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

XID XDisplay::root() const
{
    return DefaultRootWindow (display);
}

juce::Rectangle<int> XDisplay::screenArea() const
{
    const int screen = DefaultScreen (display);
    return { DisplayWidth (display, screen), DisplayHeight (display, screen) };
}

juce::Rectangle<int> XDisplay::screenBoundsOf (XID window) const
{
    XWindowAttributes attributes {};
    // If the window can't be queried, the result is an empty rectangle.
    if (! XGetWindowAttributes (display, window, &attributes))
        return {};

    int x = 0, y = 0;
    ::Window child = 0;
    // Translating the window's own origin to root coordinates gives its screen position, and the
    // attributes give its size.
    XTranslateCoordinates (display, window, root(), 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

unsigned long XDisplay::pixelFor (juce::Colour colour) const
{
    XColor xcolour {};
    // Multiplying by 257 spreads 0..255 over X's 16-bit range: 255 becomes 65535, and 128 becomes
    // 32896.
    xcolour.red = (unsigned short) (colour.getRed() * 257);
    xcolour.green = (unsigned short) (colour.getGreen() * 257);
    xcolour.blue = (unsigned short) (colour.getBlue() * 257);
    xcolour.flags = DoRed | DoGreen | DoBlue;
    // If the colour can't be allocated, the screen's black pixel is used.
    if (! XAllocColor (display, DefaultColormap (display, DefaultScreen (display)), &xcolour))
        return BlackPixel (display, DefaultScreen (display));
    return xcolour.pixel;
}

std::vector<XDisplay::Child> XDisplay::childrenOf (XID window) const
{
    std::vector<Child> result;
    ::Window rootReturn = 0, parentReturn = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;

    // A failed query gives an empty list, and a child whose attributes can't be read is left out.
    if (! XQueryTree (display, window, &rootReturn, &parentReturn, &children, &count))
        return result;

    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes (display, children[i], &attributes))
            result.push_back ({ children[i], { attributes.x, attributes.y, attributes.width, attributes.height },
                                attributes.map_state == IsViewable });
    }

    if (children != nullptr)
        XFree (children);
    return result;
}

juce::Image XDisplay::capture (juce::Rectangle<int> area) const
{
    // Clips to the screen first, because XGetImage fails for areas outside the root window.
    area = area.getIntersection (screenArea());
    if (area.isEmpty())
        return {};

    // XSync first, so requests already sent on this connection are carried out before the pixels
    // are read.
    XSync (display, False);
    XImage* image = XGetImage (display, root(), area.getX(), area.getY(), (unsigned int) area.getWidth(),
                               (unsigned int) area.getHeight(), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};

    // Maps a masked channel to 0..255: it shifts down past the mask's lowest set bit and scales by
    // the mask's maximum. With mask 0xF800 and bits 0x1F, that gives 31·255/31 = 255; a zero mask
    // gives 0.
    auto channel = [] (unsigned long pixel, unsigned long mask) -> juce::uint8
    {
        if (mask == 0)
            return 0;
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        const unsigned long maximum = mask >> shift;
        return (juce::uint8) (((pixel & mask) >> shift) * 255 / maximum);
    };

    juce::Image result (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
    {
        juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);
        // XGetPixel decodes each pixel whatever the image's depth and byte order.
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto p = XGetPixel (image, x, y);
                pixels.setPixelColour (x, y, juce::Colour (channel (p, image->red_mask), channel (p, image->green_mask),
                                                           channel (p, image->blue_mask)));
            }
    }

    XDestroyImage (image);
    return result;
}
