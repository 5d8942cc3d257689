/*
 * Hands out command ids, places them in the File and Window menus and tracks whether each is
 * enabled or checked. newCommand must run before insert, because insert accepts only ids recorded
 * in owners. setEnabled, setChecked and the lookups work only on items already inserted in a menu.
 */
#include "hostsim/core/CommandRegistry.h"

#include <algorithm>

HostCommand CommandRegistry::newCommand (HostPluginId owner)
{
    // Ids count up from 1000 and are never handed out twice, even after removePluginCommands.
    const auto command = nextCommand++;
    owners[command] = owner;
    return command;
}

HostErr CommandRegistry::insert (HostCommand command, const juce::String& name, int32_t menu, int32_t position)
{
    const auto owner = owners.find (command);
    // Rejects an id that was never handed out, an id already in any menu, an unknown menu or an
    // empty name.
    if (owner == owners.end() || find (command) != nullptr || ! isKnownMenu (menu) || name.isEmpty())
        return kHostErrBadParameter;

    auto& items = menus[menu];
    MenuCommand item { command, name, menu, owner->second };
    auto where = items.end();

    // Sorted insertion places the item before the first name that compares greater, ignoring case.
    // Inserting "beta" into "Alpha", "Gamma" puts it second, and equal names go after existing
    // ones. Any other out-of-range position, including -1, appends.
    if (position == kHostMenuInsertSorted)
        where = std::find_if (items.begin(), items.end(),
                              [&] (const MenuCommand& other) { return other.name.compareIgnoreCase (name) > 0; });
    else if (position >= 0 && position < (int32_t) items.size())
        where = items.begin() + position;

    // Inserting can move the vector's items, so pointers already returned by find or findByName
    // for this menu may no longer be valid.
    items.insert (where, item);
    return kHostErrNone;
}

HostErr CommandRegistry::setEnabled (HostCommand command, bool enabled)
{
    auto* item = findMutable (command);
    if (item == nullptr)
        return kHostErrBadParameter;
    item->enabled = enabled;
    return kHostErrNone;
}

HostErr CommandRegistry::setChecked (HostCommand command, bool checked)
{
    auto* item = findMutable (command);
    if (item == nullptr)
        return kHostErrBadParameter;
    item->checked = checked;
    return kHostErrNone;
}

void CommandRegistry::disablePluginCommands()
{
    // Only commands with a plug-in owner are touched; the host's own commands (owner 0) keep their
    // state.
    for (auto& [menu, items] : menus)
        for (auto& item : items)
            if (item.owner != 0)
                item.enabled = false;
}

void CommandRegistry::removePluginCommands()
{
    // The ids stay in owners, so a removed command can be inserted again.
    for (auto& [menu, items] : menus)
        items.erase (std::remove_if (items.begin(), items.end(), [] (const MenuCommand& item) { return item.owner != 0; }),
                     items.end());
}

const MenuCommand* CommandRegistry::find (HostCommand command) const
{
    // Reuses the mutable search and returns its result as const.
    return const_cast<CommandRegistry*> (this)->findMutable (command);
}

MenuCommand* CommandRegistry::findMutable (HostCommand command)
{
    for (auto& [menu, items] : menus)
        for (auto& item : items)
            if (item.id == command)
                return &item;
    return nullptr;
}

const MenuCommand* CommandRegistry::findByName (int32_t menu, const juce::String& name) const
{
    // Exact, case-sensitive match; when names repeat, the first one wins.
    for (const auto& item : itemsOf (menu))
        if (item.name == name)
            return &item;
    return nullptr;
}

const std::vector<MenuCommand>& CommandRegistry::itemsOf (int32_t menu) const
{
    // An unknown menu yields this shared empty list rather than adding an entry to menus.
    static const std::vector<MenuCommand> none;
    const auto found = menus.find (menu);
    return found != menus.end() ? found->second : none;
}
