#include "favourites/cuitem.h"
#include "favourites/cucomp.h"
#include "favourites/mytree.h"
#include "fontlist/boxitem.h"
#include "fontlist/glyphcoverage.h"
#include "fontlist/standinrow.h"
#include "ui/images/imag.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"

namespace
{
// Gives sortSubItems the comparator object it expects, forwarding to CuItem::compareElements.
struct ChildOrder
{
    static int compareElements (juce::TreeViewItem* first, juce::TreeViewItem* second)
    {
        return CuItem::compareElements (first, second);
    }
};
} // namespace

CuItem::CuItem (bool folder, const juce::String& itemName)
    : colours (juColors::instance()),
      name (itemName),
      caption (std::make_unique<BoxItemZ> (juce::Font(), 600, 20)),
      isFolder (folder)
{
}

CuItem::~CuItem()
{
    if (auto* tree = getTree())
        tree->itemDeleted (*this, editState == 1);
}

//==============================================================================
bool CuItem::mightContainSubItems()
{
    return isFolder;
}

juce::String CuItem::getUniqueName() const
{
    return name;
}

int CuItem::getItemHeight() const
{
    // sampleSize 20 gives 20 / 0.7 = 28.57, cut to 28; a sampleSize of 30 would give 42.
    return (int) (sampleSize / 0.7);
}

std::unique_ptr<CuItem> CuItem::makeRoot()
{
    // fromNode turns lines on for every item it builds, a loaded root included; MyTree::setRoot
    // turns them off again for any root it is given.
    auto root = std::make_unique<CuItem> (true, FavouritesModel::rootName);
    root->setLinesDrawnForSubItems (false);
    return root;
}

std::unique_ptr<juce::XmlElement> CuItem::toXml (juce::TreeViewItem& item)
{
    return FavouritesModel::write (toNode (item));
}

std::unique_ptr<CuItem> CuItem::fromXml (const juce::XmlElement& element)
{
    if (auto node = FavouritesModel::read (element))
        return fromNode (*node);

    return nullptr;
}

FavouritesModel::Node CuItem::toNode (juce::TreeViewItem& item)
{
    auto* cuItem = dynamic_cast<CuItem*> (&item);

    FavouritesModel::Node node;
    // An item that is not a CuItem still converts, taking its kind from mightContainSubItems.
    node.isFolder = cuItem != nullptr ? cuItem->isFolder : item.mightContainSubItems();
    node.name = item.getUniqueName();

    for (int i = 0; i < item.getNumSubItems(); ++i)
        node.children.push_back (toNode (*item.getSubItem (i)));

    return node;
}

std::unique_ptr<CuItem> CuItem::fromNode (const FavouritesModel::Node& node)
{
    auto item = std::make_unique<CuItem> (node.isFolder, node.name);
    item->setLinesDrawnForSubItems (true);

    for (auto& child : node.children)
        item->addSubItem (fromNode (child).release());

    return item;
}

int CuItem::compareElements (juce::TreeViewItem* first, juce::TreeViewItem* second)
{
    return FavouritesModel::compare (first->mightContainSubItems(), first->getUniqueName(),
                                     second->mightContainSubItems(), second->getUniqueName());
}

void CuItem::sortChildrenOf (juce::TreeViewItem& folder)
{
    ChildOrder order;
    folder.sortSubItems (order);
}

//==============================================================================
void CuItem::paintItem (juce::Graphics& g, int width, int height)
{
    // Kept so that createItemComponent can size the editor to the painted row.
    lastPaintWidth = width;
    const bool selected = isSelected();

    if (selected)
    {
        g.setColour (colours->rgb ("listsel"));
        g.fillRect (0, 0, width - 1, height);
    }

    if (isFolder)
        sampleSize = 20;

    auto* tree = getTree();
    // A font row shows the tree's sample text when there is one, else its own name; a folder
    // always shows its name in the panel's typeface.
    const bool showsSample = ! isFolder && tree != nullptr && tree->sampleText.isNotEmpty();
    auto font = fontNamed (isFolder ? PanelFont::typefaceName() : name);
    displayText = showsSample ? tree->sampleText : name;

    int textX = 0;

    if (isFolder)
    {
        g.drawImageAt (juce::ImageCache::getFromMemory (imag::foldericonN_png, imag::foldericonN_pngSize), 2, 8);
        // Folder text starts after the icon drawn at x 2, at the same x as CuComp's editor.
        textX = 21;
    }

    font.setHeight ((float) sampleSize);
    g.setColour (colours->grey (selected ? "listseltxt" : "listtext"));

    if (! isFolder && GlyphCoverage::missesSome (font, displayText))
    {
        paintStandIn (g, font, width, height);
        return;
    }

    g.setFont (font);
    g.drawText (displayText, juce::Rectangle<int> (textX, 0, width, height), juce::Justification::centredLeft, false);

    if (showsSample)
    {
        caption->font = font;
        caption->boxHeight = height;
        caption->selected = selected;
        // The caption gets the drawn text's width and 0.7 of the row height, 19 for a 28-pixel
        // row.
        caption->paint (g, font.getStringWidth (displayText), (int) (0.7 * height));
    }
}

