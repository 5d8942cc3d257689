/*
 * Builds the "Add to :" popup at the mouse and copies the given families into the folder chosen.
 * While the menu is built, each menu id is mapped to its folder item through a safe pointer. After
 * the modal call returns, the chosen id is looked up. The item must still exist and still belong
 * to the same tree before the families go to the tree's copyFonts.
 */
#include "favourites/addtomenu.h"
#include "favourites/cuitem.h"
#include "favourites/mytree.h"
#include "ui/images/imag.h"
#include "ui/modalpresenter.h"

#include <map>

namespace
{
constexpr int favouritesMenuId = 1;
// Top-level child j gets id j + 2, so id 1 stays for the root and 0 means dismissed; the third
// child (j = 2) gets id 4.
constexpr int firstFolderMenuId = 2;
}

void AddToMenu::show (MyTree& tree, const juce::StringArray& families)
{
    auto* root = tree.getRootItem();
    const auto folderIcon = juce::ImageCache::getFromMemory (imag::foldericonN_png, imag::foldericonN_pngSize);

    // The menu's modal loop may rebuild or change the tree: each entry keeps
    // a safe pointer to its folder (tree items are components here).
    std::map<int, juce::Component::SafePointer<CuItem>> targets;
    // This holds null when the root is missing or is not a CuItem; the check after the menu then
    // drops that choice.
    targets[favouritesMenuId] = dynamic_cast<CuItem*> (root);

    juce::PopupMenu menu;
    menu.addSectionHeader ("Add to :");
    menu.addSeparator();
    menu.addItem (favouritesMenuId, "<Favorites>", true, false);

    if (root != nullptr)
    {
        for (int j = 0; j < root->getNumSubItems(); ++j)
        {
            // Only folders get entries, so ids skip the indices of font children; the map, not a
            // running count, ties an id to its item.
            if (auto* item = root->getSubItem (j); item->mightContainSubItems())
            {
                menu.addItem (j + firstFolderMenuId, item->getUniqueName(), true, false, folderIcon);
                targets[j + firstFolderMenuId] = dynamic_cast<CuItem*> (item);
            }
        }
    }

    const juce::Component::SafePointer<MyTree> safeTree (&tree);
    const auto mouse = juce::Desktop::getMousePosition();
    const int choice = ModalPresenter::current().showMenu (menu, juce::Rectangle<int> (mouse.x, mouse.y, 1, 1));

    if (safeTree == nullptr || choice == 0)
        return;

    const auto chosen = targets.find (choice);
    // An item that still exists but no longer belongs to this tree is refused as well.
    if (chosen == targets.end() || chosen->second == nullptr || chosen->second->getOwnerView() != &tree)
        return;

    tree.copyFonts (families, chosen->second.getComponent());
}
