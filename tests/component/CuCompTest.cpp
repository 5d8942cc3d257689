/*
 * Tests renaming a folder in the favourites tree, where openEditor puts a CuComp holding a
 * TextEditor into the folder's row. Return, Escape, a selection change or the row leaving view
 * ends the rename. FavouritesFixture builds the tree from XML nodes (type 1 for folders, type 0
 * for fonts) and writes both the tree and its saved copy as text. Each test then checks the name
 * kept, the tree's editing flag, the item's editState and that no editor components remain. The
 * on-screen subclass adds a real desktop window so that keyboard focus and typed keys can be
 * tested.
 */
#include "favourites/cucomp.h"
#include "support/X11Window.h"
#include "support/FavouritesFixture.h"
#include "support/PixelTools.h"
#include "support/ScriptedPresenter.h"

namespace
{
class FolderRename : public FavouritesFixture
{
protected:
    // Builds two folders, A and B (B holding the font x), and a loose font f, then renders once so
    // the rows have components.
    void SetUp() override
    {
        FavouritesFixture::SetUp();
        build ("<Node type='1' name='A'/><Node type='1' name='B'><Node type='0' name='x'/></Node>"
               "<Node type='0' name='f'/>");
        render (tree);
    }

    // Every rename editor component anywhere in the tree.
    juce::Array<CuComp*> editorsInTree()
    {
        juce::Array<CuComp*> found;
        // The lambda is held in a std::function so it can call itself for each child and reach
        // editors at any depth.
        std::function<void (juce::Component&)> walk = [&] (juce::Component& c)
        {
            if (auto* comp = dynamic_cast<CuComp*> (&c))
                found.add (comp);
            for (auto* child : c.getChildren())
                walk (*child);
        };
        walk (tree);
        return found;
    }

    void press (juce::TextEditor& editor, int keyCode)
    {
        // Calls keyPressed on the editor directly, without needing focus; deliverMessages then
        // lets any posted close run.
        editor.keyPressed (juce::KeyPress (keyCode));
        deliverMessages();
    }

    // Counts the row components under the viewport's viewed component, to show that a finished
    // rename leaves the count unchanged.
    int rowComponents() { return tree.getViewport()->getViewedComponent()->getNumChildComponents(); }
};

TEST_F (FolderRename, TheRowGetsAFreshEditorAndReturnTakesItAway)
{
    const int rowsBefore = rowComponents();
    auto& folder = item ("B");

    folder.openEditor();

    auto* editor = folder.getRenameEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editorsInTree().size(), 1);
    EXPECT_EQ (editor->getText(), "B");
    EXPECT_TRUE (tree.editing);
    // editState is 1 while the editor is open and 0 once it is closed; a selection change during
    // the rename sets it to 2, as a later test shows.
    EXPECT_EQ (folder.editState, 1);

    const auto row = folder.getItemPosition (false);
    // The editor starts 21 pixels into the row and is 22 pixels narrower than it, so it ends one
    // pixel short of the row's right edge; it is 28 high.
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (21, 0, row.getWidth() - 22, 28));
    EXPECT_EQ (editor->getParentComponent()->getBounds().getX(), row.getX());

    // The SafePointer turns null when its component is deleted, which shows that Return deletes
    // the editor's holder rather than hiding it.
    juce::Component::SafePointer<juce::Component> comp (editor->getParentComponent());
    editor->setText ("Zed");
    // A stale pending name and a move-list entry are added here so the test can check that ending
    // the rename clears both.
    tree.pendingNames.add ("stale");
    tree.moveList.add (&item ("f"));
    press (*editor, juce::KeyPress::returnKey);

    EXPECT_EQ (comp, nullptr);
    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_EQ (folder.getRenameEditor(), nullptr);
    EXPECT_EQ (folder.name, "Zed");
    EXPECT_EQ (folder.editState, 0);
    EXPECT_FALSE (tree.editing);
    EXPECT_TRUE (tree.pendingNames.isEmpty());
    EXPECT_TRUE (tree.moveList.isEmpty());
    EXPECT_EQ (describeTree(), "A() Zed(x) f");
    // The saved copy matches the tree, so the new name is stored as well as shown.
    EXPECT_EQ (describeSaved(), "A() Zed(x) f");
    EXPECT_EQ (rowComponents(), rowsBefore);
}