void CuItem::paintStandIn (juce::Graphics& g, const juce::Font& face, int width, int height)
{
    // The name in the panel's typeface, placed as the face's text would be,
    // then a sample the face can draw on the same baseline; no caption.
    const auto font = StandInRow::nameFont (sampleSize);
    g.setFont (font);
    g.drawText (name, juce::Rectangle<int> (0, 0, width, height), juce::Justification::centredLeft, false);

    // Centres the name font vertically: height 28, ascent 15 and descent 4 give 14 + 5.5 = 19.5.
    const auto baseline = (float) height * 0.5f + (font.getAscent() - font.getDescent()) * 0.5f;
    StandInRow::paintSample (g, face, font, name, 0.0f, baseline);
}

void CuItem::paintOpenCloseButton (juce::Graphics& g, const juce::Rectangle<float>&,
                                   juce::Colour backgroundColour, bool isMouseOver)
{
    // The box is drawn in a fixed 19 by 27 area at the row's top left; the area passed in is not
    // used.
    if (auto* view = getOwnerView())
        view->getLookAndFeel().drawTreeviewPlusMinusBox (g, { 0.0f, 0.0f, 19.0f, 27.0f },
                                                         backgroundColour, isOpen(), isMouseOver);
}

void CuItem::paintHorizontalConnectingLine (juce::Graphics& g, const juce::Line<float>& line)
{
    drawDotted (g, line, colours->grey ("dots"));
}

void CuItem::paintVerticalConnectingLine (juce::Graphics& g, const juce::Line<float>& line)
{
    drawDotted (g, line, colours->grey ("dots"));
}

void CuItem::drawDotted (juce::Graphics& g, const juce::Line<float>& line, juce::Colour colour)
{
    // Near-zero lines are skipped; one pixel on and one off gives the dotted look.
    if (line.getLength() < 0.1f)
        return;

    const float dashes[] = { 1.0f, 1.0f };
    g.setColour (colour);
    g.drawDashedLine (line, dashes, 2, 1.0f);
}

std::unique_ptr<juce::Component> CuItem::createItemComponent()
{
    // Only a requested rename gives the row a component; in any other state the view draws the row
    // through paintItem alone.
    if (editState != 1)
        return nullptr;

    // Whatever holds the focus gives it up before the editor appears; the editor takes the focus
    // itself on its timer.
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
        focused->giveAwayKeyboardFocus();

    const auto position = getItemPosition (false);
    // Only the row at y 0 passes isTop 1.
    const int isTop = position.getY() == 0 ? 1 : 0;
    // A row not painted yet has no width of its own: use the laid-out width.
    const int width = lastPaintWidth > 0 ? lastPaintWidth : position.getWidth();

    auto component = std::make_unique<CuComp> (name, width, getItemHeight(), isTop);
    component->editor->addListener (this);
    // A safe pointer, because the item can be deleted before its row component.
    component->onDeleted = [item = SafePointer<CuItem> (this)] (const juce::String& typedText)
    {
        if (item != nullptr)
            if (auto* tree = item->getTree())
                tree->renameEditorDeleted (*item, typedText);
    };
    component->setVisible (true);
    return component;
}

//==============================================================================
void CuItem::itemClicked (const juce::MouseEvent& e)
{
    // Only a left-button click on a font previews it.
    if (isFolder || ! e.mods.isLeftButtonDown())
        return;

    if (auto* tree = getTree())
        tree->previewFamily (name);
}

