/*
 * Tests for the favourites tree of folders and font rows, driven through FavouritesFixture.
 * build() loads a tree from XML, item() finds a row by its slash path, describeTree() and
 * describeSaved() print the live and stored trees, and pointIn() gives a row's position for mouse
 * and drag events. Menu choices 1 and 2 add a folder and delete the selection. CopyOrMove takes 1
 * for copy and 0 for move, and it acts on pendingNames and moveList, which
 * getDragSourceDescription fills. Selection, clicks and keys set selectedFont and applyRequested.
 * MyTreeMenu checks the right-click menu, which is shown later through the message queue by
 * ScriptedPresenter.
 */
#include "support/FavouritesFixture.h"
#include "support/ScriptedPresenter.h"

namespace
{
//==============================================================================
class MyTreeEditing : public FavouritesFixture {};

TEST_F (MyTreeEditing, AddFolderGoesToTheTopLevelSortedAndIsSaved)
{
    // In describeTree() a folder is printed as Name(children) and a font as its bare name; folders
    // are listed before fonts.
    build ("<Node type='1' name='New Folder'/><Node type='1' name='Zed'><Node type='0' name='x'/></Node>"
           "<Node type='1' name='New Folder(3)'/><Node type='0' name='a'/>");
    item ("Zed/x").setSelected (true, true);

    tree.menuItemChosenCallback (1);
    // "New Folder" and "New Folder(3)" already exist, so the two adds are expected to take the
    // smallest free numbers, (1) and (2). They go to the top level even though Zed/x is selected.
    tree.menuItemChosenCallback (1);

    EXPECT_EQ (describeTree(), "New Folder() New Folder(1)() New Folder(2)() New Folder(3)() Zed(x) a");
    EXPECT_EQ (describeSaved(), describeTree());
    // Two saves are expected to leave only one stored tree.
    EXPECT_EQ (savedTrees(), 1);
    EXPECT_EQ (tree.menuOpen, 0);
    EXPECT_FALSE (tree.editing);
}

TEST_F (MyTreeEditing, SavingKeepsOnlyTheNewestTreeFirstAndLeavesOtherChildren)
{
    auto& prefs = *juColors::instance()->prefs;
    prefs.deleteAllChildElements();
    // A stale Node and an unrelated Other child show that saving replaces the old tree rather than
    // appending to it.
    prefs.addChildElement (new juce::XmlElement ("Node"));
    prefs.addChildElement (new juce::XmlElement ("Other"));

    build ("<Node type='0' name='a'/>");
    tree.menuItemChosenCallback (1);
    tree.menuItemChosenCallback (1);

    ASSERT_EQ (prefs.getNumChildElements(), 2);
    EXPECT_EQ (describeSaved(), "New Folder() New Folder(1)() a");
    // After saving, the newest tree sits at index 0 and the Other element moves to index 1
    // untouched.
    EXPECT_TRUE (prefs.getChildElement (1)->hasTagName ("Other"));
}

TEST_F (MyTreeEditing, DeletingRemovesSelectedItemsAndFoldersWithTheirFonts)
{
    build ("<Node type='1' name='A'><Node type='0' name='x'/><Node type='0' name='y'/></Node>"
           "<Node type='1' name='B'><Node type='0' name='z'/></Node><Node type='0' name='f'/><Node type='0' name='g'/>");
    item ("A").setSelected (true, false);
    item ("A/x").setSelected (true, false);
    item ("B/z").setSelected (true, false);
    item ("g").setSelected (true, false);

    // Deleting folder A takes x and y with it; selecting A/x as well must not fail. B stays,
    // emptied of z.
    tree.menuItemChosenCallback (2);

    EXPECT_EQ (describeTree(), "B() f");
    EXPECT_EQ (tree.getNumSelectedItems(), 0);
    EXPECT_EQ (describeSaved(), "B() f");
}

TEST_F (MyTreeEditing, DeletingNeverRemovesTheRootAndWithoutSelectionOnlySaves)
{
    build ("<Node type='1' name='A'/><Node type='0' name='f'/>");
    juColors::instance()->prefs->deleteAllChildElements();

    root().setSelected (true, false);
    item ("f").setSelected (true, false);
    // Root and f are both selected, but only f is removed; the root is deselected and keeps its
    // name.
    tree.deleteSelectedItems();

    EXPECT_EQ (describeTree(), "A()");
    EXPECT_FALSE (root().isSelected());
    EXPECT_EQ (tree.getRootItem()->getUniqueName(), "RootFolder");

    // Menu choice 2 with nothing selected removes nothing but still writes the tree, which the
    // cleared prefs make visible.
    tree.menuItemChosenCallback (2);
    EXPECT_EQ (describeTree(), "A()");
    EXPECT_EQ (describeSaved(), "A()");
}

//==============================================================================
TEST_F (MyTreeEditing, CopyAddsMissingFontsToTheFolderOpensAndSortsIt)
{
    build ("<Node type='1' name='A'><Node type='0' name='Arial'/><Node type='0' name='Zapf'/></Node>");
    auto& folder = item ("A");
    folder.setOpen (false);
    ChangeCounter messages (tree);

    tree.pendingNames = { "Bodoni", "Arial", "arial", "Bodoni" };
    // Names are matched case-sensitively against the folder's fonts, and duplicates inside
    // pendingNames are not merged.
    tree.CopyOrMove (&folder, 1);

    // "Arial" is there already (same case); "arial" is new; the same name
    // twice in the pending names gives two items.
    EXPECT_EQ (describeTree(), "A(Arial arial Bodoni Bodoni Zapf)");
    EXPECT_TRUE (folder.isOpen());
    EXPECT_TRUE (tree.treeChanged);
    // A copy of several names is expected to send exactly one change message.
    EXPECT_EQ (messages.received(), 1);
    EXPECT_EQ (describeSaved(), describeTree());
    EXPECT_FALSE (dynamic_cast<CuItem*> (folder.getSubItem (2))->isFolder);
}

TEST_F (MyTreeEditing, CopyToTheRootAndWithNothingPending)
{
    build ("<Node type='0' name='m'/><Node type='1' name='A'/>");

    tree.pendingNames = { "b", "A" };
    // A folder named A does not block a font named A; only fonts count as already present.
    tree.CopyOrMove (&root(), 1);
    EXPECT_EQ (describeTree(), "A() A b m");

    tree.pendingNames.clear();
    // A null target with no pending names leaves the tree as it was; treeChanged, set by the copy
    // above, is not cleared.
    tree.CopyOrMove (nullptr, 1);
    EXPECT_EQ (describeTree(), "A() A b m");
    EXPECT_TRUE (tree.treeChanged);
}

TEST_F (MyTreeEditing, MoveMergesIntoTheTargetAndEmptiesTheOldFolders)
{
    build ("<Node type='1' name='A'><Node type='0' name='x'/><Node type='0' name='y'/><Node type='0' name='keep'/></Node>"
           "<Node type='1' name='B'><Node type='0' name='y'/><Node type='0' name='a'/></Node><Node type='0' name='top'/>");
    item ("B").setOpen (false);
    item ("A/x").setSelected (true, false);
    item ("A/y").setSelected (true, false);
    item ("top").setSelected (true, false);

    // Asking any selected row for its drag description gathers all selected fonts into
    // pendingNames in tree order.
    item ("A/x").getDragSourceDescription();
    EXPECT_EQ (tree.pendingNames, juce::StringArray ({ "x", "y", "top" }));

    tree.CopyOrMove (&item ("B"), 0);

    // B already holds y, so the moved y merges with it instead of being added twice. A keeps only
    // its unselected font, and moveList is emptied once the move is done.
    EXPECT_EQ (describeTree(), "A(keep) B(a top x y)");
    EXPECT_TRUE (item ("B").isOpen());
    EXPECT_TRUE (tree.moveList.isEmpty());
    EXPECT_EQ (describeSaved(), describeTree());
}

TEST_F (MyTreeEditing, MovingOntoTheOwnFolderOnlySortsIt)
{
    build ("<Node type='1' name='A'><Node type='0' name='y'/><Node type='0' name='x'/><Node type='0' name='w'/></Node>");
    item ("A/y").setSelected (true, false);
    item ("A/x").setSelected (true, false);
    item ("A/x").getDragSourceDescription();

    juce::Array<juce::TreeViewItem*> before;
    for (int i = 0; i < item ("A").getNumSubItems(); ++i)
        before.add (item ("A").getSubItem (i));

    tree.CopyOrMove (&item ("A"), 0);

    // Dropping a folder's own fonts onto it only re-sorts them; the loop below checks that the
    // same item objects remain.
    EXPECT_EQ (describeTree(), "A(w x y)");
    for (int i = 0; i < item ("A").getNumSubItems(); ++i)
        EXPECT_TRUE (before.contains (item ("A").getSubItem (i)));
}

TEST_F (MyTreeEditing, AMovedItemDeletedBeforeTheDropIsNotTouched)
{
    build ("<Node type='1' name='A'><Node type='0' name='x'/><Node type='0' name='y'/></Node><Node type='1' name='B'/>");
    item ("A/x").setSelected (true, false);
    item ("A/x").getDragSourceDescription();
    ASSERT_EQ (tree.moveList.size(), 1);

    // Deleting an item also takes it out of moveList, so the move cannot touch a freed row.
    tree.deleteSelectedItems();
    EXPECT_TRUE (tree.moveList.isEmpty());

    tree.CopyOrMove (&item ("B"), 0);
    // The deleted x is gone from A, but its name is still pending, so B still receives a font
    // named x.
    EXPECT_EQ (describeTree(), "A(y) B(x)");
}

//==============================================================================
TEST_F (MyTreeEditing, DragStartCollectsSelectedFontsInTreeOrderButNoFolders)
{
    build ("<Node type='1' name='A'><Node type='0' name='x'/></Node><Node type='1' name='B'><Node type='0' name='b'/></Node>"
           "<Node type='0' name='t'/>");
    // Stale entries in moveList and pendingNames are expected to be replaced, not kept, when a
    // drag starts.
    tree.moveList.add (&root());
    tree.pendingNames.add ("stale");

    item ("t").setSelected (true, false);
    item ("B/b").setSelected (true, false);
    item ("A").setSelected (true, false);
    item ("A/x").setSelected (true, false);

    // The description is the row's own name even for a folder; the folder A, though selected, adds
    // nothing to the lists.
    EXPECT_EQ (item ("B").getDragSourceDescription().toString(), "B");
    // Order follows the tree (A/x, B/b, t), not the order of selection (t, B/b, A/x).
    EXPECT_EQ (tree.pendingNames, juce::StringArray ({ "x", "b", "t" }));
    EXPECT_EQ (tree.moveList.size(), 3);
    EXPECT_EQ (tree.moveList[0], &item ("A/x"));

    // A row without a name (which reading and renaming no longer make) gives
    // an empty description, which starts no drag.
    auto* nameless = new CuItem (false, {});
    // The root takes ownership of the raw item, as JUCE tree items do.
    root().addSubItem (nameless);
    EXPECT_TRUE (nameless->getDragSourceDescription().toString().isEmpty());
}

TEST_F (MyTreeEditing, DragMoveHighlightsTheFolderUnderThePointerOnly)
{
    build ("<Node type='1' name='A'><Node type='0' name='x'/></Node><Node type='1' name='B'/><Node type='0' name='t'/>");
    item ("t").setSelected (true, false);

    auto dragAt = [this] (juce::Point<float> p)
    {
        tree.itemDragMove ({ "t", &tree, p.toInt() });
    };

    // During a drag, the folder under the pointer becomes the only selected item, which serves as
    // the drop highlight.
    dragAt (pointIn ("B"));
    EXPECT_EQ (tree.getNumSelectedItems(), 1);
    EXPECT_TRUE (item ("B").isSelected());

    // Over a font inside a folder, the highlight goes to that font's folder.
    dragAt (pointIn ("A/x"));
    EXPECT_EQ (tree.getNumSelectedItems(), 1);
    EXPECT_TRUE (item ("A").isSelected());

    // This point lies below every row, so no item stays selected.
    dragAt ({ 40.0f, 390.0f });
    EXPECT_EQ (tree.getNumSelectedItems(), 0);
}

TEST_F (MyTreeEditing, DropLandsInTheFolderTheFontsFolderOrTheRoot)
{
    struct Case { const char* dropOn; const char* result; };
    // A drop on a font lands in that font's folder; a drop on empty space lands at the top level,
    // and a drop in the source folder leaves x in A.
    const Case cases[] = {
        { "B", "A(y) B(x z)" },
        { "B/z", "A(y) B(x z)" },
        { "A/y", "A(x y) B(z)" },
        { "", "A(y) B(z) x" },
    };

    for (auto c : cases)
    {
        build ("<Node type='1' name='A'><Node type='0' name='x'/><Node type='0' name='y'/></Node>"
               "<Node type='1' name='B'><Node type='0' name='z'/></Node>");
        item ("A/x").setSelected (true, true);
        item ("A/x").getDragSourceDescription();

        const auto where = juce::String (c.dropOn).isEmpty() ? juce::Point<float> (40.0f, 390.0f) : pointIn (c.dropOn);
        tree.itemDropped ({ "x", &tree, where.toInt() });

        EXPECT_EQ (describeTree(), c.result) << c.dropOn;
    }
}

TEST_F (MyTreeEditing, RefusesFileDragsAndAcceptsPanelDrags)
{
    EXPECT_FALSE (tree.isInterestedInFileDrag ({ "/tmp/a.ttf" }));
    // A drag from this panel is accepted even when the source component is null.
    EXPECT_TRUE (tree.isInterestedInDragSource ({ "x", nullptr, {} }));
}

//==============================================================================
TEST_F (MyTreeEditing, SelectingPreviewsTheLastSelectedFontInTreeOrderNeverAFolder)
{
    build ("<Node type='1' name='A'><Node type='0' name='x'/></Node><Node type='1' name='Zed'/>"
           "<Node type='0' name='Bodoni'/>");
    ChangeCounter messages (tree);
    // The default font's typeface name stands for "no family selected".
    const auto none = juce::Font().getTypefaceName();

    // Each step adds to the selection or, with "only", replaces it; then the
    // family the selection names and whether the tree told its listener.
    struct Step { const char* path; bool select, only; const char* family; };
    const Step steps[] = {
        { "Bodoni", true,  false, "Bodoni" },
        { "A/x",    true,  false, "Bodoni" },   // Bodoni comes last in tree order
        { "Zed",    true,  false, "Bodoni" },   // a folder after it does not count
        { "Bodoni", false, false, "x" },
        { "A/x",    false, false, nullptr },    // only a folder left: no family
        { "A",      true,  true,  nullptr },
        { "A/x",    true,  false, "x" },
        { "A/x",    false, false, nullptr },
        { "A",      false, false, nullptr },    // nothing selected: no family either
    };

    for (const auto& step : steps)
    {
        item (step.path).setSelected (step.select, step.only);
        SCOPED_TRACE (juce::String (step.select ? "select " : "deselect ") + step.path);
        // selectedFont follows the last selected font in tree order; folders are skipped, and a
        // selection with no fonts gives the default name.
        EXPECT_EQ (tree.selectedFont.getTypefaceName(), step.family != nullptr ? juce::String (step.family) : none);
        // Each selection change must send at least one change message, but none may set
        // applyRequested.
        EXPECT_GE (messages.received(), 1);
        EXPECT_FALSE (tree.applyRequested);
    }

    EXPECT_EQ (item ("A").editState, 2);
}

TEST_F (MyTreeEditing, ClickPreviewsAFontAndDoubleClickAppliesIt)
{
    build ("<Node type='1' name='A'><Node type='0' name='x'/></Node><Node type='0' name='Bodoni'/>");
    ChangeCounter messages (tree);

    // A right click neither previews nor sends a message.
    item ("Bodoni").itemClicked (mouseAt (tree, {}, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (messages.received(), 0);

    item ("Bodoni").itemClicked (mouseAt (tree, {}));
    EXPECT_EQ (tree.selectedFont.getTypefaceName(), "Bodoni");
    EXPECT_EQ (messages.received(), 1);
    EXPECT_FALSE (tree.applyRequested);

    item ("A").itemClicked (mouseAt (tree, {}));
    // Clicking a folder keeps the previous preview.
    EXPECT_EQ (tree.selectedFont.getTypefaceName(), "Bodoni");

    item ("Bodoni").itemDoubleClicked (mouseAt (tree, {}));
    EXPECT_TRUE (tree.applyRequested);
    // Double-clicking applies the font without sending another change message.
    EXPECT_EQ (messages.received(), 1);

    tree.applyRequested = false;
    const bool wasOpen = item ("A").isOpen();
    item ("A").itemDoubleClicked (mouseAt (tree, {}));
    // Double-clicking a folder toggles it open or closed and does not apply anything.
    EXPECT_NE (item ("A").isOpen(), wasOpen);
    EXPECT_FALSE (tree.applyRequested);
}

TEST_F (MyTreeEditing, ClicksThroughTheViewSelectPreviewAndApply)
{
    build ("<Node type='1' name='A'/><Node type='0' name='Bodoni'/><Node type='0' name='Zapf'/>");
    ChangeCounter messages (tree);
    auto* content = tree.getViewport()->getViewedComponent();

    // Sends the mouse events to the viewport's content component, as a real click would,
    // converting the point from tree space into content space.
    auto click = [&] (const juce::String& path, int clicks)
    {
        const auto p = content->getLocalPoint (&tree, pointIn (path));
        auto down = mouseAt (*content, p);
        content->mouseDown (down);
        content->mouseUp (down);
        if (clicks == 2)
            content->mouseDoubleClick (juce::MouseEvent (down.source, p, down.mods, down.pressure, down.orientation,
                                                         down.rotation, down.tiltX, down.tiltY, content, content,
                                                         down.eventTime, p, down.mouseDownTime, 2, false));
    };

    click ("Zapf", 1);
    EXPECT_TRUE (item ("Zapf").isSelected());
    EXPECT_EQ (tree.selectedFont.getTypefaceName(), "Zapf");
    EXPECT_GE (messages.received(), 1);
    EXPECT_FALSE (tree.applyRequested);

    click ("Bodoni", 2);
    EXPECT_TRUE (item ("Bodoni").isSelected());
    // The double click on Bodoni replaces the earlier selection of Zapf and requests apply.
    EXPECT_FALSE (item ("Zapf").isSelected());
    EXPECT_TRUE (tree.applyRequested);
}

//==============================================================================
TEST_F (MyTreeEditing, KeysFollowTheKeyTable)
{
    build ("<Node type='1' name='A'/><Node type='1' name='B'/><Node type='0' name='f'/>");
    ChangeCounter messages (tree);
    const juce::KeyPress ret (juce::KeyPress::returnKey);

    struct Case { juce::KeyPress key; bool consumed; bool message; };
    // Plain Return is consumed and applies. Return with any modifier is ignored. Up and down pass
    // the key on but still send a message because the selection moves.
    const Case cases[] = {
        { ret, true, true },
        { juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0), false, false },
        { juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::ctrlModifier, 0), false, false },
        { juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::altModifier, 0), false, false },
        { juce::KeyPress (juce::KeyPress::upKey), false, true },
        { juce::KeyPress (juce::KeyPress::downKey), false, true },
        { juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0), false, false },
        { juce::KeyPress ('a'), false, false },
        { juce::KeyPress (juce::KeyPress::escapeKey), false, false },
    };

    item ("f").setSelected (true, true);
    // Each received() call counts only messages since the previous one, so this drops the messages
    // from selecting f before the loop starts.
    messages.received();

    for (const auto& c : cases)
    {
        tree.applyRequested = false;
        EXPECT_EQ (tree.keyPressed (c.key, &tree), c.consumed) << c.key.getTextDescription();
        EXPECT_EQ (messages.received(), c.message ? 1 : 0) << c.key.getTextDescription();
        EXPECT_EQ (tree.applyRequested, c.key == ret) << c.key.getTextDescription();
        EXPECT_FALSE (tree.editing);
    }
}

