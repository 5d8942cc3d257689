#pragma once

#include <ostream>
#include <vector>
#include <juce_gui_basics/juce_gui_basics.h>

// One item of a popup menu as the user sees it: separators have id 0 and an
// empty text; submenus are marked.
struct MenuEntry
{
    int id;
    juce::String text;
    bool enabled;
    bool isSubMenu = false;

    bool operator== (const MenuEntry& other) const
    {
        return id == other.id && text == other.text && enabled == other.enabled && isSubMenu == other.isSubMenu;
    }
};

inline std::ostream& operator<< (std::ostream& out, const MenuEntry& e)
{
    return out << "{" << e.id << ", \"" << e.text.toStdString() << "\", " << (e.enabled ? "on" : "off")
               << (e.isSubMenu ? ", submenu" : "") << "}";
}

inline MenuEntry separatorEntry() { return { 0, {}, true }; }

inline std::vector<MenuEntry> entriesOf (const juce::PopupMenu& menu)
{
    std::vector<MenuEntry> entries;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            entries.push_back (separatorEntry());
        else
            entries.push_back ({ item.itemID, item.text, item.isEnabled, item.subMenu != nullptr });
    }
    return entries;
}

// The submenu under the item with the given text, or nullptr.
inline const juce::PopupMenu* subMenuOf (const juce::PopupMenu& menu, const juce::String& text)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (it.getItem().text == text)
            return it.getItem().subMenu.get();
    return nullptr;
}

// The text of the item with the given id anywhere in the menu or its submenus.
inline juce::String labelOf (const juce::PopupMenu& menu, int id)
{
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (it.getItem().itemID == id)
            return it.getItem().text;
    return "<no item " + juce::String (id) + ">";
}
