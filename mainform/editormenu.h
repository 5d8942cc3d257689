#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the two sample-text editors' context menus share: the editing items
// and showing the menu through the panel's modal presenter, so that the
// chosen item is performed as soon as the menu closes.
class EditorMenu
{
public:
    // Not read-only, and the editor and all its parents are enabled.
    static bool isWritable (const juce::TextEditor& editor);

    // "Cut", "Copy", "Paste", "Delete", a separator, "Select All" and a
    // separator, with JUCE's editing identifiers and translated labels. Copy
    // is enabled while text is selected.
    static void addEditingItems (juce::PopupMenu& menu, const juce::TextEditor& editor,
                                 bool canChange, bool canSelectAll);

    // For a press that opens the editor's context menu: fills the menu with
    // the editor's addPopupMenuItems, shows it and performs the chosen item.
    // Returns false, doing nothing, for any other press.
    static bool showFor (juce::TextEditor& editor, const juce::MouseEvent& press);
};
