/*
 * Drives MyUndoEditor, a text field whose popup menu offers numbered text slots, a layer-text flag
 * and a "Use layer text" action fed by the fetchLayerText callback. Each test builds a fresh
 * editor and sets its slots, flag, read-only state or callback. It then calls addPopupMenuItems,
 * performPopupMenuAction, keyPressed or the clear button, and checks the text, the menu entries
 * and the stored preference values. Effects that arrive by message, such as storing PBtext, are
 * checked only after deliverMessages has run.
 */
#include <gtest/gtest.h>

#include "mainform/myundotext.h"
#include "support/MenuEntries.h"
#include "support/MouseTools.h"
#include "support/PrefsSnapshot.h"

namespace
{
namespace Ids = juce::StandardApplicationCommandIDs;

class MyUndoEditorTest : public PrefsSnapshot
{
protected:
    // These are the preference keys that the tests or the editor use; aTX holds the layer-text
    // flag and PBtext the stored text, as the checks below show.
    MyUndoEditorTest() : PrefsSnapshot ({ "PBtext", "aTX", "ustr1", "ustr2", "ustr3", "ustr4", "ustr5" }) {}
};

TEST_F (MyUndoEditorTest, StartsEmptyNamedWithTheClearButtonHidden)
{
    MyUndoEditor editor;
    EXPECT_EQ (editor.getName(), "gytextUndo");
    EXPECT_TRUE (editor.getText().isEmpty());
    EXPECT_EQ (editor.clearButton.getParentComponent(), &editor);
    EXPECT_FALSE (editor.clearButton.isVisible());
    EXPECT_FALSE (editor.layerText);
}

TEST_F (MyUndoEditorTest, LayerTextFlagComesFromAnyStoredValueButZero)
{
    struct Case { const char* stored; bool flag; };
    // Only a missing aTX attribute or the exact string "0" leaves the flag off; "00" turning it on
    // shows the value is not read as a number.
    const Case cases[] = { { nullptr, false }, { "0", false }, { "1", true }, { "yes", true }, { "", true }, { "00", true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored == nullptr ? "missing" : c.stored);
        if (c.stored == nullptr)
            prefs.removeAttribute ("aTX");
        else
            prefs.setAttribute ("aTX", c.stored);

        // A new editor per case, because the flag is picked up from aTX when the editor is built.
        MyUndoEditor editor;
        EXPECT_EQ (editor.layerText, c.flag);
    }
}

TEST_F (MyUndoEditorTest, LineBreaksStayInSlotLabels)
{
    MyUndoEditor editor;
    // Slot 1 feeds both item 1971 and item 1981, and the newline must survive in each label.
    editor.slots.set (1, "two\nwords");

    juce::PopupMenu menu;
    editor.addPopupMenuItems (menu, nullptr);
    EXPECT_EQ (labelOf (menu, 1971), "two\nwords");
    EXPECT_EQ (labelOf (menu, 1981), "two\nwords");
}

struct MenuState
{
    const char* name;
    bool selection, layerText, readOnly;
    bool cut, copy, paste, del, selectAll;
};

TEST_F (MyUndoEditorTest, MenuItemsIdentifiersAndEnabledStates)
{
    // Layer-text mode turns off every editing item except Copy, which still follows the selection;
    // read-only turns them all off. Cut stays enabled with nothing selected, unlike Copy.
    const MenuState states[] = {
        // name                      sel    layer  ro     cut    copy   paste  del    all
        { "nothing selected",        false, false, false, true,  false, true,  true,  true  },
        { "text selected",           true,  false, false, true,  true,  true,  true,  true  },
        { "layer text, selection",   true,  true,  false, false, true,  false, false, false },
        { "layer text, none",        false, true,  false, false, false, false, false, false },
        { "read-only",               false, false, true,  false, false, false, false, false },
    };

    for (const auto& s : states)
    {
        SCOPED_TRACE (s.name);
        MyUndoEditor editor;
        editor.setText ("sample", false);
        editor.slots.set (5, "five");
        if (s.selection)
            editor.setHighlightedRegion ({ 1, 3 });
        editor.layerText = s.layerText;
        editor.setReadOnly (s.readOnly);
        // Any callback, even one returning an empty outcome, counts as a host for the menu.
        editor.fetchLayerText = [] { return LayerTextScript::Outcome {}; };

        juce::PopupMenu menu;
        editor.addPopupMenuItems (menu, nullptr);

        // Use layer text is expected enabled exactly when Paste is, while Load text and Save text
        // stay enabled in every state.
        const std::vector<MenuEntry> expectedTop {
            { 1990, "Use layer text", s.paste }, separatorEntry(),
            { Ids::cut, "Cut", s.cut }, { Ids::copy, "Copy", s.copy },
            { Ids::paste, "Paste", s.paste }, { Ids::del, "Delete", s.del },
            separatorEntry(), { Ids::selectAll, "Select All", s.selectAll }, separatorEntry(),
            { 0, "Load text", true, true }, { 0, "Save text", true, true } };
        EXPECT_EQ (entriesOf (menu), expectedTop);

        // Without a host to ask, the layer text cannot be had.
        editor.fetchLayerText = nullptr;
        juce::PopupMenu withoutHost;
        editor.addPopupMenuItems (withoutHost, nullptr);
        EXPECT_EQ (entriesOf (withoutHost).front(), (MenuEntry { 1990, "Use layer text", false }));

        // No default text and no layer-text item.
        const std::vector<MenuEntry> expectedLoad {
            { 1971, "[User text 1]", false }, { 1972, "[User text 2]", false }, { 1973, "[User text 3]", false },
            { 1974, "[User text 4]", false }, { 1975, "five", true } };
        ASSERT_NE (subMenuOf (menu, "Load text"), nullptr);
        EXPECT_EQ (entriesOf (*subMenuOf (menu, "Load text")), expectedLoad);
    }
}

TEST_F (MyUndoEditorTest, LoadingASlotClearsTheLayerTextFlag)
{
    prefs.setAttribute ("aTX", "1");
    MyUndoEditor editor;
    editor.slots.set (2, "two");

    // Item 1972 loads slot 2, and loading also writes "0" under aTX at once.
    editor.performPopupMenuAction (1972);
    EXPECT_EQ (editor.getText(), "two");
    EXPECT_FALSE (editor.layerText);
    EXPECT_EQ (pref ("aTX"), "0");
}

TEST_F (MyUndoEditorTest, LayerTextToggleAndTheDefaultTextIdentifier)
{
    MyUndoEditor editor;
    editor.setText ("kept", false);

    // The toggle id turns the flag on and writes "1" without any message delivery.
    editor.performPopupMenuAction (TextSlots::toggleLayerId);
    EXPECT_TRUE (editor.layerText);
    EXPECT_EQ (pref ("aTX"), "1");

    editor.performPopupMenuAction (TextSlots::loadDefaultId);   // not this editor's
    EXPECT_EQ (editor.getText(), "kept");

    editor.toogleLayer();
    EXPECT_FALSE (editor.layerText);
    EXPECT_EQ (pref ("aTX"), "0");
}

TEST_F (MyUndoEditorTest, ClearButtonEmptiesTheTextClearsTheFlagAndHides)
{
    MyUndoEditor editor;
    editor.setBounds (0, 0, 200, 18);
    // Passing true notifies listeners, and the delivered message stores the text under PBtext; the
    // ASSERT confirms that before the clear is tried.
    editor.setText ("sample", true);
    editor.clearButton.setVisible (true);
    editor.toogleLayer();
    deliverMessages();
    ASSERT_EQ (pref ("PBtext"), "sample");

    // Releasing the mouse inside the button triggers the clear, which resets the text, PBtext,
    // aTX, the flag and the button's visibility.
    editor.clearButton.mouseUp (mouseAt (editor.clearButton, { 8, 8 }));
    deliverMessages();

    EXPECT_EQ (editor.getText(), "");
    EXPECT_EQ (pref ("PBtext"), "");
    EXPECT_EQ (pref ("aTX"), "0");
    EXPECT_FALSE (editor.layerText);
    EXPECT_FALSE (editor.clearButton.isVisible());
}

TEST_F (MyUndoEditorTest, ClearButtonSitsAtTheRightEndAsTheWidthChanges)
{
    MyUndoEditor editor;
    // Width 200 puts the button at x 180 and width 95 at x 75, each time 19 by 16 at y 1, checked
    // after a full paint of the editor.
    for (int width : { 200, 95 })
    {
        editor.setSize (width, 18);
        juce::Image image (juce::Image::ARGB, width, 18, true);
        juce::Graphics g (image);
        editor.paintEntireComponent (g, true);
        EXPECT_EQ (editor.clearButton.getBounds(), juce::Rectangle<int> (width - 20, 1, 19, 16));
    }
}
}

