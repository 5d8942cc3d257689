#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Runs the panel's modal user interface: the options menu and the About
// dialog. The default shows real windows; tests install a replacement that
// answers without a display.
class ModalPresenter
{
public:
    virtual ~ModalPresenter() = default;

    // Shows the menu beside the given screen area and returns the chosen
    // item id, or 0 when the menu was dismissed.
    virtual int showMenu (const juce::PopupMenu& menu, juce::Rectangle<int> targetScreenArea);

    // Runs the dialog described by the options until it closes and returns
    // its modal result. The dialog owns and deletes the options' content.
    virtual int runDialog (juce::DialogWindow::LaunchOptions& options);

    // The presenter in use: the replacement if one is installed, else the default.
    static ModalPresenter& current();

    // Installs a replacement (not owned); nullptr restores the default.
    static void install (ModalPresenter* replacement);

private:
    static ModalPresenter* installed;
};
