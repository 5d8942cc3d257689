/*
 * Installs itself as the modal presenter for its whole lifetime and uninstalls on destruction, so
 * a test creates one on the stack and lets scope end it. Menus answer menuAnswer and dialogs
 * dialogAnswer without opening any window, while counters and the last arguments are kept for
 * assertions.
 */
#pragma once

#include <functional>
#include "ui/modalpresenter.h"

// Stands in for the modal user interface while installed: answers menus with
// a chosen id and records what was shown, without opening any window.
class ScriptedPresenter : public ModalPresenter
{
public:
    ScriptedPresenter() { ModalPresenter::install (this); }
    ~ScriptedPresenter() override { ModalPresenter::install (nullptr); }

    int showMenu (const juce::PopupMenu& menu, juce::Rectangle<int> area) override
    {
        ++menusShown;
        lastMenu = menu;
        lastMenuArea = area;
        // The hooks run while the menu or dialog would be open, so a test can act on that state or
        // on the dialog's content before the scripted answer comes back.
        if (whileMenuOpen)
            whileMenuOpen();
        return menuAnswer;
    }

    int runDialog (juce::DialogWindow::LaunchOptions& options) override
    {
        ++dialogsRun;
        dialogTitle = options.dialogTitle;
        escapeCloses = options.escapeKeyTriggersCloseButton;
        nativeTitleBar = options.useNativeTitleBar;
        resizable = options.resizable;
        cornerResizer = options.useBottomRightCornerResizer;
        if (whileDialogOpen)
            whileDialogOpen (options.content.get());
        return dialogAnswer;
    }

    int menuAnswer = 0;
    int dialogAnswer = 0;
    std::function<void()> whileMenuOpen;
    std::function<void (juce::Component*)> whileDialogOpen;

    int menusShown = 0;
    juce::PopupMenu lastMenu;
    juce::Rectangle<int> lastMenuArea;

    int dialogsRun = 0;
    juce::String dialogTitle;
    bool escapeCloses = false, nativeTitleBar = false, resizable = true, cornerResizer = true;
};
