#include "favourites/mytree.h"
#include "favourites/cucomp.h"
#include "favourites/cuitem.h"
#include "favourites/favouritesmodel.h"
#include "ui/jucolors.h"
#include "ui/modalpresenter.h"
#include "ui/panelfont.h"

#include <cstdlib>

MyTree::MyTree()
    : colours (juColors::instance())
{
    setName ({});
    setMultiSelectEnabled (true);
    setRootItemVisible (false);
    setColour (backgroundColourId, colours->grey ("listbg").withAlpha ((juce::uint8) 0));
    setColour (selectedItemBackgroundColourId, juce::Colours::transparentBlack);
    setLookAndFeel (&treeFeel);

    // Events on the tree itself arrive directly; those of every row, the
    // scroll bars and the rename editor through the viewport.
    getViewport()->addMouseListener (this, true);

    // The viewport passes keys straight to the tree's own key handling, so
    // it gets the listener as well as the tree.
    addKeyListener (this);
    getViewport()->addKeyListener (this);

    getViewport()->getViewedComponent()->addComponentListener (this);

    setRoot (CuItem::makeRoot());
}

MyTree::~MyTree()
{
    menu.setLookAndFeel (nullptr);
    if (auto* content = getViewport()->getViewedComponent())
        content->removeComponentListener (this);
    deleteRootItem();
    getViewport()->removeKeyListener (this);
    removeKeyListener (this);
    getViewport()->removeMouseListener (this);
    setLookAndFeel (nullptr);
}

//==============================================================================
void MyTree::setRoot (std::unique_ptr<CuItem> newRoot)
{
    moveList.clear();
    editing = false;

    if (newRoot != nullptr)
        newRoot->setLinesDrawnForSubItems (false);

    forgetOpenCloseButtonUnderMouse();
    std::unique_ptr<juce::TreeViewItem> oldRoot (getRootItem());
    setRootItem (newRoot.release());
}

std::unique_ptr<juce::XmlElement> MyTree::writeXML (juce::TreeViewItem* item)
{
    return item != nullptr ? CuItem::toXml (*item) : nullptr;
}

void MyTree::saveTree()
{
    if (auto* root = getRootItem(); root != nullptr && colours->prefs != nullptr)
        storeTree (*colours->prefs, *root);
}

void MyTree::storeTree (juce::XmlElement& document, juce::TreeViewItem& root)
{
    FavouritesModel::store (document, CuItem::toNode (root));
}

void MyTree::loadFrom (const juce::XmlElement& document)
{
    setRoot (CuItem::fromNode (FavouritesModel::readDocument (document)));
}

//==============================================================================
void MyTree::AddNewItem()
{
    auto* root = getRootItem();

    if (root == nullptr)
        return;

    juce::StringArray folderNames;

    for (int i = 0; i < root->getNumSubItems(); ++i)
        if (auto* item = root->getSubItem (i); item->mightContainSubItems())
            folderNames.add (item->getUniqueName());

    auto* folder = new CuItem (true, FavouritesModel::newFolderName (folderNames));
    folder->setLinesDrawnForSubItems (true);
    root->addSubItem (folder, 0);
    CuItem::sortChildrenOf (*root);
}

void MyTree::deleteSelectedItems()
{
    while (getNumSelectedItems() > 0)
    {
        auto* item = getSelectedItem (0);
        auto* parent = item->getParentItem();

        if (parent == nullptr)
            item->setSelected (false, false);
        else
            parent->removeSubItem (item->getIndexInParent(), true);
    }
}

void MyTree::CopyOrMove (juce::TreeViewItem* target, int mode)
{
    if (target == nullptr)
        target = getRootItem();

    if (target == nullptr)
        return;

    if (! target->mightContainSubItems() && target->getParentItem() != nullptr)
        target = target->getParentItem();

    if (! target->isOpen())
        target->setOpen (true);

    juce::StringArray present;

    for (int i = 0; i < target->getNumSubItems(); ++i)
        if (auto* child = target->getSubItem (i); ! child->mightContainSubItems())
            present.add (child->getUniqueName());

    for (auto& fontName : FavouritesModel::fontsToAdd (present, pendingNames))
        target->addSubItem (new CuItem (false, fontName));

    CuItem::sortChildrenOf (*target);

    if (mode == 0)
    {
        // Deleting an item takes it out of moveList, so work on a copy.
        const auto moved = moveList;

        for (auto* item : moved)
            if (moveList.contains (item))
                if (auto* parent = item->getParentItem(); parent != nullptr && parent != target)
                    parent->removeSubItem (item->getIndexInParent(), true);

        moveList.clear();
    }

    treeChanged = true;
    sendChangeMessage();
    saveTree();
}