TEST_F (MyUndoEditorTest, UseLayerTextFillsTheFieldOrSaysWhyInThePrompt)
{
    using Outcome = LayerTextScript::Outcome;
    struct Case
    {
        const char* name;
        Outcome outcome;
        const char* text;     // the field afterwards
        const char* prompt;
    };
    const Case cases[] = {
        { "a line", { Outcome::line, "Quarterly Report" }, "Quarterly Report", "Type sample text.." },
        { "no text layer", { Outcome::noTextLayer, {} }, "before", MyUndoEditor::noTextLayerPrompt },
        { "empty layer", { Outcome::emptyLayer, {} }, "before", MyUndoEditor::emptyLayerPrompt },
        { "host failure", { Outcome::failed, {} }, "before", MyUndoEditor::failedPrompt },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Removed each time so any PBtext value seen later can only come from this case.
        prefs.removeAttribute ("PBtext");
        MyUndoEditor editor;
        editor.setTextToShowWhenEmpty ("Type sample text..", juce::Colours::grey);
        // Set without notifying, so "before" never reaches PBtext and the failing outcomes leave
        // it empty.
        editor.setText ("before", false);
        int fetched = 0, changes = 0;
        editor.fetchLayerText = [&] { ++fetched; return c.outcome; };
        editor.onTextChange = [&] { ++changes; };

        // Only a line outcome replaces the text and fires onTextChange once; any other outcome
        // keeps "before" and swaps the empty-text prompt for one naming the reason.
        editor.performPopupMenuAction (MyUndoEditor::useLayerTextId);
        deliverMessages();
        EXPECT_EQ (fetched, 1);
        EXPECT_EQ (editor.getText(), c.text);
        EXPECT_EQ (changes, c.outcome.kind == Outcome::line ? 1 : 0) << "listeners hear of a new text only";
        EXPECT_EQ (editor.getTextToShowWhenEmpty(), c.prompt);
        EXPECT_EQ (prefs.getStringAttribute ("PBtext"), c.outcome.kind == Outcome::line ? c.text : "");

        // The message lasts until the text next changes.
        editor.setText ("typed", true);
        deliverMessages();
        EXPECT_EQ (editor.getTextToShowWhenEmpty(), "Type sample text..");
    }
}

