/*
 * Builds and shows the context menus that both text editors share. addEditingItems adds JUCE's
 * standard command identifiers, which TextEditor's performPopupMenuAction handles, and showFor
 * lets the editor fill the menu, shows it through ModalPresenter and hands the chosen identifier
 * back to the editor.
 */
#include "mainform/editormenu.h"
#include "ui/modalpresenter.h"

bool EditorMenu::isWritable (const juce::TextEditor& editor)
{
    return ! editor.isReadOnly() && editor.isEnabled();
}

void EditorMenu::addEditingItems (juce::PopupMenu& menu, const juce::TextEditor& editor,
                                  bool canChange, bool canSelectAll)
{
    namespace Ids = juce::StandardApplicationCommandIDs;

    menu.addItem (Ids::cut, juce::translate ("Cut"), canChange);
    menu.addItem (Ids::copy, juce::translate ("Copy"), ! editor.getHighlightedRegion().isEmpty());
    menu.addItem (Ids::paste, juce::translate ("Paste"), canChange);
    menu.addItem (Ids::del, juce::translate ("Delete"), canChange);
    menu.addSeparator();
    menu.addItem (Ids::selectAll, juce::translate ("Select All"), canSelectAll);
    menu.addSeparator();
}

bool EditorMenu::showFor (juce::TextEditor& editor, const juce::MouseEvent& press)
{
    if (! (editor.isPopupMenuEnabled() && press.mods.isPopupMenu()))
        return false;

    juce::PopupMenu menu;
    menu.setLookAndFeel (&editor.getLookAndFeel());
    editor.addPopupMenuItems (menu, &press);

    // The editor may be deleted while the menu is open; the SafePointer then reads null, and 0
    // means that nothing was chosen.
    juce::Component::SafePointer<juce::TextEditor> safeEditor (&editor);
    const int chosen = ModalPresenter::current().showMenu (menu, { press.getScreenX(), press.getScreenY(), 1, 1 });

    if (chosen != 0 && safeEditor != nullptr)
        safeEditor->performPopupMenuAction (chosen);

    return true;
}