TEST_F (FolderRename, EscapeAlsoKeepsTheTypedNameAndAnEmptiedNameKeepsTheOldOne)
{
    struct Case { int key; const char* typed; const char* tree; };
    // Escape does not cancel: it keeps "Aardvark" just as Return would. An empty or blank name
    // keeps B. " Bee" keeps its leading space and is listed before A.
    const Case cases[] = { { juce::KeyPress::escapeKey, "Aardvark", "A() Aardvark() f" },
                           { juce::KeyPress::returnKey, "", "A() B() f" },
                           { juce::KeyPress::escapeKey, "", "A() B() f" },
                           { juce::KeyPress::returnKey, "  ", "A() B() f" },
                           { juce::KeyPress::returnKey, " Bee", " Bee() A() f" } };

    for (auto c : cases)
    {
        // The tree is rebuilt for every case, so each case starts again from folder B.
        build ("<Node type='1' name='A'/><Node type='1' name='B'/><Node type='0' name='f'/>");
        item ("B").openEditor();
        auto* editor = item ("B").getRenameEditor();
        ASSERT_NE (editor, nullptr);
        editor->setText (c.typed);
        press (*editor, c.key);

        EXPECT_EQ (describeTree(), c.tree);
        EXPECT_TRUE (editorsInTree().isEmpty());
    }
}

TEST_F (FolderRename, TheFirstRowsEditorSitsOnePixelLower)
{
    item ("A").openEditor();
    auto* editor = item ("A").getRenameEditor();
    ASSERT_NE (editor, nullptr);

    // A's row is the first one, and its editor sits at y 1 with a height of 27, one pixel lower
    // and shorter than the 28-high editors of other rows.
    EXPECT_EQ (editor->getY(), 1);
    EXPECT_EQ (editor->getHeight(), 27);
    EXPECT_EQ (editor->getX(), 21);
}

TEST_F (FolderRename, OnlyFoldersOtherThanTheRootAreRenamed)
{
    item ("f").openEditor();
    // Neither a font nor the root opens an editor, and the tree does not start editing.
    dynamic_cast<CuItem&> (root()).openEditor();

    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_FALSE (tree.editing);
}

TEST_F (FolderRename, FocusLossEndsTheRenameOnlyAfterASelectionChange)
{
    auto& folder = item ("B");
    folder.setSelected (true, true);
    folder.openEditor();
    auto* editor = folder.getRenameEditor();
    ASSERT_NE (editor, nullptr);
    editor->setText ("Bee");

    // Losing focus while B is still selected leaves the editor open.
    folder.textEditorFocusLost (*editor);
    EXPECT_EQ (folder.getRenameEditor(), editor);
    EXPECT_TRUE (tree.editing);

    item ("f").setSelected (true, true);
    // Selecting f during the rename sets editState to 2; the same focus loss then closes the
    // editor and keeps the typed name.
    EXPECT_EQ (folder.editState, 2);
    folder.textEditorFocusLost (*editor);

    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_EQ (folder.name, "Bee");
    EXPECT_FALSE (tree.editing);
}

TEST_F (FolderRename, AfterAFifthOfASecondTheWholeNameIsSelectedAndTypingReplacesIt)
{
    item ("B").openEditor();
    auto* editor = item ("B").getRenameEditor();
    ASSERT_NE (editor, nullptr);
    auto* comp = dynamic_cast<CuComp*> (editor->getParentComponent());
    ASSERT_NE (comp, nullptr);

    EXPECT_TRUE (editor->getHighlightedRegion().isEmpty());
    EXPECT_FALSE (comp->focusTaken);

    // 300 ms of message loop lets the fifth-of-a-second timer fire. It selects the whole
    // one-letter name (range 0 to 1), sets focusTaken and stops itself.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (300);

    EXPECT_EQ (editor->getHighlightedRegion(), juce::Range<int> (0, 1));
    EXPECT_TRUE (comp->focusTaken);
    EXPECT_FALSE (comp->isTimerRunning());

    // Typing over the selection replaces "B" rather than appending to it.
    editor->insertTextAtCaret ("Qu");
    EXPECT_EQ (editor->getText(), "Qu");
}

TEST_F (FolderRename, StartingASecondRenameEndsTheFirstWithItsText)
{
    item ("A").openEditor();
    item ("A").getRenameEditor()->setText ("Zulu");

    // Opening B's editor first commits "Zulu" to A, which is why A is looked up by its new name.
    item ("B").openEditor();

    EXPECT_EQ (item ("Zulu").editState, 0);
    EXPECT_EQ (item ("B").editState, 1);
    EXPECT_EQ (editorsInTree().size(), 1);
    EXPECT_NE (item ("B").getRenameEditor(), nullptr);
    EXPECT_TRUE (tree.editing);
}