TEST_F (MyTreeEditing, ReturnRenamesASingleSelectedFolderOtherwiseApplies)
{
    build ("<Node type='1' name='A'/><Node type='1' name='B'/><Node type='0' name='f'/>");
    const juce::KeyPress ret (juce::KeyPress::returnKey);

    item ("A").setSelected (true, true);
    item ("B").setSelected (true, false);
    EXPECT_TRUE (tree.keyPressed (ret, &tree));
    EXPECT_TRUE (tree.applyRequested);
    EXPECT_FALSE (tree.editing);
    // Two folders name no family: the request applies nothing.
    EXPECT_EQ (tree.selectedFont.getTypefaceName(), juce::Font().getTypefaceName());

    // With a font among the selected items, Return names the font even when
    // a folder was selected after it.
    tree.applyRequested = false;
    item ("f").setSelected (true, true);
    item ("A").setSelected (true, false);
    // A stale font is set so the check below proves Return recomputes the font from the selection.
    tree.selectedFont = CuItem::fontNamed ("stale");
    EXPECT_TRUE (tree.keyPressed (ret, &tree));
    EXPECT_TRUE (tree.applyRequested);
    EXPECT_EQ (tree.selectedFont.getTypefaceName(), "f");

    tree.applyRequested = false;
    item ("B").setSelected (true, true);
    EXPECT_TRUE (tree.keyPressed (ret, &tree));
    EXPECT_FALSE (tree.applyRequested);
    // A single selected folder makes Return start a rename instead of applying.
    EXPECT_TRUE (tree.editing);
    EXPECT_EQ (item ("B").editState, 1);
}

