// Windows: the host's container is a window. The panel takes over its window
// procedure and makes the main form's own native window its child.

#include "host/FPU.h"
#include "host/WineRepaint.h"
#include "host/mytim.h"
#include "mainform/TMainForm.h"

#include <algorithm>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

namespace
{
const char* const propertyName = "Glyphary";

// The form's style once it lives inside the container:
// WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN.
constexpr LONG childStyle = 0x56000000;
static_assert (childStyle == (LONG) (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));

std::vector<FPU*>& livePanels()
{
    static std::vector<FPU*> panels;
    return panels;
}

FPU** trackedCurrent = nullptr;

HWND toHwnd (void* handle)      { return static_cast<HWND> (handle); }

LRESULT passOn (FPU& panel, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (panel.previousWindowProc != nullptr)
        return CallWindowProcA (reinterpret_cast<WNDPROC> (panel.previousWindowProc), hwnd, message, wParam, lParam);
    return DefWindowProcA (hwnd, message, wParam, lParam);
}

LRESULT CALLBACK containerWindowProc (HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* panel = static_cast<FPU*> (GetPropA (hwnd, propertyName));
    if (panel == nullptr)
        return DefWindowProcA (hwnd, message, wParam, lParam);

    switch (message)
    {
        case WM_CREATE:
            DragAcceptFiles (hwnd, TRUE);
            break;

        case WM_DESTROY:
        {
            // The container goes: the panel goes with it, and the host's own
            // procedure sees the rest of the container's life.
            panel->teardown();
            panel->releaseContainer();
            const auto result = passOn (*panel, hwnd, message, wParam, lParam);
            delete panel;
            return result;
        }

        case WM_SIZE:
            panel->fitToContainer();
            break;

        case WM_KEYDOWN:
            // Keys pressed over the panel are the panel's: the host never sees them.
            return DefWindowProcA (hwnd, message, wParam, lParam);

        default:
            break;
    }

    return passOn (*panel, hwnd, message, wParam, lParam);
}
}

FPU::FPU (const SPBasicSuite* basic, void* containerWindow, int majorVersion, int minorVersion)
    : suites (basic), container (containerWindow)
{
    SuiteHelper<PFAppSuite4> appSuite (basic, kPFAppSuite, kPFAppSuiteVersion6);
    const int greyLevel = MyTim::readGreyLevel (appSuite.get());

    throwIfHostError (suites.UtilitySuite11().GetMainWindow (&hostMainWindow));

    const auto hwnd = toHwnd (container);
    previousWindowProc = reinterpret_cast<void*> (GetWindowLongPtrA (hwnd, GWLP_WNDPROC));
    SetWindowLongPtrA (hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR> (containerWindowProc));
    SetPropA (hwnd, propertyName, this);

    // From here on the container calls into this object: whatever fails
    // gives the container back before the object is gone.
    try
    {
        form = std::make_unique<TMainForm> (basic, nullptr, greyLevel, majorVersion, minorVersion);
        form->setDropShadowEnabled (false);
        form->setOpaque (true);
        form->setVisible (false);
        form->addToDesktop (0, nullptr);

        const auto formWindow = toHwnd (form->getWindowHandle());
        containerParent = GetParent (hwnd);
        SetParent (formWindow, hwnd);
        SetWindowLongA (formWindow, GWL_STYLE, GetWindowLongA (formWindow, GWL_STYLE) & ~WS_SYSMENU);
        SetWindowLongA (formWindow, GWL_STYLE, childStyle);

        form->setVisible (true);
        fitToContainer();
        form->resized();

        // Drawn whole here, in the call that makes the panel, as on Linux:
        // the container never shows empty, and the first idle calls after
        // it draw with the rows' faces open.
        if (auto* peer = form->getPeer())
            peer->performAnyPendingRepaintsNow();

        repaintFlush = std::make_unique<WineRepaintFlush>();
        livePanels().push_back (this);
    }
    catch (...)
    {
        repaintFlush.reset();
        releaseContainer();
        if (form != nullptr)
            form->removeFromDesktop();
        form.reset();
        lookOfNewestPanel();
        throw;
    }
}

FPU::~FPU()
{
    auto& panels = livePanels();
    panels.erase (std::remove (panels.begin(), panels.end(), this), panels.end());
    if (trackedCurrent != nullptr && *trackedCurrent == this)
        *trackedCurrent = nullptr;

    repaintFlush.reset();
    releaseContainer();
    if (form != nullptr)
        form->removeFromDesktop();
    form.reset();
    lookOfNewestPanel();
}

void FPU::lookOfNewestPanel()
{
    // Each form makes its look the default one (menus, dialogs) and drops it
    // when it goes: the newest panel still alive gets it back.
    const auto& panels = livePanels();
    if (! panels.empty() && panels.back()->form != nullptr)
        juce::LookAndFeel::setDefaultLookAndFeel (&panels.back()->form->lookAndFeel);
}

void FPU::teardown()
{
    if (form != nullptr)
    {
        form->stopWatcher();
        form->clear();
    }
}

void FPU::fitToContainer()
{
    RECT client {};
    if (form != nullptr && GetClientRect (toHwnd (container), &client))
        form->setBounds (0, 0, (int) (client.right - client.left), (int) (client.bottom - client.top));
}

void FPU::releaseContainer()
{
    const auto hwnd = toHwnd (container);
    if (hwnd == nullptr || GetPropA (hwnd, propertyName) != this)
        return;

    if (GetWindowLongPtrA (hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR> (containerWindowProc))
        SetWindowLongPtrA (hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR> (previousWindowProc));
    RemovePropA (hwnd, propertyName);
}

void FPU::releaseAll()
{
    while (! livePanels().empty())
    {
        auto* panel = livePanels().back();
        panel->teardown();
        delete panel;
    }
}

int FPU::liveCount()
{
    return (int) livePanels().size();
}

void FPU::trackCurrent (FPU** current)
{
    trackedCurrent = current;
}