TEST_F (FolderRename, DeletingTheFolderBeingRenamedEndsEditing)
{
    item ("B").openEditor();
    juce::Component::SafePointer<juce::Component> comp (item ("B").getRenameEditor()->getParentComponent());

    // Clearing every item and laying out deletes the rename component and clears the editing flag.
    root().clearSubItems();
    layOut();

    EXPECT_EQ (comp, nullptr);
    EXPECT_FALSE (tree.editing);
}

TEST_F (FolderRename, TheScrollPositionStaysWhenTheRowComponentIsReplaced)
{
    // The stored order is kept, so a folder can sit among the fonts.
    juce::String many;
    // Folder B goes in after font14, among the fonts, so the view can be scrolled to y 300 with
    // B's row in place.
    for (int i = 0; i < 40; ++i)
        many << (i == 15 ? "<Node type='1' name='B'/>" : "") << "<Node type='0' name='font" << i << "'/>";
    build ("<Node type='1' name='A'/>" + many);

    tree.getViewport()->setViewPosition (0, 300);
    layOut();
    const auto before = tree.getViewport()->getViewPosition();
    ASSERT_EQ (before.y, 300);

    // Selecting font20 first shows that opening the editor neither changes the selection nor
    // scrolls the view.
    item ("font20").setSelected (true, true);
    item ("B").openEditor();
    EXPECT_EQ (tree.getViewport()->getViewPosition(), before);
    EXPECT_TRUE (item ("font20").isSelected());

    auto* editor = item ("B").getRenameEditor();
    ASSERT_NE (editor, nullptr);
    press (*editor, juce::KeyPress::returnKey);
    // Closing the editor replaces the row component again, and the view must stay at y 300.
    EXPECT_EQ (tree.getViewport()->getViewPosition(), before);
}

TEST_F (FolderRename, RepeatedRenamesLeaveNoComponentsBehind)
{
    const int rowsBefore = rowComponents();

    for (auto* path : { "A", "B", "A", "B" })
    {
        item (path).openEditor();
        auto* editor = item (path).getRenameEditor();
        ASSERT_NE (editor, nullptr);
        press (*editor, juce::KeyPress::returnKey);
    }

    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_EQ (rowComponents(), rowsBefore);
    EXPECT_EQ (describeTree(), "A() B(x) f");
}

// The folder "M" first, then forty fonts: the tree scrolls.
juce::String folderOverManyFonts (const char* extra = "")
{
    juce::String xml ("<Node type='1' name='M'/>");
    for (int i = 0; i < 40; ++i)
        xml << "<Node type='0' name='font" << juce::String (i).paddedLeft ('0', 2) << "'/>";
    return xml + extra;
}

TEST_F (FolderRename, ARenameWhoseRowScrollsOutOfViewEndsWithTheTypedName)
{
    build (folderOverManyFonts ("<Node type='1' name='Z'/>"));
    ScriptedPresenter presenter;

    item ("M").openEditor();
    auto* editor = item ("M").getRenameEditor();
    ASSERT_NE (editor, nullptr);
    editor->setText ("Tenor");

    // Scrolling drops the row component and the editor with it.
    tree.getViewport()->setViewPosition (0, 600);
    layOut();
    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_FALSE (tree.editing);
    EXPECT_EQ (item ("Tenor").editState, 0);
    // The tree now starts with the folders Tenor and Z, followed by the fonts from font00.
    EXPECT_TRUE (describeTree().startsWith ("Tenor() Z() font00")) << describeTree();
    EXPECT_EQ (describeSaved(), describeTree());

    // Another row selected, then the tree's own use goes on: the menu opens
    // and Return applies the selected font.
    item ("font30").setSelected (true, true);
    deliverMessages();
    EXPECT_FALSE (tree.editing);
    // A right-click at 100, 10 opens the tree's menu now that the rename is over; the presenter
    // counts the menu instead of showing it.
    tree.mouseDown (mouseAt (tree, { 100.0f, 10.0f }, juce::ModifierKeys::rightButtonModifier));
    deliverMessages();
    EXPECT_EQ (presenter.menusShown, 1);
    // Return on the tree now asks to apply the selected font rather than starting a rename.
    EXPECT_TRUE (tree.keyPressed (juce::KeyPress (juce::KeyPress::returnKey), &tree));
    EXPECT_TRUE (tree.applyRequested);

    // Back in view, the row is a plain row with the new name.
    tree.getViewport()->setViewPosition (0, 0);
    layOut();
    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_EQ (item ("Tenor").name, "Tenor");
}