void CuItem::itemDoubleClicked (const juce::MouseEvent&)
{
    if (isFolder)
    {
        // During a rename a double-click does not open or close the folder.
        if (editState != 1)
            setOpen (! isOpen());

        return;
    }

    if (auto* tree = getTree())
        tree->requestApply();
}

void CuItem::itemSelectionChanged (bool)
{
    const bool renaming = getRenameEditor() != nullptr;
    // Set before the focus is given away below, so that textEditorFocusLost ends the rename. It is
    // set even when no rename is open and stays 2 until the next openEditor or closeEditor.
    editState = 2;

    // The focus loss below ends a rename whose editor holds the focus; one
    // whose editor had already lost it would stay open, so end that too, once
    // the selection change is over.
    if (renaming)
    {
        juce::MessageManager::callAsync ([item = SafePointer<CuItem> (this)]
        {
            // Runs only if no new rename or ending has changed editState since.
            if (item != nullptr && item->editState == 2)
                if (auto* editor = item->getRenameEditor())
                    item->closeEditor (*editor);
        });
    }

    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
        focused->giveAwayKeyboardFocus();

    if (auto* tree = getTree())
        tree->selectionChanged();
}

juce::var CuItem::getDragSourceDescription()
{
    // Starting a drag makes the tree record the selected fonts; the description itself is only
    // this item's name.
    if (auto* tree = getTree())
        tree->collectDraggedFonts();

    return name;
}

//==============================================================================
void CuItem::openEditor()
{
    auto* tree = getTree();

    // Only folders below the root, only inside a MyTree, and never twice for the same item.
    if (! isFolder || getParentItem() == nullptr || editState == 1 || tree == nullptr)
        return;

    // Ends any other open rename first, so at most one is open.
    tree->finishRenaming();

    editState = 1;
    tree->renameStarted (*this);
    // The rebuild makes the view ask createItemComponent for the row, which now returns the
    // editor.
    treeHasChanged();
    repaintItem();
}

void CuItem::closeEditor (juce::TextEditor& editor)
{
    // An emptied (or blanked) name keeps the folder's earlier one.
    if (const auto typed = editor.getText(); typed.trim().isNotEmpty())
        name = typed;

    editor.removeListener (this);
    // Reset before renameEnded, so the editor's onDeleted, fired when the tree discards the row,
    // finds no rename running.
    editState = 0;

    // The tree deletes the editor, puts the item in order and saves.
    if (auto* tree = getTree())
    {
        tree->renameEnded (*this);
        return;
    }

    // Without a tree the item sorts and refreshes itself, and nothing is saved.
    if (auto* parent = getParentItem())
        sortChildrenOf (*parent);

    treeHasChanged();
}

void CuItem::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    closeEditor (editor);
}

void CuItem::textEditorEscapeKeyPressed (juce::TextEditor& editor)
{
    // Escape keeps the typed text too; it does not bring back the old name.
    closeEditor (editor);
}

void CuItem::textEditorFocusLost (juce::TextEditor& editor)
{
    // Only a focus loss caused by a selection change ends the rename.
    if (editState == 2)
        closeEditor (editor);
}

juce::TextEditor* CuItem::getRenameEditor() const
{
    if (auto* view = getOwnerView())
        if (auto* row = view->getItemComponent (this))
            for (auto* child : row->getChildren())
                if (auto* comp = dynamic_cast<CuComp*> (child); comp != nullptr && comp->isVisible())
                    return comp->editor.get();

    return nullptr;
}

MyTree* CuItem::getTree() const
{
    return dynamic_cast<MyTree*> (getOwnerView());
}

juce::Font CuItem::fontNamed (const juce::String& typefaceName)
{
    juce::Font font;
    font.setTypefaceName (typefaceName);
    return font;
}

juce::Font CuItem::selectedFamily (const juce::TreeView& tree)
{
    // Counts down so the last selected font wins; font items with an empty name are passed over.
    for (int i = tree.getNumSelectedItems(); --i >= 0;)
        if (auto* item = dynamic_cast<CuItem*> (tree.getSelectedItem (i)); item != nullptr && ! item->isFolder)
            if (item->name.isNotEmpty())
                return fontNamed (item->name);

    return {};
}