//==============================================================================
class MyTreeMenu : public FavouritesFixture
{
protected:
    void rightClick (juce::Point<float> p)
    {
        auto* content = tree.getViewport()->getViewedComponent();
        const auto local = content->getLocalPoint (&tree, p);

        // A point inside the content goes to the tree as a content-relative event; a point outside
        // it, such as empty space below the rows, goes to the tree itself.
        if (content->getLocalBounds().toFloat().contains (local))
            tree.mouseDown (mouseAt (*content, local, juce::ModifierKeys::rightButtonModifier));
        else
            tree.mouseDown (mouseAt (tree, p, juce::ModifierKeys::rightButtonModifier));
    }

    static juce::StringArray entries (const juce::PopupMenu& menu)
    {
        juce::StringArray result;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            auto& entry = it.getItem();
            // Each entry becomes "id text", with " (off)" added when disabled, or "-" for a
            // separator.
            result.add (entry.isSeparator ? juce::String ("-")
                                          : juce::String (entry.itemID) + " " + entry.text + (entry.isEnabled ? "" : " (off)"));
        }
        return result;
    }

    ScriptedPresenter presenter;
};

TEST_F (MyTreeMenu, EntriesDependOnTheRowUnderThePointer)
{
    struct Case { const char* tree; const char* row; const char* entries; };
    // Only a folder row adds Rename between separators. An empty tree disables Delete Items and
    // ends with a separator.
    const Case cases[] = {
        { "<Node type='1' name='A'/><Node type='0' name='f'/>", "A", "1 Add Folder|2 Delete Items|-|3 Rename|-" },
        { "<Node type='1' name='A'/><Node type='0' name='f'/>", "f", "1 Add Folder|2 Delete Items" },
        { "<Node type='1' name='A'/><Node type='0' name='f'/>", "", "1 Add Folder|2 Delete Items" },
        { "", "", "1 Add Folder|2 Delete Items (off)|-" },
    };

    for (auto c : cases)
    {
        build (c.tree);
        rightClick (juce::String (c.row).isEmpty() ? juce::Point<float> (40.0f, 390.0f) : pointIn (c.row));
        // The click only marks a menu as pending; the presenter shows it when queued messages run,
        // and menuOpen drops back to 0 afterwards.
        EXPECT_EQ (tree.menuOpen, 1);
        EXPECT_EQ (presenter.menusShown, 0) << "shown later, not inside the click";
        deliverMessages();

        EXPECT_EQ (entries (presenter.lastMenu).joinIntoString ("|"), c.entries) << c.tree << " / " << c.row;
        EXPECT_EQ (tree.menuOpen, 0);
        presenter.menusShown = 0;
    }
}

