// Windows: the "display" is the desktop. Window ids are window handles;
// geometry comes from the window manager and pixels from the screen through GDI.

#include "hostsim/platform/XDisplay.h"
#include "hostsim/platform/win/Win32.h"

void XDisplay::installErrorHandler() {}

XDisplay::XDisplay() {}
XDisplay::~XDisplay() {}

XID XDisplay::root() const
{
    return toXid (GetDesktopWindow());
}

juce::Rectangle<int> XDisplay::screenArea() const
{
    // The primary screen's size, with its origin at 0,0.
    return { GetSystemMetrics (SM_CXSCREEN), GetSystemMetrics (SM_CYSCREEN) };
}

juce::Rectangle<int> XDisplay::screenBoundsOf (XID window) const
{
    // The client area, like an X window without border.
    RECT client {};
    // origin stays 0,0, so ClientToScreen gives the client area's top-left corner on the screen.
    // If either call fails, the result is an empty rectangle.
    POINT origin {};
    if (! GetClientRect (toHwnd (window), &client) || ! ClientToScreen (toHwnd (window), &origin))
        return {};
    return { (int) origin.x, (int) origin.y, (int) (client.right - client.left), (int) (client.bottom - client.top) };
}

unsigned long XDisplay::pixelFor (juce::Colour colour) const
{
    // RGB packs red into the low byte, the COLORREF layout that CreateSolidBrush takes, unlike
    // JUCE's ARGB order.
    return RGB (colour.getRed(), colour.getGreen(), colour.getBlue());
}

std::vector<XDisplay::Child> XDisplay::childrenOf (XID window) const
{
    std::vector<Child> result;
    const auto parent = toHwnd (window);

    // GW_CHILD, then GW_HWNDNEXT, walks the direct children in z-order, top-most first.
    for (auto child = GetWindow (parent, GW_CHILD); child != nullptr; child = GetWindow (child, GW_HWNDNEXT))
    {
        RECT r {};
        GetWindowRect (child, &r);
        // The RECT's two corners are mapped as two POINTs, from screen coordinates to the parent's
        // client coordinates.
        MapWindowPoints (nullptr, parent, reinterpret_cast<POINT*> (&r), 2);
        result.push_back ({ toXid (child), { (int) r.left, (int) r.top, (int) (r.right - r.left), (int) (r.bottom - r.top) },
                            IsWindowVisible (child) != FALSE });
    }
    return result;
}

juce::Image XDisplay::capture (juce::Rectangle<int> area) const
{
    // Clipped to the primary screen first. An area at x 1900 and 100 wide, on a 1920-pixel screen,
    // becomes 20 pixels wide.
    area = area.getIntersection (screenArea());
    if (area.isEmpty())
        return {};

    const int w = area.getWidth(), h = area.getHeight();
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof (BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;   // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    const auto screen = GetDC (nullptr);
    const auto memory = CreateCompatibleDC (screen);
    void* bits = nullptr;
    const auto bitmap = CreateDIBSection (screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    juce::Image result;

    if (bitmap != nullptr)
    {
        const auto previous = SelectObject (memory, bitmap);
        GdiFlush();
        // CAPTUREBLT includes layered windows in the copy. GdiFlush ensures GDI has finished with
        // the DIB's bits before they are read.
        if (BitBlt (memory, 0, 0, w, h, screen, area.getX(), area.getY(), SRCCOPY | CAPTUREBLT))
        {
            GdiFlush();
            result = juce::Image (juce::Image::RGB, w, h, false);
            juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);
            const auto* row = static_cast<const uint8_t*> (bits);
            // With 32-bit pixels each row is w * 4 bytes with no padding. Bytes come blue, green,
            // red, unused, and are reordered into a JUCE colour.
            for (int y = 0; y < h; ++y, row += w * 4)
                for (int x = 0; x < w; ++x)
                    pixels.setPixelColour (x, y, juce::Colour (row[x * 4 + 2], row[x * 4 + 1], row[x * 4]));
        }
        // The previous bitmap is selected back before the DIB is deleted, because a bitmap still
        // selected into a DC cannot be deleted.
        SelectObject (memory, previous);
        DeleteObject (bitmap);
    }

    DeleteDC (memory);
    ReleaseDC (nullptr, screen);
    return result;
}
