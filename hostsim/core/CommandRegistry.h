#pragma once
// The host's menu commands: unique ids, the items of each menu in the order a
// user sees them, and their enabled and check-mark state.

#include "hostapi/HostApi.h"

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

struct MenuCommand
{
    HostCommand id = 0;
    juce::String name;
    int32_t menu = 0;
    HostPluginId owner = 0;   // 0: the host's own command
    bool enabled = true;
    bool checked = false;
};

class CommandRegistry
{
public:
    static constexpr int32_t fileMenu = 2;
    static constexpr int32_t windowMenu = kHostMenuWindow;
    static bool isKnownMenu (int32_t menu) noexcept   { return menu == fileMenu || menu == windowMenu; }

    HostCommand newCommand (HostPluginId owner);

    // position: kHostMenuInsertSorted (by name), -1 (at the end) or an index.
    HostErr insert (HostCommand command, const juce::String& name, int32_t menu, int32_t position);
    HostErr setEnabled (HostCommand command, bool enabled);
    HostErr setChecked (HostCommand command, bool checked);

    // Plug-in commands start disabled at each menu update; their update-menu
    // hooks enable them again.
    void disablePluginCommands();
    void removePluginCommands();

    const MenuCommand* find (HostCommand command) const;
    const MenuCommand* findByName (int32_t menu, const juce::String& name) const;
    const std::vector<MenuCommand>& itemsOf (int32_t menu) const;

private:
    MenuCommand* findMutable (HostCommand command);

    HostCommand nextCommand = 1000;
    std::map<HostCommand, HostPluginId> owners;   // every id handed out
    std::map<int32_t, std::vector<MenuCommand>> menus;
};
