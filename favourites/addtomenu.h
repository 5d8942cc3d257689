#pragma once

#include <juce_core/juce_core.h>

class MyTree;

// The "Add to :" menu the font lists open on their selected families: the
// favourites' top level ("<Favorites>") and each top-level folder. The
// folder chosen gets the families through the tree's copyFonts.
struct AddToMenu
{
    // Shows the menu at the mouse (modal) and copies the families into the
    // folder chosen. Nothing happens when the menu is dismissed, or when the
    // folder or the tree went while the menu was up.
    static void show (MyTree& tree, const juce::StringArray& families);
};
