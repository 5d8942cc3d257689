#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "ui/cbfeelt.h"

class juColors;
class CuItem;

// The favourites view: shows the tree of folders and fonts and lets the user
// preview (click), apply (double-click, Return), add, rename and delete
// folders (context menu) and move fonts between folders (drag and drop).
//
// Its change message carries applyRequested, treeChanged and selectedFont:
// the listener reads and clears treeChanged first (a copy or move happened,
// the items need their sizes), otherwise takes selectedFont and
// applyRequested. The font list copies fonts in with copyFonts.
//
// Its items ask it to act (previewFamily, requestApply, selectionChanged,
// collectDraggedFonts, the rename steps); the rules about the data (stored
// form, order, names, merging) are FavouritesModel's.
//
// The tree owns its root item. Replace the root with setRoot (which deletes
// the old one), never with juce::TreeView::setRootItem.
class MyTree : public juce::TreeView,
               public juce::ChangeBroadcaster,
               public juce::DragAndDropContainer,
               public juce::KeyListener,
               private juce::ComponentListener
{
public:
    // Sets the view up (multiple selection, hidden root, transparent
    // background colours, its look-and-feel, mouse and key listening) with an
    // empty "RootFolder" as root.
    MyTree();
    ~MyTree() override;

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    using juce::TreeView::keyPressed;
    bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;

    //==============================================================================
    // Places pendingNames as fonts into the folder target (the root when
    // null): mode 1 copies, mode 0 moves (the items of moveList leave their
    // old folders). Names already in the folder (case-sensitive) are skipped.
    void CopyOrMove (juce::TreeViewItem* target, int mode);
    // Copies the fonts named into the folder target (the root when null).
    void copyFonts (const juce::StringArray& names, juce::TreeViewItem* target);

    // The stored form of an item and its subtree; the caller owns it.
    std::unique_ptr<juce::XmlElement> writeXML (juce::TreeViewItem* item);

    // Adds a new folder to the top level, named "New Folder" or
    // "New Folder(n)" with the first free n.
    void AddNewItem();
    void menuItemChosenCallback (int result);

    // Deletes the selected items (a folder with its fonts); the hidden root
    // is only deselected.
    void deleteSelectedItems();

    // Saves the tree into the preferences document.
    void saveTree();
    // Replaces the tree with the one a preferences document holds (an empty
    // root when it holds none).
    void loadFrom (const juce::XmlElement& document);

    // Makes newRoot (a folder) the root, deleting the previous one. The root
    // draws no connecting lines for its children.
    void setRoot (std::unique_ptr<CuItem> newRoot);

    // Ends a rename in progress, if any, keeping the typed text.
    void finishRenaming();

    // The view deleted the row component holding an item's rename editor.
    // A rename still open (the row left the visible area) ends keeping the
    // typed text; a finished one has nothing left to do.
    void renameEditorDeleted (CuItem& item, const juce::String& typedText);

    // Drops an item's row component so that the view asks the item for a
    // fresh one (createItemComponent) at once. A rename asked for a row out
    // of view scrolls the row into view, or ends when its folder is closed.
    void discardRowComponent (CuItem& item);

    //==============================================================================
    // What the items ask for.
    // A font clicked: the family is previewed.
    void previewFamily (const juce::String& family);
    // A font double-clicked: the selected family is applied.
    void requestApply();
    // The selection changed: the tree takes the focus and previews the
    // family the selection names (CuItem::selectedFamily).
    void selectionChanged();
    // A drag starts: the selected fonts, in tree order, become the pending
    // names and the items to move.
    void collectDraggedFonts();
    // A folder's rename editor is wanted (the item's editState is 1).
    void renameStarted (CuItem& item);
    // A rename ended normally (editState back to 0, the name taken): the
    // editor goes, the folder takes its place in order and the tree is saved.
    void renameEnded (CuItem& item);
    // An item is being deleted.
    void itemDeleted (CuItem& item, bool wasRenaming);

    // An empty tree shows emptyHint instead of a blank box.
    static const char* const emptyHint;
    bool showsEmptyHint() const;
    // Where the hint's text goes: centred, with a margin, in a tree of that size.
    static juce::Rectangle<int> emptyHintArea (int width, int height);

    // Makes the stored form of root the preferences document's tree
    // (FavouritesModel::store).
    static void storeTree (juce::XmlElement& document, juce::TreeViewItem& root);

    //==============================================================================
    bool applyRequested = false;
    bool treeChanged = false;
    juce::String sampleText;
    juce::StringArray pendingNames;
    juce::Array<juce::TreeViewItem*> moveList;
    juce::Font selectedFont;
    bool editing = false;
    int hovering = 0, hoverY = 0, hoverHeight = 0, noHoverRow = 1;
    juce::PopupMenu menu;
    int menuOpen = 0;
    CBFeelT treeFeel;
    juColors* colours = nullptr;

private:
    void trackHover (const juce::MouseEvent&);
    juce::TreeViewItem* dropTargetAt (juce::Point<int> positionInTree, bool rootWhenNone);
    void forgetOpenCloseButtonUnderMouse();
    // The rows' content resizes whenever the tree gains or loses rows: the
    // hint, drawn behind it, is repainted then.
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    // After a rename: the folder sorted among its siblings, the drag state
    // dropped, the tree saved.
    void settleRenamed (CuItem& item);

    bool replacingRows = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyTree)
};