TEST_F (FolderRename, ARenameAskedForARowOutOfViewShowsItsRowOrEndsAtOnce)
{
    build (folderOverManyFonts ("<Node type='1' name='P'><Node type='1' name='Q'/></Node>"));
    // P is closed, so its folder Q has no row.
    item ("P").setOpen (false);
    layOut();

    // Return on a selected folder scrolled out of view: the row comes back
    // into view with its editor.
    item ("M").setSelected (true, true);
    tree.getViewport()->setViewPosition (0, 600);
    layOut();
    // Return on the selected folder M, whose row is scrolled out of view, scrolls back to y 0 and
    // gives M's row an editor.
    EXPECT_TRUE (tree.keyPressed (juce::KeyPress (juce::KeyPress::returnKey), &tree));
    layOut();
    auto* editor = item ("M").getRenameEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (tree.getViewport()->getViewPositionY(), 0);
    editor->setText ("Bass");
    // Selecting another row ends the rename with "Bass" once the messages have run.
    item ("font20").setSelected (true, true);
    deliverMessages();
    EXPECT_FALSE (tree.editing);
    EXPECT_EQ (item ("Bass").editState, 0);

    // A folder inside a closed folder has no row to rename in.
    item ("P/Q").openEditor();
    layOut();
    EXPECT_FALSE (tree.editing);
    EXPECT_EQ (item ("P/Q").editState, 0);
    item ("font21").setSelected (true, true);
    deliverMessages();
    EXPECT_FALSE (tree.editing);
}

TEST_F (FolderRename, TheEditorTakesTheTreesColours)
{
    item ("B").openEditor();
    auto* editor = item ("B").getRenameEditor();
    ASSERT_NE (editor, nullptr);
    auto& colours = *juColors::instance();

    // The editor's colours come from the shared juColors instance, with the selected-row colour as
    // its background, and its font is 20 high.
    EXPECT_EQ (editor->findColour (juce::TextEditor::backgroundColourId), colours.rgb ("listsel"));
    EXPECT_EQ (editor->findColour (juce::TextEditor::focusedOutlineColourId), colours.rgb ("focus"));
    EXPECT_EQ (editor->findColour (juce::TextEditor::highlightColourId), colours.rgb ("texthilite"));
    EXPECT_EQ (editor->findColour (juce::TextEditor::highlightedTextColourId), colours.rgb ("textWhilite"));
    EXPECT_EQ (editor->getFont().getHeight(), 20.0f);
    EXPECT_NE (dynamic_cast<CBFeelTEC*> (&editor->getLookAndFeel()), nullptr);
}

//==============================================================================
// Keyboard focus and typed keys need a window on a display; without one these
// cases are skipped.
class FolderRenameOnScreen : public FolderRename
{
protected:
    void SetUp() override
    {
        // The check comes before the base SetUp, so no tree is built when there is no display.
        if (! testDisplayAvailable())
            GTEST_SKIP() << "no display for keyboard focus";

        FolderRename::SetUp();
        tree.addToDesktop (0);
        tree.setVisible (true);
        tree.toFront (true);

        // Let the window settle (mapped, focused, the display's late focus
        // events handled) before focus matters.
        for (int attempt = 0; attempt < 50 && ! tree.getPeer()->isFocused(); ++attempt)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        // Asks for focus only after the peer reports focus or 50 attempts have passed, then waits
        // for the tree to hold it.
        tree.grabKeyboardFocus();
        waitForFocus (tree);
        layOut();
    }

    // Waits until the component holds the focus steadily, asking again for it
    // while the display's late focus events of the new window still move it.
    bool waitForFocus (juce::Component& c)
    {
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            // The first wait is 20 ms and later ones are 100 ms.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (attempt == 0 ? 20 : 100);

            // Focus counts only if it is still held after a further 100 ms, because late focus
            // events can take it away again.
            if (c.hasKeyboardFocus (true))
            {
                juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
                if (c.hasKeyboardFocus (true))
                    return true;
            }

            // Focus is asked for again only from the fourth attempt on, which gives the window's
            // own focus events time to arrive first.
            if (attempt >= 3)
                c.grabKeyboardFocus();
        }
        return false;
    }

    // A key as the window receives it: to the focused component and up its parents.
    void type (const juce::KeyPress& key)
    {
        // Unlike press, the key goes to whatever holds focus, so a key sent to the wrong place
        // shows up as a failed expectation.
        tree.getPeer()->handleKeyPress (key);
        deliverMessages();
    }
};

