// Windows: a panel's container is a child window of the host's top-level
// window, of a window class of the host's own.

#include "hostsim/platform/NativeContainer.h"
#include "hostsim/platform/XDisplay.h"
#include "hostsim/platform/win/ContainerLog.h"
#include "hostsim/platform/win/Win32.h"

namespace
{
const char* const className = "HostsimPanelContainer";

// Every message is logged against the window's id before it is handled, whichever procedure ends
// up processing it.
LRESULT CALLBACK containerProc (HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ContainerLog::message (toXid (hwnd), message);

    switch (message)
    {
        // Fills the whole client area with the brush kept in GWLP_USERDATA. The class has no
        // background brush of its own, so this is the only fill. Returning 1 reports the
        // background as erased.
        case WM_ERASEBKGND:
        {
            RECT r {};
            GetClientRect (hwnd, &r);
            const auto brush = reinterpret_cast<HBRUSH> (GetWindowLongPtrA (hwnd, GWLP_USERDATA));
            FillRect (reinterpret_cast<HDC> (wParam), &r, brush);
            return 1;
        }

        case WM_NCDESTROY:
        {
            // The container's last message: a plug-in that took the window
            // over should have given it back by now.
            const bool ours = GetWindowLongPtrA (hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR> (containerProc);
            ContainerLog::destroyed (toXid (hwnd), ours, GetPropA (hwnd, "Glyphary") != nullptr);
            // The brush made in the constructor is freed here, so it lives exactly as long as the
            // window.
            DeleteObject (reinterpret_cast<HBRUSH> (GetWindowLongPtrA (hwnd, GWLP_USERDATA)));
            break;
        }

        default:
            break;
    }
    return DefWindowProcA (hwnd, message, wParam, lParam);
}

void registerClassOnce()
{
    // The static's initialiser runs once per process. If registration fails, CreateWindowExA in
    // the constructor returns null.
    static const bool registered = []
    {
        WNDCLASSEXA wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = containerProc;
        wc.hInstance = GetModuleHandleA (nullptr);
        wc.hCursor = LoadCursor (nullptr, IDC_ARROW);
        wc.lpszClassName = className;
        return RegisterClassExA (&wc) != 0;
    }();
    juce::ignoreUnused (registered);
}
}

NativeContainer::NativeContainer (XDisplay& d, XID parent, juce::Rectangle<int> area, bool shouldBeVisible,
                                  juce::Colour background)
    : display (d), bounds (area)
{
    registerClassOnce();
    // Created without WS_VISIBLE and then shown or hidden by setVisible. Width and height are at
    // least 1 pixel, as in setBounds.
    const auto hwnd = CreateWindowExA (0, className, "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                       area.getX(), area.getY(), juce::jmax (1, area.getWidth()),
                                       juce::jmax (1, area.getHeight()), toHwnd (parent), nullptr,
                                       GetModuleHandleA (nullptr), nullptr);
    SetWindowLongPtrA (hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR> (CreateSolidBrush ((COLORREF) display.pixelFor (background))));
    window = toXid (hwnd);
    setVisible (shouldBeVisible);
}

NativeContainer::~NativeContainer()
{
    // Destroying the window delivers WM_NCDESTROY, which logs the release and deletes the
    // background brush.
    DestroyWindow (toHwnd (window));
}

void NativeContainer::setBounds (juce::Rectangle<int> area)
{
    // Unchanged bounds cause no SetWindowPos, and so no move or size messages.
    if (area == bounds)
        return;
    bounds = area;
    SetWindowPos (toHwnd (window), nullptr, area.getX(), area.getY(), juce::jmax (1, area.getWidth()),
                  juce::jmax (1, area.getHeight()), SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeContainer::setVisible (bool shouldBeVisible)
{
    visible = shouldBeVisible;
    // SW_SHOWNA shows the container without activating it.
    ShowWindow (toHwnd (window), visible ? SW_SHOWNA : SW_HIDE);
}
