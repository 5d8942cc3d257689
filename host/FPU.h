#pragma once

#include "hostapi/SuiteHandler.h"

#include <memory>

class TMainForm;
class WineRepaintFlush;

// The Windows panel object. It takes over the host's container window (its
// window procedure and the window property "Glyphary"), builds the main form
// as a native child window of the container that always fills it, and lives
// as long as the container: when the container is destroyed it stops the
// form's watcher, clears the font list, gives the container its own window
// procedure back and deletes itself with the form.
class FPU
{
public:
    // Throws MissingSuiteError (516) for a null basic suite or a missing
    // utility suite and HostError 13 when the application suite is missing;
    // the container is then left as it was.
    FPU (const SPBasicSuite* basic, void* containerWindow, int majorVersion, int minorVersion);
    ~FPU();

    TMainForm* mainForm() const noexcept { return form.get(); }

    // Gives every container still held back to the host and deletes its
    // panel, for the plug-in's shutdown: afterwards no window of the host
    // calls into the module.
    static void releaseAll();

    // The panels alive now, oldest first.
    static int liveCount();

    // A pointer the plug-in keeps to its newest panel: set to null when the
    // panel it points to goes with its container.
    static void trackCurrent (FPU** current);

    // Stops and deletes the form's watcher and clears its font list.
    void teardown();

    // Sets the form's bounds to the container's client area.
    void fitToContainer();

    // Hands the container back: its previous window procedure and no property.
    void releaseContainer();

    AEGP_SuiteHandler suites;
    std::unique_ptr<TMainForm> form;
    void* previousWindowProc = nullptr;    // the container's own, or null
    void* container = nullptr;             // HWND
    void* containerParent = nullptr;       // HWND
    void* hostMainWindow = nullptr;        // HWND, from the utility suite

private:
    static void lookOfNewestPanel();

    std::unique_ptr<WineRepaintFlush> repaintFlush;

    FPU (const FPU&) = delete;
    FPU& operator= (const FPU&) = delete;
};
