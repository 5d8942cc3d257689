#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "favourites/favouritesmodel.h"

class juColors;
class BoxItemZ;
class MyTree;

// One entry of the favourites tree: a folder (name and children) or a font
// (a family name, always a leaf). The tree view MyTree owns the items; the
// hidden root is a folder named "RootFolder" whose children are the top level.
//
// The items are the view of FavouritesModel's plain nodes: fromXml and
// fromNode build them, toXml and toNode give them back, and every rule about
// the stored form, the order and the names is the model's. fromXml is THE
// reader of a stored tree into items: anything that rebuilds a tree from the
// preferences document goes through it (or the tree's loadFrom) rather than
// parse "Node" elements itself. An item asks its tree to act (preview, apply,
// drag, rename); it never writes the tree's members.
class CuItem : public juce::TreeViewItem,
               public juce::Component,
               public juce::TextEditor::Listener
{
public:
    CuItem (bool isFolder, const juce::String& name);
    ~CuItem() override;

    //==============================================================================
    // The model
    bool mightContainSubItems() override;
    juce::String getUniqueName() const override;
    // The integer part of sampleSize / 0.7: 28 for folders.
    int getItemHeight() const override;

    // A new empty "RootFolder" that draws no connecting lines for its children.
    static std::unique_ptr<CuItem> makeRoot();

    // The stored form of an item and its subtree (FavouritesModel's); fromXml
    // gives nothing for a font without a name.
    static std::unique_ptr<juce::XmlElement> toXml (juce::TreeViewItem& item);
    static std::unique_ptr<CuItem> fromXml (const juce::XmlElement& element);

    // The plain node of an item and its subtree, and the items of a node.
    static FavouritesModel::Node toNode (juce::TreeViewItem& item);
    static std::unique_ptr<CuItem> fromNode (const FavouritesModel::Node& node);

    // The children order (FavouritesModel::compare) applied to items.
    static int compareElements (juce::TreeViewItem* first, juce::TreeViewItem* second);
    static void sortChildrenOf (juce::TreeViewItem& folder);

    //==============================================================================
    // Drawing
    void paintItem (juce::Graphics&, int width, int height) override;
    void paintOpenCloseButton (juce::Graphics&, const juce::Rectangle<float>& area,
                               juce::Colour backgroundColour, bool isMouseOver) override;
    void paintHorizontalConnectingLine (juce::Graphics&, const juce::Line<float>& line) override;
    void paintVerticalConnectingLine (juce::Graphics&, const juce::Line<float>& line) override;
    // A new rename editor while one is requested (editState 1), else nothing.
    std::unique_ptr<juce::Component> createItemComponent() override;

    //==============================================================================
    // Editing
    void itemClicked (const juce::MouseEvent&) override;
    void itemDoubleClicked (const juce::MouseEvent&) override;
    void itemSelectionChanged (bool isNowSelected) override;
    juce::var getDragSourceDescription() override;

    // Starts renaming a folder (not the root): the row gets the rename editor.
    void openEditor();
    // Ends the rename: the editor's text becomes the name and the editor goes.
    void closeEditor (juce::TextEditor& editor);

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    // The open rename editor of this row, if any.
    juce::TextEditor* getRenameEditor() const;

    // The tree view showing this item, if it is a MyTree.
    MyTree* getTree() const;

    // A default font whose typeface name is the given name.
    static juce::Font fontNamed (const juce::String& typefaceName);

    // The family the tree's selection names: the last selected font item in
    // tree order. Folders never name a family; with no font selected this is
    // a default juce::Font, which names none (nothing to preview or apply).
    static juce::Font selectedFamily (const juce::TreeView& tree);

    //==============================================================================
    juColors* colours = nullptr;
    juce::String displayText;
    int sampleSize = 20;
    juce::String name;
    std::unique_ptr<BoxItemZ> caption;
    const bool isFolder;
    int editState = 0; // 0 idle, 1 rename editor requested or open, 2 selection changed
    int lastPaintWidth = 0;

private:
    // The row of a font whose face cannot draw the row's text (its name or the sample text).
    void paintStandIn (juce::Graphics&, const juce::Font& face, int width, int height);
    static void drawDotted (juce::Graphics&, const juce::Line<float>&, juce::Colour);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CuItem)
};