TEST_F (MyUndoEditorTest, CommandLAsksForTheLayerTextWhereTheMenuItemWouldBeEnabled)
{
    // Each case after "ready" removes one condition the menu item needs: a callback, the flag
    // being off, or write access.
    const struct { const char* name; bool host, layerText, readOnly; int fetches; } cases[] = {
        { "ready", true, false, false, 1 },
        { "no host", false, false, false, 0 },
        { "layer-text flag", true, true, false, 0 },
        { "read-only", true, false, true, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        MyUndoEditor editor;
        editor.setText ("before", false);
        int fetched = 0;
        if (c.host)
            editor.fetchLayerText = [&] { ++fetched; return LayerTextScript::Outcome { LayerTextScript::Outcome::line, "Quarterly Report" }; };
        editor.layerText = c.layerText;
        editor.setReadOnly (c.readOnly);

        // Command+L is reported as handled in every case, even when nothing is fetched.
        EXPECT_TRUE (editor.keyPressed (juce::KeyPress ('l', juce::ModifierKeys::commandModifier, 0)));
        EXPECT_EQ (fetched, c.fetches);
        EXPECT_EQ (editor.getText(), c.fetches > 0 ? "Quarterly Report" : "before");
    }

    // Plain L is typing.
    MyUndoEditor editor;
    int fetched = 0;
    editor.fetchLayerText = [&] { ++fetched; return LayerTextScript::Outcome {}; };
    // A plain 'l' carrying a text character goes to typing and never calls the callback.
    editor.keyPressed (juce::KeyPress ('l', 0, 'l'));
    EXPECT_EQ (fetched, 0);
}