TEST_F (MyTreeMenu, ChosenEntriesAddDeleteAndRename)
{
    build ("<Node type='1' name='A'/><Node type='0' name='f'/>");

    presenter.menuAnswer = 1;
    rightClick (pointIn ("f"));
    deliverMessages();
    EXPECT_EQ (describeTree(), "A() New Folder() f");
    EXPECT_EQ (describeSaved(), "A() New Folder() f");
    // layOut() is needed after each change so that pointIn() finds the rows at their new
    // positions.
    layOut();

    presenter.menuAnswer = 2;
    item ("f").setSelected (true, true);
    // Delete Items acts on the selection, not on the row under the pointer.
    rightClick (pointIn ("f"));
    deliverMessages();
    EXPECT_EQ (describeTree(), "A() New Folder()");
    layOut();

    presenter.menuAnswer = 3;
    // Rename acts on the folder under the pointer and leaves other folders out of edit mode.
    rightClick (pointIn ("New Folder"));
    deliverMessages();
    EXPECT_TRUE (tree.editing);
    EXPECT_EQ (item ("New Folder").editState, 1);
    EXPECT_EQ (item ("A").editState, 0);
}

TEST_F (MyTreeMenu, NoSecondMenuWhileOneIsShowingOrARenameIsOpen)
{
    build ("<Node type='1' name='A'/><Node type='0' name='f'/>");

    presenter.whileMenuOpen = [this]
    {
        EXPECT_EQ (tree.menuOpen, 1);
        // A right click made while the menu is showing is expected to be ignored.
        rightClick (pointIn ("f"));
    };
    rightClick (pointIn ("A"));
    // Two right clicks before the queue runs still yield a single menu.
    rightClick (pointIn ("A"));
    deliverMessages();
    EXPECT_EQ (presenter.menusShown, 1);

    presenter.whileMenuOpen = nullptr;
    // While a rename editor is open, a right click must not queue a menu.
    item ("A").openEditor();
    rightClick (pointIn ("f"));
    deliverMessages();
    EXPECT_EQ (presenter.menusShown, 1);
    EXPECT_EQ (tree.menuOpen, 0);
}

