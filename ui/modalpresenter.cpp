/*
 * Sends the panel's menu and dialog calls through one presenter. current() returns an installed
 * replacement when one is set, else a default that shows real windows.
 */
#include "ui/modalpresenter.h"

ModalPresenter* ModalPresenter::installed = nullptr;

int ModalPresenter::showMenu (const juce::PopupMenu& menu, juce::Rectangle<int> targetScreenArea)
{
    return juce::PopupMenu (menu).showAt (targetScreenArea);
}

int ModalPresenter::runDialog (juce::DialogWindow::LaunchOptions& options)
{
    return options.runModal();
}

ModalPresenter& ModalPresenter::current()
{
    // Built on first use, so current() works before any install call.
    static ModalPresenter standard;
    return installed != nullptr ? *installed : standard;
}

void ModalPresenter::install (ModalPresenter* replacement)
{
    installed = replacement;
}
