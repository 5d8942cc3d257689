/*
 * Shows the borrowed menu model and content, neither of them owned, in a resizable window drawn by
 * JUCE, with its size limits raised by extraHeight; a close request goes to onCloseRequested.
 */
#include "hostsim/docking/HostWindow.h"

HostWindow::HostWindow (juce::MenuBarModel& menu, juce::Component& content, int extraHeight)
    : juce::DocumentWindow ("hostsim", juce::Colour (0xff3a3a3a), juce::DocumentWindow::allButtons)
{
    setLookAndFeel (&lookAndFeel);
    setUsingNativeTitleBar (false);
    setTitleBarHeight (24);
    setMenuBar (&menu, 24);
    setContentNonOwned (&content, false);
    setResizable (true, false);
    setResizeLimits (400, 300 + extraHeight, 4000, 3000 + extraHeight);
    centreWithSize (1000, 700 + extraHeight);
}

HostWindow::~HostWindow()
{
    // Detaches the borrowed menu and content, then drops the member look-and-feel, before the
    // members are destroyed.
    setMenuBar (nullptr);
    clearContentComponent();
    setLookAndFeel (nullptr);
}

void HostWindow::closeButtonPressed()
{
    if (onCloseRequested != nullptr)
        onCloseRequested();
}