void MyTree::copyFonts (const juce::StringArray& names, juce::TreeViewItem* target)
{
    pendingNames = names;
    CopyOrMove (target, 1);
}

void MyTree::finishRenaming()
{
    std::function<void (juce::TreeViewItem&)> finish = [&] (juce::TreeViewItem& item)
    {
        for (int i = item.getNumSubItems(); --i >= 0;)
            if (auto* child = item.getSubItem (i))
                finish (*child);

        if (auto* cuItem = dynamic_cast<CuItem*> (&item); cuItem != nullptr && cuItem->editState == 1)
        {
            if (auto* editor = cuItem->getRenameEditor())
            {
                cuItem->closeEditor (*editor);
            }
            else
            {
                cuItem->editState = 0;
                editing = false;
                discardRowComponent (*cuItem);
            }
        }
    };

    if (auto* root = getRootItem())
        finish (*root);
}

//==============================================================================
void MyTree::discardRowComponent (CuItem& item)
{
    auto* root = getRootItem();

    if (root == nullptr || item.getOwnerView() != this)
        return;

    forgetOpenCloseButtonUnderMouse();

    juce::Component::SafePointer<juce::Component> oldRow (getItemComponent (&item));
    const auto viewPosition = getViewport()->getViewPosition();

    // The view drops the row components of items it no longer shows and
    // creates components for rows that have none, both at once when the root
    // changes: taking the root away and back gives every row a fresh one.
    // On the way the view may show the top rows for a moment: an editor made
    // and dropped then is no rename ending.
    const juce::ScopedValueSetter<bool> replacing (replacingRows, true);
    setRootItem (nullptr);
    setRootItem (root);
    getViewport()->setViewPosition (viewPosition);

    if (item.editState == 1 && getItemComponent (&item) == nullptr)
    {
        scrollToKeepItemVisible (&item);

        if (getItemComponent (&item) == nullptr)
        {
            item.editState = 0;
            editing = false;
            return;
        }
    }

    if (oldRow == nullptr || oldRow.getComponent() != getItemComponent (&item))
        return;

    // The view keeps a row while the mouse is held inside it: hide a finished
    // editor now and try again once the button is up.
    if (item.editState != 1)
        for (auto* child : oldRow->getChildren())
            if (auto* comp = dynamic_cast<CuComp*> (child))
                comp->setVisible (false);

    juce::Timer::callAfterDelay (50, [tree = SafePointer<MyTree> (this), safeItem = SafePointer<CuItem> (&item)]
    {
        if (tree != nullptr && safeItem != nullptr)
            tree->discardRowComponent (*safeItem);
    });
}

void MyTree::renameEditorDeleted (CuItem& item, const juce::String& typedText)
{
    // Ending a rename sets editState to 0 before its editor goes.
    if (item.editState == 0 || replacingRows)
        return;

    // The view is in the middle of updating its rows: take the text and leave
    // editing now, sort and save once it is done.
    // As when a rename ends normally, an emptied name keeps the earlier one.
    if (typedText.trim().isNotEmpty())
        item.name = typedText;
    item.editState = 0;
    editing = false;

    juce::MessageManager::callAsync ([tree = SafePointer<MyTree> (this), safeItem = SafePointer<CuItem> (&item)]
    {
        if (tree == nullptr || safeItem == nullptr || safeItem->getOwnerView() != tree.getComponent())
            return;

        tree->settleRenamed (*safeItem);
    });
}

void MyTree::renameStarted (CuItem& item)
{
    editing = true;
    discardRowComponent (item);
}

void MyTree::renameEnded (CuItem& item)
{
    // This deletes the editor.
    discardRowComponent (item);
    editing = false;
    settleRenamed (item);
}

