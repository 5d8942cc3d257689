/*
 * Tests for the preview text editor's right-click menu. They check that the menu's Load text entry
 * restores the built-in sample text and that the text is stored under lastText. They also check
 * that stored slot texts appear as one-line labels, that editing items are enabled according to
 * selection, read-only state and a disabled parent, and that menu actions change the text. Stored
 * preferences are read back only after deliverMessages(), because the tests expect the write to
 * arrive through the message queue.
 */
#include <gtest/gtest.h>

#include "mainform/myeditor.h"
#include "support/MenuEntries.h"
#include "support/MouseTools.h"
#include "support/PrefsSnapshot.h"

namespace
{
namespace Ids = juce::StandardApplicationCommandIDs;

// The preview editor's built-in text, as the product documents it.
const char* const documentedDefault =
    "Aa Bb Cc Dd Ee Ff Gg Hh Ii\nJj Kk Ll Mm Nn Oo Pp Qq Rr\nSs Tt Uu Vv Ww Xx Yy Zz\n0123456789\n\n"
    "Lorem ipsum dolor sit amet, consectetur adipisicing elit, sed do eiusmod tempor incididunt ut labore "
    "et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut "
    "aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum "
    "dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui "
    "officia deserunt mollit anim id est laborum.";

class MyEditorTest : public PrefsSnapshot
{
protected:
    // The keys passed to PrefsSnapshot are the preference entries these tests touch: lastText and
    // the five user-text slots.
    MyEditorTest() : PrefsSnapshot ({ "lastText", "fstr1", "fstr2", "fstr3", "fstr4", "fstr5" })
    {
        editor.setMultiLine (true, true);   // as the detail panel sets it up
    }

    MyEditor editor;
};

TEST_F (MyEditorTest, DefaultTextLoadsFromTheMenuAndIsStoredAsLastText)
{
    editor.setText ("something else", false);
    editor.performPopupMenuAction (TextSlots::loadDefaultId);

    // The length is checked before the full text, so a failure shows a plain count rather than a
    // long diff.
    EXPECT_EQ (editor.getText().length(), 536);
    EXPECT_EQ (editor.getText(), documentedDefault);

    // lastText is read only after queued messages run; a check made straight after the menu action
    // would not see the stored value.
    deliverMessages();
    EXPECT_EQ (pref ("lastText"), documentedDefault);
}

TEST_F (MyEditorTest, LineBreaksShowAsSpacesInSlotLabels)
{
    editor.slots.set (1, "two\nwords");
    // "\r\n" is expected to become a single space, not two, which gives "one two three four" with
    // 18 characters.
    editor.slots.set (2, "one\r\ntwo\rthree\nfour");

    juce::PopupMenu menu;
    editor.addPopupMenuItems (menu, nullptr);

    EXPECT_EQ (labelOf (menu, 1971), "two words");
    // Id 1981 is expected to show the same label as 1971, so both entries are built from slot 1's
    // text.
    EXPECT_EQ (labelOf (menu, 1981), "two words");
    // Worked example: the 18-character label is cut to its first 16 characters, "one two three
    // fo", and ".." is added.
    EXPECT_EQ (labelOf (menu, 1972), "one two three fo..");
}

struct MenuState
{
    const char* name;
    bool selection, readOnly, disabledParent;
    bool cut, copy, paste, del;
};

TEST_F (MyEditorTest, MenuItemsIdentifiersAndEnabledStates)
{
    // With no selection, Cut is still expected to be enabled while Copy is not; read-only turns
    // off everything that changes the text but keeps Copy.
    const MenuState states[] = {
        // name                  sel    ro     off    cut    copy   paste  del
        { "nothing selected",    false, false, false, true,  false, true,  true  },
        { "text selected",       true,  false, false, true,  true,  true,  true  },
        { "read-only",           true,  true,  false, false, true,  false, false },
        { "parent disabled",     false, false, true,  false, false, false, false },
    };

    for (const auto& s : states)
    {
        SCOPED_TRACE (s.name);
        juce::Component parent;
        MyEditor e;
        parent.addAndMakeVisible (e);
        e.setText ("some text", false);
        e.slots.set (3, "three");
        if (s.selection)
            e.setHighlightedRegion ({ 0, 4 });
        e.setReadOnly (s.readOnly);
        // A disabled parent disables the editing items even though the editor itself is not
        // disabled; Select All and both submenus stay enabled.
        parent.setEnabled (! s.disabledParent);

        juce::PopupMenu menu;
        e.addPopupMenuItems (menu, nullptr);

        const std::vector<MenuEntry> expectedTop {
            { Ids::cut, "Cut", s.cut }, { Ids::copy, "Copy", s.copy },
            { Ids::paste, "Paste", s.paste }, { Ids::del, "Delete", s.del },
            separatorEntry(), { Ids::selectAll, "Select All", true }, separatorEntry(),
            { 0, "Load text", true, true }, { 0, "Save text", true, true } };
        EXPECT_EQ (entriesOf (menu), expectedTop);

        // Empty slots are listed as "[User text N]" and disabled; slot 3, which holds text, shows
        // that text and can be chosen.
        const std::vector<MenuEntry> expectedLoad {
            { 1970, "Default text", true }, { 1971, "[User text 1]", false }, { 1972, "[User text 2]", false },
            { 1973, "three", true }, { 1974, "[User text 4]", false }, { 1975, "[User text 5]", false } };
        ASSERT_NE (subMenuOf (menu, "Load text"), nullptr);
        EXPECT_EQ (entriesOf (*subMenuOf (menu, "Load text")), expectedLoad);
    }
}

TEST_F (MyEditorTest, EditingItemsActOnTheText)
{
    editor.setText ("alpha beta", false);

    // The region 0..6 covers "alpha " including its space, so deleting it leaves exactly "beta".
    editor.setHighlightedRegion ({ 0, 6 });
    editor.performPopupMenuAction (Ids::del);
    EXPECT_EQ (editor.getText(), "beta");

    editor.performPopupMenuAction (Ids::selectAll);
    EXPECT_EQ (editor.getHighlightedText(), "beta");

    deliverMessages();
    EXPECT_EQ (pref ("lastText"), "beta");
}
}