TEST_F (MyTreeMenu, LeftClicksOpenNoMenuAndADismissedMenuChangesNothing)
{
    build ("<Node type='1' name='A'/>");

    tree.mouseDown (mouseAt (tree, { 40.0f, 390.0f }));
    deliverMessages();
    EXPECT_EQ (presenter.menusShown, 0);

    juColors::instance()->prefs->deleteAllChildElements();
    // The menu is shown, but no entry is chosen, so nothing changes and nothing is saved.
    rightClick ({ 40.0f, 390.0f });
    deliverMessages();
    EXPECT_EQ (presenter.menusShown, 1);
    EXPECT_EQ (describeTree(), "A()");
    EXPECT_EQ (savedTrees(), 0);
}

TEST (MyTreeMenuLifetime, NoMenuForATreeThatIsGone)
{
    ScriptedPresenter presenter;
    presenter.menuAnswer = 1;
    {
        MyTree tree;
        tree.setSize (200, 200);
        tree.mouseDown (mouseAt (tree, { 20.0f, 150.0f }, juce::ModifierKeys::rightButtonModifier));
    }
    // The tree is destroyed before queued messages run, so its pending menu must never be shown.
    deliverMessages();
    EXPECT_EQ (presenter.menusShown, 0);
}
} // namespace