void MyTree::settleRenamed (CuItem& item)
{
    if (auto* parent = item.getParentItem())
        CuItem::sortChildrenOf (*parent);

    item.treeHasChanged();
    pendingNames.clear();
    moveList.clear();

    // Saved at once, so that the new name survives the panel being closed.
    saveTree();
}

void MyTree::itemDeleted (CuItem& item, bool wasRenaming)
{
    // A deleted item must not stay behind in the drag state, and a rename
    // that can no longer end must not keep the tree in editing mode.
    moveList.removeAllInstancesOf (&item);

    if (wasRenaming)
        editing = false;
}

//==============================================================================
void MyTree::previewFamily (const juce::String& family)
{
    selectedFont = CuItem::fontNamed (family);
    sendChangeMessage();
}

void MyTree::requestApply()
{
    applyRequested = true;
    sendChangeMessage();
}

void MyTree::selectionChanged()
{
    if (isShowing())
        grabKeyboardFocus();

    // A folder is never previewed or applied; a selection without fonts
    // (a folder alone, or nothing) names no family, as at start.
    selectedFont = CuItem::selectedFamily (*this);
    sendChangeMessage();
}

void MyTree::collectDraggedFonts()
{
    moveList.clear();
    pendingNames.clear();

    for (int i = 0; i < getNumSelectedItems(); ++i)
    {
        if (auto* item = dynamic_cast<CuItem*> (getSelectedItem (i)); item != nullptr && ! item->isFolder)
        {
            moveList.add (item);
            pendingNames.add (item->name);
        }
    }
}

void MyTree::forgetOpenCloseButtonUnderMouse()
{
    // The view remembers the row component whose open/close button is under
    // the mouse and forgets it only when the row's item is deleted, not when
    // the row component goes because the row left the visible area (scrolling,
    // a folder closing, a rebuild). The next mouse move would then write into
    // the freed component. So the view is told the mouse is elsewhere right
    // after each move has been handled (the buttons look the same either way):
    // it never holds that pointer between two events. (It is set on moves,
    // exits, presses and releases; the tree, a listener of the viewport,
    // hears each of them after the view.)
    auto* content = getViewport()->getViewedComponent();

    if (content == nullptr)
        return;

    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> away (-1.0f, -1.0f);
    content->mouseExit (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), away, {},
                                          juce::MouseInputSource::defaultPressure,
                                          juce::MouseInputSource::defaultOrientation,
                                          juce::MouseInputSource::defaultRotation,
                                          juce::MouseInputSource::defaultTiltX,
                                          juce::MouseInputSource::defaultTiltY,
                                          content, content, now, away, now, 0, false));
}

//==============================================================================
void MyTree::trackHover (const juce::MouseEvent& e)
{
    hovering = 1;

    if (auto* item = getItemAt (e.getEventRelativeTo (this).getPosition().y))
    {
        hoverHeight = item->getItemHeight();
        hoverY = item->getItemPosition (false).getY() - getViewport()->getViewPositionY();
        noHoverRow = 0;
    }
    else
    {
        noHoverRow = 1;
    }

    repaint();
}

void MyTree::mouseMove (const juce::MouseEvent& e)
{
    // The view has handled this move already (listeners come after it).
    forgetOpenCloseButtonUnderMouse();
    trackHover (e);
}

void MyTree::mouseExit (const juce::MouseEvent&)
{
    forgetOpenCloseButtonUnderMouse();
    hovering = 0;
    repaint();
}

void MyTree::mouseDown (const juce::MouseEvent& e)
{
    // Presses and releases update the view's button under the mouse as well.
    forgetOpenCloseButtonUnderMouse();

    if (! e.mods.isPopupMenu() || menuOpen != 0 || editing)
        return;

    trackHover (e);
    menuOpen = 1;
    menu.clear();

    auto* row = getItemAt (e.getEventRelativeTo (this).getPosition().y);

    if (row != nullptr && row->mightContainSubItems())
    {
        menu.addItem (1, "Add Folder");
        menu.addItem (2, "Delete Items");
        menu.addSeparator();
        menu.addItem (3, "Rename");
        menu.addSeparator();
    }
    else
    {
        const bool hasItems = getRootItem() != nullptr && getRootItem()->getNumSubItems() > 0;
        menu.addItem (1, "Add Folder");
        menu.addItem (2, "Delete Items", hasItems);

        if (! hasItems)
            menu.addSeparator();
    }

    menu.setLookAndFeel (&getLookAndFeel());

    const auto area = juce::Rectangle<int> (1, 1).withPosition (e.getScreenPosition());

    juce::MessageManager::callAsync ([tree = SafePointer<MyTree> (this), area]
    {
        if (tree == nullptr)
            return;

        const auto shown = tree->menu;
        const int result = ModalPresenter::current().showMenu (shown, area);

        if (tree != nullptr)
            tree->menuItemChosenCallback (result);
    });
}

