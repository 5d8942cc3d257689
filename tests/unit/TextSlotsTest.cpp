/*
 * Runs each test once for MyEditor and once for MyUndoEditor through a typed suite. Keys gives
 * each editor's slot key prefix and the key its current text is saved under, and SlotEditor
 * supplies the editor, the key helpers and a freshly built context menu. Slots are driven through
 * menu ids: loading slot n is 1970 + n and saving into it is 1980 + n. Preferences are read back
 * with pref, which reports "<missing>" for a key nothing wrote.
 */
#include <gtest/gtest.h>

#include "mainform/myeditor.h"
#include "mainform/myundotext.h"
#include "support/MenuEntries.h"
#include "support/MouseTools.h"
#include "support/PrefsSnapshot.h"
#include "support/ScriptedPresenter.h"

// The user text slots as both sample-text editors offer them: labels, saving,
// loading and the context menu shown on a right-click.

namespace
{
// Left undefined except for the two specialisations, so only these two editors can be used.
template <typename Editor> struct Keys;
template <> struct Keys<MyEditor>     { static constexpr const char* slot = "fstr"; static constexpr const char* text = "lastText"; };
template <> struct Keys<MyUndoEditor> { static constexpr const char* slot = "ustr"; static constexpr const char* text = "PBtext"; };

template <typename Editor>
class SlotEditor : public PrefsSnapshot
{
protected:
    // Names every preference key either editor can write, handed to PrefsSnapshot.
    SlotEditor() : PrefsSnapshot ({ "lastText", "PBtext", "aTX",
                                    "fstr1", "fstr2", "fstr3", "fstr4", "fstr5",
                                    "ustr1", "ustr2", "ustr3", "ustr4", "ustr5" }) {}

    // slotKey (3) is "fstr3" for MyEditor and "ustr3" for MyUndoEditor.
    static juce::String slotKey (int n) { return Keys<Editor>::slot + juce::String (n); }
    static juce::String textKey() { return Keys<Editor>::text; }

    juce::PopupMenu menu()
    {
        juce::PopupMenu m;
        // Passes no mouse event. Items come from the editor's current slots, so the menu is
        // rebuilt after each slot change.
        editor.addPopupMenuItems (m, nullptr);
        return m;
    }

