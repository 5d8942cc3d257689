#pragma once
// The host's top-level window: title "hostsim", a menu bar and the content
// (the composition band and the docking area). Drawn by JUCE itself, so it
// needs no window manager.

#include <juce_gui_basics/juce_gui_basics.h>

class HostWindow : public juce::DocumentWindow
{
public:
    // extraHeight: the height of the content above the docking area, added to
    // the window's usual size so that the docking area keeps its own.
    HostWindow (juce::MenuBarModel& menu, juce::Component& content, int extraHeight);
    ~HostWindow() override;

    std::function<void()> onCloseRequested;

    void closeButtonPressed() override;

private:
    juce::LookAndFeel_V4 lookAndFeel { juce::LookAndFeel_V4::getGreyColourScheme() };
};