void MyTree::menuItemChosenCallback (int result)
{
    if (result == 1)
    {
        AddNewItem();
        saveTree();
    }
    else if (result == 2)
    {
        deleteSelectedItems();
        saveTree();
    }
    else if (result == 3 && noHoverRow == 0)
    {
        if (auto* item = dynamic_cast<CuItem*> (getItemAt (hoverY)); item != nullptr && item->isFolder)
            item->openEditor();
    }

    menuOpen = 0;
}

void MyTree::mouseUp (const juce::MouseEvent&)
{
    forgetOpenCloseButtonUnderMouse();
}

const char* const MyTree::emptyHint = "Right-click to add a folder, or use \"Add to :\" in Fonts";

bool MyTree::showsEmptyHint() const
{
    auto* root = getRootItem();
    return root == nullptr || root->getNumSubItems() == 0;
}

juce::Rectangle<int> MyTree::emptyHintArea (int width, int height)
{
    return { 14, (height - 48) / 2, juce::jmax (0, width - 28), 48 };
}

void MyTree::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (wasResized)
        repaint();
}

void MyTree::paint (juce::Graphics& g)
{
    auto& feel = getLookAndFeel();
    feel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    feel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));

    g.fillAll (colours->grey ("listbg"));

    if (! editing && hovering == 1 && noHoverRow == 0)
    {
        // (isVerticalScrollBarShown only says whether the bar may appear.)
        const bool barVisible = getViewport()->getVerticalScrollBar().isVisible();
        const int width = barVisible ? getWidth() - 19 : getWidth();
        g.setColour (colours->grey ("listover").withAlpha ((juce::uint8) 100));
        g.fillRect (0, hoverY, width, hoverHeight);
    }

    // In the tree's own text colour and the panel's face, so it reads like
    // the rows it stands in for.
    if (showsEmptyHint())
    {
        g.setColour (colours->grey ("listtext"));
        g.setFont (PanelFont::withHeight (13.0f));
        g.drawFittedText (emptyHint, emptyHintArea (getWidth(), getHeight()), juce::Justification::centred, 3, 1.0f);
    }

    g.fillAll (findColour (backgroundColourId));
}

//==============================================================================
bool MyTree::isInterestedInFileDrag (const juce::StringArray&)
{
    return false;
}

bool MyTree::isInterestedInDragSource (const SourceDetails&)
{
    return true;
}

juce::TreeViewItem* MyTree::dropTargetAt (juce::Point<int> position, bool rootWhenNone)
{
    if (auto* item = getItemAt (position.y))
        return item->mightContainSubItems() ? item : item->getParentItem();

    return rootWhenNone ? getRootItem() : nullptr;
}

void MyTree::itemDragMove (const SourceDetails& details)
{
    clearSelectedItems();

    if (auto* target = dropTargetAt (details.localPosition, false))
        target->setSelected (true, false);
}

void MyTree::itemDropped (const SourceDetails& details)
{
    CopyOrMove (dropTargetAt (details.localPosition, true), 0);
}

bool MyTree::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto code = key.getKeyCode();
    const bool plain = ! key.getModifiers().isAnyModifierKeyDown();

    if (code == juce::KeyPress::returnKey)
    {
        if (! plain)
            return false;

        if (getNumSelectedItems() == 1)
        {
            if (auto* item = dynamic_cast<CuItem*> (getSelectedItem (0)); item != nullptr && item->isFolder)
            {
                item->openEditor();
                return true;
            }
        }

        selectedFont = CuItem::selectedFamily (*this);
        applyRequested = true;
        sendChangeMessage();
        return true;
    }

    if (plain && (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey))
        sendChangeMessage();

    return false;
}
