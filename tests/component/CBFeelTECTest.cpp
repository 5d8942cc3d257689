/*
 * Checks CBFeelTEC, the rename editor's look-and-feel, on a plain TextEditor given three distinct
 * colours, so every outline pixel can be traced to one of them. The tests cover the unfocused
 * outline, no outline when the editor or its parent is disabled, and the focused outline, which
 * needs a display and gives way to the plain outline when the editor is read-only. They also check
 * that the popup menu colours follow the theme.
 */
#include "support/ColourFixture.h"
#include "support/X11Window.h"
#include "support/PixelTools.h"
#include "ui/cbfeeltec.h"

namespace
{
// The rename editor's look-and-feel, on a plain editor with known colours.
class RenameEditorOutline : public ThemedFixture
{
protected:
    CBFeelTEC feel;
    juce::Component parent;
    juce::TextEditor editor;

    const juce::Colour background { 0xff405060 };
    const juce::Colour outline { 0xffd02010 };
    const juce::Colour focusedOutline { 0xff10d020 };

    void SetUp() override
    {
        ThemedFixture::SetUp();
        parent.setSize (120, 28);
        parent.addAndMakeVisible (editor);
        editor.setBounds (0, 0, 120, 28);
        editor.setLookAndFeel (&feel);
        editor.setColour (juce::TextEditor::backgroundColourId, background);
        editor.setColour (juce::TextEditor::outlineColourId, outline);
        editor.setColour (juce::TextEditor::focusedOutlineColourId, focusedOutline);
    }

    void TearDown() override
    {
        editor.setLookAndFeel (nullptr);
        ThemedFixture::TearDown();
    }

    void expectOutline (juce::Colour colour)
    {
        const auto image = render (editor);
        // Samples the one-pixel border on all four sides of the 120 by 28 editor (x 0 and 119, y 0
        // and 27). The centre, 60, 14, must show the background, so the outline is only a border
        // and not a fill.
        for (auto p : { juce::Point<int> (0, 0), { 60, 0 }, { 0, 14 }, { 119, 14 }, { 60, 27 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, colour)) << p.toString();
        EXPECT_TRUE (pixelIs (image, 60, 14, background));
    }
};

TEST_P (RenameEditorOutline, UnfocusedEditorUsesItsOutlineColourAndTheMenuTakesTheTheme)
{
    expectOutline (outline);
    EXPECT_EQ (feel.findColour (juce::PopupMenu::highlightedBackgroundColourId), rgb ("combosel"));
    EXPECT_EQ (feel.findColour (juce::PopupMenu::backgroundColourId), grey ("popbg"));
}

TEST_P (RenameEditorOutline, DisabledEditorOrParentHasNoOutline)
{
    // Disables the editor and then its parent in turn. Either one turns the outline off, and each
    // is enabled again before the next case.
    for (auto* disabled : { static_cast<juce::Component*> (&editor), &parent })
    {
        disabled->setEnabled (false);
        const auto image = render (editor);
        for (auto p : { juce::Point<int> (0, 0), { 0, 14 }, { 119, 27 } })
            EXPECT_FALSE (pixelIs (image, p.x, p.y, outline, 60)) << p.toString();
        disabled->setEnabled (true);
    }
}

TEST_P (RenameEditorOutline, FocusedEditorUsesTheFocusedColourUnlessReadOnly)
{
    if (! testDisplayAvailable())
        GTEST_SKIP() << "no display for keyboard focus";

    parent.addToDesktop (0);
    parent.setVisible (true);
    parent.toFront (true);

    // Asks for focus up to 50 times, with 20 ms of message loop each, because a new desktop window
    // takes focus only after the display's events arrive.
    for (int attempt = 0; attempt < 50 && ! editor.hasKeyboardFocus (true); ++attempt)
    {
        editor.grabKeyboardFocus();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
    ASSERT_TRUE (editor.hasKeyboardFocus (true));

    expectOutline (focusedOutline);
    // Making the editor read-only brings back the plain outline even though it still holds focus.
    editor.setReadOnly (true);
    expectOutline (outline);
}

INSTANTIATE_TEST_SUITE_P (Themes, RenameEditorOutline, ::testing::ValuesIn (themeCases()), themeCaseName);
} // namespace