TEST_F (FolderRenameOnScreen, TypingReplacesTheNameAndReturnEndsTheRename)
{
    item ("B").setSelected (true, true);
    // Return on a selected folder opens its rename. B still being open shows that the tree's own
    // Return handling did not also run.
    type (juce::KeyPress (juce::KeyPress::returnKey));

    auto* editor = item ("B").getRenameEditor();
    ASSERT_NE (editor, nullptr);
    ASSERT_TRUE (waitForFocus (*editor));
    EXPECT_TRUE (item ("B").isOpen()) << "Return must not reach the tree's own handling";

    // (A late focus event of the new window on a display without a window
    // manager can move the focus; the keys must go to the editor.)
    for (auto c : juce::String ("Cello"))
    {
        ASSERT_TRUE (waitForFocus (*editor));
        // A KeyPress with code 0, no modifiers and only the character stands for a typed letter.
        type (juce::KeyPress (0, {}, c));
    }

    ASSERT_TRUE (waitForFocus (*editor));
    type (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_EQ (describeTree(), "A() Cello(x) f");
    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_FALSE (tree.editing);
}

TEST_F (FolderRenameOnScreen, SelectingAnotherRowEndsTheRenameOtherFocusLossDoesNot)
{
    item ("B").setSelected (true, true);
    item ("B").openEditor();
    auto* editor = item ("B").getRenameEditor();
    ASSERT_NE (editor, nullptr);
    ASSERT_TRUE (waitForFocus (*editor));
    editor->setText ("Bass");

    // Focus moving to the tree alone keeps the editor; only the selection change that follows ends
    // the rename.
    tree.grabKeyboardFocus();
    deliverMessages();
    EXPECT_EQ (item ("B").getRenameEditor(), editor);
    EXPECT_TRUE (tree.editing);

    item ("f").setSelected (true, true);
    deliverMessages();
    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_EQ (describeTree(), "A() Bass(x) f");
    EXPECT_FALSE (tree.editing);
}

TEST_F (FolderRenameOnScreen, ARowHeldUnderTheMouseLosesItsEditorOnceReleased)
{
    item ("B").openEditor();
    auto* editor = item ("B").getRenameEditor();
    ASSERT_NE (editor, nullptr);

    // Press on the folder icon, beside the editor, and keep the button down:
    // the view keeps that row's component while the mouse is held in it.
    const auto icon = pointIn ("B", tree.getIndentSize() + 8);
    auto mouse = [this, icon] (juce::ModifierKeys mods)
    {
        tree.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, icon, mods,
                                          juce::MouseInputSource::defaultPressure,
                                          juce::MouseInputSource::defaultOrientation,
                                          juce::Time::currentTimeMillis());
    };
    // The press goes through the peer like a real mouse press, so the view holds the row's
    // component while the button is down.
    mouse (juce::ModifierKeys::leftButtonModifier);

    // closeEditor during the press removes the editor from the item at once, but any editor
    // component still under the mouse only becomes invisible.
    item ("B").closeEditor (*editor);
    EXPECT_EQ (item ("B").getRenameEditor(), nullptr);
    for (auto* comp : editorsInTree())
        EXPECT_FALSE (comp->isVisible());

    // Releasing the button with no modifiers and running the loop for 150 ms lets the held
    // component be removed.
    mouse ({});
    juce::MessageManager::getInstance()->runDispatchLoopUntil (150);
    EXPECT_TRUE (editorsInTree().isEmpty());
    EXPECT_FALSE (tree.editing);
}

TEST_F (FolderRenameOnScreen, ReturnFromTheFocusedTreeAppliesAFont)
{
    item ("f").setSelected (true, true);
    // With the viewport focused, Return reaches the tree and applies the selected font f; the
    // second press repeats this with the tree itself focused.
    tree.getViewport()->grabKeyboardFocus();
    ASSERT_TRUE (waitForFocus (*tree.getViewport()));

    type (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (tree.applyRequested);

    tree.applyRequested = false;
    tree.grabKeyboardFocus();
    type (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (tree.applyRequested);
}
} // namespace
