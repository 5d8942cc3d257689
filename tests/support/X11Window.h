#pragma once
// A plain top-level X11 window standing in for a host's panel container.
// Tests that need one skip when there is no display. Xlib stays out of this
// header (its macros clash with test frameworks).

#include <cstdint>

struct X11Window
{
    X11Window (int width, int height);
    ~X11Window();

    bool available() const { return display != nullptr; }
    void* handle() const { return (void*) (uintptr_t) window; }
    void resize (int width, int height);

private:
    void* display = nullptr;
    unsigned long window = 0;
};

// Like a host application, the test program keeps X protocol errors from
// ending the process (Xlib's default handler exits).
void installQuietX11ErrorHandler();

// Whether the tests have an X display. Called first by main(): without
// DISPLAY it points DISPLAY at a display nothing answers, so that JUCE (which
// falls back to ":0.0") stays headless too.
void settleTestDisplay();
bool testDisplayAvailable();
