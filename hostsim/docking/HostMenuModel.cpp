/*
 * Builds JUCE's two fixed menus from the command registry each time one opens, first running
 * onMenuAboutToShow, and passes a chosen item's id to onCommandChosen as a HostCommand.
 */
#include "hostsim/docking/HostMenuModel.h"
#include "hostsim/core/CommandRegistry.h"

HostMenuModel::HostMenuModel (CommandRegistry& registry) : commands (registry)
{
}

juce::StringArray HostMenuModel::getMenuBarNames()
{
    return { "File", "Window" };
}

juce::PopupMenu HostMenuModel::getMenuForIndex (int index, const juce::String&)
{
    if (onMenuAboutToShow != nullptr)
        onMenuAboutToShow();

    juce::PopupMenu menu;
    // Index 0 gives the File menu, and any other index gives the Window menu.
    const auto menuId = index == 0 ? CommandRegistry::fileMenu : CommandRegistry::windowMenu;
    for (const auto& item : commands.itemsOf (menuId))
        menu.addItem (item.id, item.name, item.enabled, item.checked);
    return menu;
}

void HostMenuModel::menuItemSelected (int itemId, int)
{
    if (onCommandChosen != nullptr)
        onCommandChosen ((HostCommand) itemId);
}