    Editor editor;
};

using Editors = ::testing::Types<MyEditor, MyUndoEditor>;
TYPED_TEST_SUITE (SlotEditor, Editors);

// Repeats one code point, so that labels can be built from characters that take two UTF-16 units.
juce::String repeated (juce::juce_wchar c, int times)
{
    juce::String s;
    for (int i = 0; i < times; ++i)
        s += juce::String::charToString (c);
    return s;
}

TYPED_TEST (SlotEditor, LabelsCutAfterSixteenCodePoints)
{
    const juce::juce_wchar grin = 0x1F600;   // outside the basic plane: one code point, two UTF-16 units
    struct Case { juce::String text, label; };
    // At most 16 code points are kept, and ".." is added only when more follow: the last case has
    // 17, so its final "c" is cut.
    const Case cases[] = {
        { "abcdefghijklmnop",           "abcdefghijklmnop" },
        { "abcdefghijklmnopq",          "abcdefghijklmnop.." },
        { "short",                      "short" },
        { repeated (grin, 16),          repeated (grin, 16) },
        { repeated (grin, 17),          repeated (grin, 16) + ".." },
        { "a" + repeated (grin, 14) + "bc", "a" + repeated (grin, 14) + "b.." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text.toStdString());
        EXPECT_EQ (this->editor.trimm (c.text), c.label);

        this->editor.slots.set (2, c.text);
        const auto m = this->menu();
        // Slot 2's label appears on both its load entry and its save entry.
        EXPECT_EQ (labelOf (m, TextSlots::firstLoadId + 1), c.label);
        EXPECT_EQ (labelOf (m, TextSlots::firstSaveId + 1), c.label);
    }
}

TYPED_TEST (SlotEditor, EmptySlotsAreNamedAndCannotBeLoaded)
{
    this->editor.slots.set (4, "four");
    const auto m = this->menu();

    const auto* load = subMenuOf (m, "Load text");
    const auto* save = subMenuOf (m, "Save text");
    ASSERT_NE (load, nullptr);
    ASSERT_NE (save, nullptr);

    std::vector<MenuEntry> loadSlots, expectedLoad, expectedSave;
    // The Load submenu may hold other entries; only those that slotLoadedBy maps to a slot are
    // compared.
    for (auto& e : entriesOf (*load))
        if (TextSlots::slotLoadedBy (e.id) != 0)
            loadSlots.push_back (e);

    for (int n = 1; n <= 5; ++n)
    {
        // Empty slots are named by number, and only a filled slot can be loaded, while every slot
        // can be saved into.
        const juce::String label = n == 4 ? "four" : "[User text " + juce::String (n) + "]";
        expectedLoad.push_back ({ 1970 + n, label, n == 4 });
        expectedSave.push_back ({ 1980 + n, label, true });
    }

    EXPECT_EQ (loadSlots, expectedLoad);
    EXPECT_EQ (entriesOf (*save), expectedSave);
}

TYPED_TEST (SlotEditor, SavingIntoSlotThreeRewritesAllFiveKeys)
{
    for (int n = 1; n <= 5; ++n)
        this->prefs.setAttribute (this->slotKey (n), "stale");

    this->editor.slots.set (1, "kept one");
    this->editor.setText ("the third", false);
    // 1983 saves the current text into slot 3. All five slot keys are then rewritten from the
    // slots, so the stale values of empty slots 2, 4 and 5 become empty.
    this->editor.performPopupMenuAction (1983);

    const char* expected[] = { "kept one", "", "the third", "", "" };
    for (int n = 1; n <= 5; ++n)
    {
        EXPECT_EQ (this->pref (this->slotKey (n)), expected[n - 1]) << n;
        EXPECT_EQ (this->editor.slots.get (n), expected[n - 1]) << n;
    }
}

TYPED_TEST (SlotEditor, LoadingASlotSetsTheTextAndTheTextKeyFollows)
{
    this->editor.slots.set (5, "slot five");
    this->editor.performPopupMenuAction (1975);

    EXPECT_EQ (this->editor.getText(), "slot five");
    // The text key is checked after messages are delivered; it must follow both the load and the
    // later typing.
    deliverMessages();
    EXPECT_EQ (this->pref (this->textKey()), "slot five");

    this->editor.insertTextAtCaret ("!");
    deliverMessages();
    EXPECT_EQ (this->pref (this->textKey()), this->editor.getText());
}

TYPED_TEST (SlotEditor, NumbersOutsideTheSlotsChangeNothing)
{
    for (int n = 1; n <= 5; ++n)
        this->editor.slots.set (n, "slot " + juce::String (n));
    this->editor.setText ("current", false);

    // Slot numbers -1 and 6, and the ids just beside the load and save ranges (1976 and 1980),
    // must not change the text or the slots, nor write any preference.
    for (int n : { -1, 6, 1976, 1980 })
    {
        this->editor.save (n);
        this->editor.performPopupMenuAction (n);
    }
    this->editor.load (6);
    this->editor.load (-1);
    deliverMessages();

    EXPECT_EQ (this->editor.getText(), "current");
    for (int n = 1; n <= 5; ++n)
    {
        EXPECT_EQ (this->editor.slots.get (n), "slot " + juce::String (n));
        EXPECT_EQ (this->pref (this->slotKey (n)), "<missing>");
    }
    EXPECT_EQ (this->pref (this->textKey()), "<missing>");
}

TYPED_TEST (SlotEditor, RightClickShowsTheMenuAndPerformsTheChoice)
{
    ScriptedPresenter presenter;
    // The presenter answers the next menu with 1982, which saves the current text into slot 2.
    presenter.menuAnswer = 1982;
    this->editor.setBounds (0, 0, 200, 60);
    this->editor.setText ("typed", false);

    // A left press must not open the menu.
    this->editor.mouseDown (mouseAt (this->editor, { 20, 10 }, juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (presenter.menusShown, 0);

    this->editor.mouseDown (mouseAt (this->editor, { 20, 10 }, juce::ModifierKeys::rightButtonModifier));
    ASSERT_EQ (presenter.menusShown, 1);
    EXPECT_NE (subMenuOf (presenter.lastMenu, "Save text"), nullptr);
    EXPECT_EQ (this->editor.slots.get (2), "typed");
    EXPECT_EQ (this->pref (this->slotKey (2)), "typed");

    presenter.menuAnswer = 0;   // dismissed
    this->editor.mouseDown (mouseAt (this->editor, { 20, 10 }, juce::ModifierKeys::rightButtonModifier));
    // The menu still appears, but answer 0 performs nothing and the text stays.
    EXPECT_EQ (presenter.menusShown, 2);
    EXPECT_EQ (this->editor.getText(), "typed");
}

TYPED_TEST (SlotEditor, OnlyTheEditingLabelsAreTranslated)
{
    // Installs test translations for every label, including Load text, Save text and Default text.
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (
        "language: Test\n"
        "\"Cut\" = \"Couper\"\n\"Copy\" = \"Copier\"\n\"Paste\" = \"Coller\"\n"
        "\"Delete\" = \"Supprimer\"\n\"Select All\" = \"Tout\"\n"
        "\"Load text\" = \"Charger\"\n\"Save text\" = \"Garder\"\n\"Default text\" = \"Defaut\"\n", false));

    juce::StringArray labels;
    const auto m = this->menu();
    for (juce::PopupMenu::MenuItemIterator it (m, true); it.next();)
        if (! it.getItem().isSeparator)
            labels.add (it.getItem().text);

    // The mappings are removed before the checks, so later tests see untranslated labels.
    juce::LocalisedStrings::setCurrentMappings (nullptr);

    // Only the editing commands take translations: Load text and Save text stay in English, and no
    // entry shows the Default text translation.
    for (auto* translated : { "Couper", "Copier", "Coller", "Supprimer", "Tout", "Load text", "Save text" })
        EXPECT_TRUE (labels.contains (translated)) << translated << " in " << labels.joinIntoString (", ");
    EXPECT_FALSE (labels.contains ("Defaut"));
}
}
