#pragma once
// The host's menu bar: "File" and "Window", built from the command registry
// each time a menu opens (after the update-menu hooks have run).

#include "hostapi/HostApi.h"

#include <juce_gui_basics/juce_gui_basics.h>

class CommandRegistry;

class HostMenuModel : public juce::MenuBarModel
{
public:
    explicit HostMenuModel (CommandRegistry&);

    std::function<void()> onMenuAboutToShow;
    std::function<void (HostCommand)> onCommandChosen;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int index, const juce::String& name) override;
    void menuItemSelected (int itemId, int topLevelMenuIndex) override;

private:
    CommandRegistry& commands;
};
