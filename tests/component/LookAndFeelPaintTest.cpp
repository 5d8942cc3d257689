#include "support/ColourFixture.h"
#include "support/X11Window.h"
#include "support/PixelTools.h"
#include "ui/cbfeelt.h"
#include "ui/cbfeelte.h"

namespace
{
//==============================================================================
class TreeTrianglePaint : public ThemedFixture {};

TEST_P (TreeTrianglePaint, PointsDownWhenOpenAndRightWhenClosed)
{
    CBFeelT feel;

    auto draw = [&feel] (bool open, bool mouseOver)
    {
        juce::Image image (juce::Image::ARGB, 24, 24, true);
        juce::Graphics g (image);
        feel.drawTreeviewPlusMinusBox (g, { 100.0f, 100.0f, 5.0f, 5.0f }, juce::Colours::red, open, mouseOver);
        return image;
    };

    const auto tri = grey ("tri");
    const auto open = draw (true, false), closed = draw (false, false);

    // Inside both, inside only the open one (upper right), inside only the closed one (lower left).
    EXPECT_TRUE (pixelIs (open, 11, 13, tri));
    EXPECT_TRUE (pixelIs (closed, 11, 13, tri));
    EXPECT_TRUE (pixelIs (open, 14, 12, tri, 10));
    EXPECT_EQ (closed.getPixelAt (14, 12).getAlpha(), 0);
    EXPECT_TRUE (pixelIs (closed, 9, 17, tri, 10));
    EXPECT_EQ (open.getPixelAt (9, 17).getAlpha(), 0);

    // The given area, colour and mouse-over state change nothing.
    EXPECT_TRUE (inkBounds (open, open.getBounds(), juce::Colours::transparentBlack, 0)
                     .getIntersection ({ 0, 0, 7, 24 }).isEmpty());
    const auto hovered = draw (true, true);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ (hovered.getPixelAt (x, y), open.getPixelAt (x, y));
}

INSTANTIATE_TEST_SUITE_P (Themes, TreeTrianglePaint, ::testing::ValuesIn (themeCases()), themeCaseName);

//==============================================================================
class EditorOutlinePaint : public ThemedFixture
{
protected:
    CBFeelTE feel;
    juce::Component parent;
    juce::TextEditor editor;

    const juce::Colour background { 0xff405060 };
    const juce::Colour outline { 0xffd02010 };
    const juce::Colour focusedOutline { 0xff10d020 };

    void SetUp() override
    {
        ThemedFixture::SetUp();
        parent.setSize (120, 40);
        parent.addAndMakeVisible (editor);
        editor.setBounds (0, 0, 120, 40);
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
        for (auto p : { juce::Point<int> (0, 0), { 60, 0 }, { 0, 20 }, { 119, 20 }, { 60, 39 }, { 119, 39 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, colour)) << p.toString();
        EXPECT_TRUE (pixelIs (image, 60, 20, background));
    }
};

TEST_P (EditorOutlinePaint, UnfocusedEditorUsesItsOutlineColour)
{
    expectOutline (outline);
    EXPECT_EQ (feel.findColour (juce::PopupMenu::highlightedBackgroundColourId), rgb ("combosel"));
    EXPECT_EQ (feel.findColour (juce::PopupMenu::backgroundColourId), grey ("popbg"));
}

TEST_P (EditorOutlinePaint, DisabledEditorOrParentHasNoOutline)
{
    for (auto* disabled : { static_cast<juce::Component*> (&editor), &parent })
    {
        disabled->setEnabled (false);
        const auto image = render (editor);
        for (auto p : { juce::Point<int> (0, 0), { 60, 0 }, { 0, 20 }, { 119, 39 } })
            EXPECT_FALSE (pixelIs (image, p.x, p.y, outline, 60)) << p.toString();
        disabled->setEnabled (true);
    }
}

INSTANTIATE_TEST_SUITE_P (Themes, EditorOutlinePaint, ::testing::ValuesIn (themeCases()), themeCaseName);

// Keyboard focus needs a window on a display; without one these cases are skipped.
class EditorOutlineFocus : public ColourFixture
{
protected:
    CBFeelTE feel;

    void SetUp() override
    {
        if (! testDisplayAvailable())
            GTEST_SKIP() << "no display for keyboard focus";
    }
};

TEST_F (EditorOutlineFocus, FocusedEditorUsesTheFocusedColourUnlessReadOnly)
{
    juce::Component window;
    window.setSize (120, 40);
    window.addToDesktop (0);
    window.setVisible (true);

    juce::TextEditor editor;
    window.addAndMakeVisible (editor);
    editor.setBounds (0, 0, 120, 40);
    editor.setLookAndFeel (&feel);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xffd02010));
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff10d020));

    window.toFront (true);
    for (int attempt = 0; attempt < 50 && ! editor.hasKeyboardFocus (true); ++attempt)
    {
        editor.grabKeyboardFocus();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    if (editor.hasKeyboardFocus (true))
    {
        EXPECT_TRUE (pixelIs (render (editor), 0, 20, juce::Colour (0xff10d020)));
        editor.setReadOnly (true);
        EXPECT_TRUE (pixelIs (render (editor), 0, 20, juce::Colour (0xffd02010)));
    }
    else
    {
        ADD_FAILURE() << "the editor did not get the keyboard focus";
    }

    editor.setLookAndFeel (nullptr);
}
}
