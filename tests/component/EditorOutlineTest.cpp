/*
 * Checks, for every pairing of an editor look-and-feel with a theme case, how a juce::TextEditor's
 * outline is drawn. The fixture sizes a parent and an editor to the feel's height, installs the
 * feel and sets known background, outline and focused-outline colours. expectOutline renders the
 * editor and samples edge pixels against one colour and the centre against the background. The
 * tests cover an unfocused editor, a disabled editor or parent, and a focused editor, which needs
 * a real window and a display.
 */
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "support/ColourFixture.h"
#include "support/X11Window.h"
#include "support/PixelTools.h"
#include "ui/cbfeelte.h"
#include "ui/cbfeeltec.h"
#include "ui/cbfeeltef.h"

namespace
{
// One of the text editors' look-and-feels, on an editor of the height it is
// used at.
struct EditorFeel
{
    const char* name;
    std::function<std::unique_ptr<CBFeelTE>()> make;
    int height;
};

// GoogleTest prints a parameter with this, so failures show the feel's name rather than raw bytes.
void PrintTo (const EditorFeel& f, std::ostream* os) { *os << f.name; }

template <typename Feel>
std::unique_ptr<CBFeelTE> makeFeel() { return std::make_unique<Feel>(); }

// Each feel is tested at its own height, so the outline's bottom row and middle row move with it.
const EditorFeel editorFeels[] = {
    { "TextEditors",   makeFeel<CBFeelTE>,  40 },
    { "FolderRename",  makeFeel<CBFeelTEC>, 28 },
    { "DetailPreview", makeFeel<CBFeelTEF>, 40 },
};

using EditorThemeCase = std::tuple<EditorFeel, ThemeCase>;

// Each editor look-and-feel in each theme, on a plain editor with known colours.
class EditorOutline : public ColourFixture,
                      public ::testing::WithParamInterface<EditorThemeCase>
{
protected:
    // Member initialisers run in the constructor, before SetUp, and GetParam is already valid
    // there, so each test case builds its own feel.
    std::unique_ptr<CBFeelTE> feel = std::get<0> (GetParam()).make();
    const int height = std::get<0> (GetParam()).height;
    juce::Component parent;
    juce::TextEditor editor;

    const juce::Colour background { 0xff405060 };
    const juce::Colour outline { 0xffd02010 };
    const juce::Colour focusedOutline { 0xff10d020 };

    void SetUp() override
    {
        useTheme (std::get<1> (GetParam()));
        parent.setSize (120, height);
        parent.addAndMakeVisible (editor);
        editor.setBounds (0, 0, 120, height);
        // The feel is installed before the colours are set, so the outline can only come from
        // these three colour ids.
        editor.setLookAndFeel (feel.get());
        editor.setColour (juce::TextEditor::backgroundColourId, background);
        editor.setColour (juce::TextEditor::outlineColourId, outline);
        editor.setColour (juce::TextEditor::focusedOutlineColourId, focusedOutline);
    }

    void TearDown() override
    {
        // The feel is detached before the base teardown and before the unique_ptr member frees it,
        // so the editor never points at a destroyed look-and-feel.
        editor.setLookAndFeel (nullptr);
        ColourFixture::TearDown();
    }

    void expectOutline (juce::Colour colour)
    {
        const auto image = render (editor);
        // For the 40-pixel feels, middle is 20 and bottom is 39; for the 28-pixel one, 14 and 27.
        const int middle = height / 2, bottom = height - 1;
        // The corners, the edge midpoints and the right edge are sampled, so a partial or inset
        // border fails here.
        for (auto p : { juce::Point<int> (0, 0), { 60, 0 }, { 0, middle }, { 119, middle }, { 60, bottom }, { 119, bottom } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, colour)) << p.toString();
        // The centre must stay the background, so an outline colour that fills the whole editor
        // does not pass.
        EXPECT_TRUE (pixelIs (image, 60, middle, background));
    }
};

TEST_P (EditorOutline, UnfocusedEditorUsesItsOutlineColourAndTheMenuTakesTheTheme)
{
    expectOutline (outline);
    EXPECT_EQ (feel->findColour (juce::PopupMenu::highlightedBackgroundColourId), rgb ("combosel"));
    EXPECT_EQ (feel->findColour (juce::PopupMenu::backgroundColourId), grey ("popbg"));
}

TEST_P (EditorOutline, DisabledEditorOrParentHasNoOutline)
{
    // The cast gives the braced list the element type Component*, since &editor and &parent have
    // different types.
    for (auto* disabled : { static_cast<juce::Component*> (&editor), &parent })
    {
        disabled->setEnabled (false);
        const auto image = render (editor);
        for (auto p : { juce::Point<int> (0, 0), { 60, 0 }, { 0, height / 2 }, { 119, height - 1 } })
            EXPECT_FALSE (pixelIs (image, p.x, p.y, outline, 60)) << p.toString();
        // Re-enabling restores the state before the next pass, so each pass has exactly one
        // disabled component.
        disabled->setEnabled (true);
    }
}

// Keyboard focus needs a window on a display; without one this case is skipped.
TEST_P (EditorOutline, FocusedEditorUsesTheFocusedColourUnlessReadOnly)
{
    if (! testDisplayAvailable())
        GTEST_SKIP() << "no display for keyboard focus";

    parent.addToDesktop (0);
    parent.setVisible (true);
    parent.toFront (true);

    // Focus can arrive late, so it is requested again with 20 ms of message dispatch between
    // tries, up to 50 tries (about one second).
    for (int attempt = 0; attempt < 50 && ! editor.hasKeyboardFocus (true); ++attempt)
    {
        editor.grabKeyboardFocus();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
    ASSERT_TRUE (editor.hasKeyboardFocus (true));

    expectOutline (focusedOutline);
    // Making the editor read-only while it still holds focus must bring back the plain outline
    // colour.
    editor.setReadOnly (true);
    expectOutline (outline);
}

// Cases are named feel_theme, for example TextEditors followed by the theme case's name.
INSTANTIATE_TEST_SUITE_P (FeelsAndThemes, EditorOutline,
                          ::testing::Combine (::testing::ValuesIn (editorFeels), ::testing::ValuesIn (themeCases())),
                          [] (const ::testing::TestParamInfo<EditorThemeCase>& info)
                          {
                              return std::string (std::get<0> (info.param).name) + "_" + std::get<1> (info.param).name;
                          });
} // namespace
