#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_WINDOWS
// On Windows the main form owns a native window, which the panel object makes
// a child of the host's container: a top-level window without title bar,
// taskbar button or shadow.
class TMainFormBase : public juce::TopLevelWindow
{
public:
    TMainFormBase() : juce::TopLevelWindow ("Glyphary", false) {}

    int getDesktopWindowStyleFlags() const override { return 0; }
};
#else
// Elsewhere the platform embeds a plain component.
using TMainFormBase = juce::Component;
#endif
