/*
 * Exercises the font detail panel FontW against fixture fonts whose style sets are known. The
 * tests cover how the children are cut from the panel's bounds, how the four value controls clamp
 * and store their values under the keys fTh, fsK, fsH and fsW, how tracking and vertical scale
 * change the preview font, and how the bold and italic toggles combine with the style list. They
 * also cover what the style list keeps across families, which messages the panel sends, the theme
 * colours taken at paint, and the applying of the shown face from the menu and from Ctrl+Return.
 * The preview editor's font is the observable result throughout, and deliverMessages runs the
 * panel's asynchronous updates before each check.
 */
#include <gtest/gtest.h>
#include <vector>

#include "detail/fontw.h"
#include "support/ColourFixture.h"
#include "support/FixtureFonts.h"
#include "support/MenuEntries.h"
#include "support/MouseTools.h"
#include "support/PixelTools.h"
#include "support/PrefsSnapshot.h"

// The font detail panel, with the "Zed" families of
// tests/fixtures/fonts/detail: "Zed Wide" and "Zed Slim" share the styles
// Regular, Bold, Bold Italic and Italic; "Zed Duo" has Regular and Bold.

namespace
{
// A font made from a family name, as the font list pushes it.
juce::Font named (const juce::String& family)
{
    // Only the family is set, so size and style are the Font defaults, as with a font pushed from
    // the font list.
    juce::Font font;
    font.setTypefaceName (family);
    return font;
}

juce::StringArray itemsOf (const juce::ComboBox& box)
{
    juce::StringArray items;
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i));
    return items;
}

void selectStyle (FontW& panel, const juce::String& style)
{
    // A failed ASSERT only returns from this helper; the calling test carries on.
    const int index = itemsOf (panel.stylesBox).indexOf (style);
    ASSERT_GE (index, 0) << style;
    panel.stylesBox.setSelectedItemIndex (index);
    deliverMessages();
}

// Only a mouse-down is sent; the toggle tests rely on that being enough to switch a button.
void press (juce::Component& c) { c.mouseDown (mouseAt (c, { 8, 8 })); }

// Drags a value control from x 40 to the given x and releases it.
void drag (SlBtn& control, float toX)
{
    // The press always starts at x 40, so the distance dragged is toX minus 40; 45 moves 5 pixels
    // right.
    const juce::Point<float> from (40, 9);
    control.mouseDown (mouseAt (control, from));
    control.mouseDrag (mouseAt (control, { toX, 9 }, juce::ModifierKeys::leftButtonModifier, from));
    control.mouseUp (mouseAt (control, { toX, 9 }, {}, from));
}

struct Control
{
    // A pointer to member lets one table drive the same checks over each of the four controls.
    SlBtn FontW::* member;
    const char* key;
    int initial, minimum, maximum;
    const char* unit;
};

// Each row gives the control's start value, its clamp range and its unit suffix; for example, size
// starts at 20, within 10 to 200, in " px".
const Control controls[] = {
    { &FontW::sizeButton,        "fTh", 20,   10,  200, " px" },
    { &FontW::kerningButton,     "fsK", 0,  -500, 1000, " " },
    { &FontW::heightScaleButton, "fsH", 100,   0,  500, " %" },
    { &FontW::widthScaleButton,  "fsW", 100,   0,  500, " %" },
};

class FontWTest : public PrefsSnapshot
{
protected:
    // These are the four preference keys the controls write. In the tests, pref of a key that was
    // never written reads "<missing>".
    FontWTest() : PrefsSnapshot ({ "fTh", "fsK", "fsH", "fsW" }) {}

    void SetUp() override
    {
        PrefsSnapshot::SetUp();
        FixtureFonts::ensureInstalled();
        // This checks that the fixture fonts really installed, so a missing font fails here rather
        // than as confusing style mismatches later.
        ASSERT_EQ (juce::Font::findAllTypefaceStyles ("Zed Wide"),
                   juce::StringArray ("Regular", "Bold", "Bold Italic", "Italic"));
        panel.setSize (400, 300);
    }

    void push (const juce::String& family)
    {
        panel.updateFont (named (family));
        deliverMessages();
    }

    juce::Font shown() const { return panel.previewEditor.getFont(); }

    FontW panel;
};

TEST_F (FontWTest, ChildrenAreCutFromTheBounds)
{
    for (auto size : { juce::Point<int> (400, 500), juce::Point<int> (260, 300) })
    {
        const int W = size.x, H = size.y;
        SCOPED_TRACE (juce::String (W) + " x " + juce::String (H));
        panel.setSize (W, H);

        // At 400 x 500, the close button sits at (372, 7), the preview is 390 x 414, and the
        // control row is at y 444.
        EXPECT_EQ (panel.closeButton.getBounds(), juce::Rectangle<int> (W - 28, 7, 20, 18));
        EXPECT_EQ (panel.previewEditor.getBounds(), juce::Rectangle<int> (2, 25, W - 10, H - 86));
        EXPECT_EQ (panel.sizeButton.getBounds(), juce::Rectangle<int> (2, H - 56, 62, 18));
        EXPECT_EQ (panel.kerningButton.getBounds(), juce::Rectangle<int> (64, H - 56, 59, 18));
        EXPECT_EQ (panel.heightScaleButton.getBounds(), juce::Rectangle<int> (123, H - 56, 65, 18));
        EXPECT_EQ (panel.widthScaleButton.getBounds(), juce::Rectangle<int> (188, H - 56, 60, 18));
        EXPECT_EQ (panel.separator.getBounds(), juce::Rectangle<int> (2, H - 33, W - 10, 2));
        EXPECT_EQ (panel.stylesBox.getBounds(), juce::Rectangle<int> (2, H - 25, 172, 18));
        EXPECT_EQ (panel.boldButton.getBounds(), juce::Rectangle<int> (184, H - 25, 36, 18));
        // Each cut takes at most what is left of the row.
        EXPECT_EQ (panel.italicButton.getBounds(), juce::Rectangle<int> (220, H - 25, juce::jmin (34, W - 228), 18));
    }
}

TEST_F (FontWTest, TooSmallAPanelGivesTheEditorNoHeight)
{
    panel.setSize (150, 40);
    // At a height of 40, H - 86 would be -46; the editor gets a height of 0 instead, and its width
    // is 150 - 10 = 140.
    EXPECT_EQ (panel.previewEditor.getBounds(), juce::Rectangle<int> (2, 25, 140, 0));
    // Every child must lie inside the panel, even when the panel is too small for the layout.
    for (auto* child : panel.getChildren())
        EXPECT_TRUE (panel.getLocalBounds().contains (child->getBounds())) << child->getBounds().toString();
}

TEST_F (FontWTest, PreviewEditorIsAMultiLineEditorWithItsOwnOutline)
{
    EXPECT_EQ (panel.previewEditor.getName(), "gytextBox");
    EXPECT_TRUE (panel.previewEditor.isMultiLine());
    EXPECT_TRUE (panel.previewEditor.getReturnKeyStartsNewLine());
    EXPECT_EQ (&panel.previewEditor.getLookAndFeel(), &panel.editorFeel);

    for (auto& c : controls)
    {
        // The controls start at their defaults with matching units and valid icons, so the drag
        // test below has a known origin.
        const auto& control = panel.*c.member;
        EXPECT_EQ (control.value, c.initial) << c.key;
        EXPECT_EQ (control.defaultValue, c.initial) << c.key;
        EXPECT_EQ (control.unit, c.unit) << c.key;
        EXPECT_TRUE (control.icon.isValid()) << c.key;
    }
    EXPECT_TRUE (panel.boldButton.icon.isValid());
    EXPECT_TRUE (panel.italicButton.icon.isValid());
}

TEST_F (FontWTest, DraggingClampsToTheRangeAndStoresAllFourValues)
{
    push ("Zed Wide");

    for (auto& c : controls)
    {
        SCOPED_TRACE (c.key);
        auto& control = panel.*c.member;

        // A drag far past either end pins the value to the range limit and writes it to the
        // preference at once.
        drag (control, 5000.0f);
        deliverMessages();
        EXPECT_EQ (control.value, c.maximum);
        EXPECT_EQ (pref (c.key), juce::String (c.maximum));

        drag (control, -5000.0f);
        deliverMessages();
        EXPECT_EQ (control.value, c.minimum);
        EXPECT_EQ (pref (c.key), juce::String (c.minimum));

        // The value is reset so the next control and the final size drag start from the defaults.
        control.value = c.initial;
    }

    // Five pixels right of the press takes size from 20 to 25, which suggests one unit per pixel;
    // the other three keys are written too, at their values.
    drag (panel.sizeButton, 45.0f);
    deliverMessages();
    EXPECT_EQ (pref ("fTh"), "25");
    EXPECT_EQ (pref ("fsK"), "0");
    EXPECT_EQ (pref ("fsH"), "100");
    EXPECT_EQ (pref ("fsW"), "100");
}

TEST_F (FontWTest, StoredValuesAreKeptWithinTheControlsRanges)
{
    // Each stored value falls outside its range or is not a number: 300 becomes 200, -900 becomes
    // -500, "abc" becomes 0 and 99999999999 becomes 500.
    juce::XmlElement stored ("Glyphary");
    stored.setAttribute ("fTh", "300");
    stored.setAttribute ("fsK", "-900");
    stored.setAttribute ("fsH", "abc");
    stored.setAttribute ("fsW", "99999999999");
    panel.loadControlValues (stored);
    EXPECT_EQ (panel.sizeButton.value, 200);
    EXPECT_EQ (panel.kerningButton.value, -500);
    EXPECT_EQ (panel.heightScaleButton.value, 0);
    EXPECT_EQ (panel.widthScaleButton.value, 500);

    // An element without the attributes gives each control its default.
    panel.loadControlValues (juce::XmlElement ("Glyphary"));
    EXPECT_EQ (panel.sizeButton.value, 20);
    EXPECT_EQ (panel.kerningButton.value, 0);
    EXPECT_EQ (panel.heightScaleButton.value, 100);
    EXPECT_EQ (panel.widthScaleButton.value, 100);

    stored.setAttribute ("fTh", "150");
    stored.setAttribute ("fsK", "0");
    stored.setAttribute ("fsH", "100");
    stored.setAttribute ("fsW", "100");
    panel.loadControlValues (stored);
    push ("Zed Wide");
    // The stored 150 is used as a point height, not as the font height.
    EXPECT_FLOAT_EQ (shown().getHeight(), named ("Zed Wide").withPointHeight (150.0f).getHeight());
    EXPECT_EQ (pref ("fTh"), "<missing>");   // loading writes nothing
}

// The kerning value is tracking in thousandths of the font height: 1000 widens each gap by one
// full height, and -500 narrows it by half a height.
TEST_F (FontWTest, TrackingAddsThousandthsOfTheFontHeight)
{
    const juce::String text ("IIII");
    auto positions = [&text] (const juce::Font& font)
    {
        juce::Array<int> glyphs;
        juce::Array<float> xs;
        font.getGlyphPositions (text, glyphs, xs);
        return xs;
    };

    push ("Zed Wide");
    const auto plain = shown();
    const auto plainXs = positions (plain);

    for (auto [tracking, heights] : { std::pair<int, float> (1000, 1.0f), std::pair<int, float> (-500, -0.5f) })
    {
        SCOPED_TRACE (tracking);
        panel.kerningButton.value = tracking;
        // Refreshing three times must give the same font as once, so tracking is set from the
        // plain font each time, not added again.
        for (int i = 0; i < 3; ++i)   // repeated refreshes must not add up
            panel.refreshPreviewBoxFont();

        const auto font = shown();
        EXPECT_FLOAT_EQ (font.getHeight(), plain.getHeight());
        const auto xs = positions (font);
        for (int i = 1; i < text.length(); ++i)
            EXPECT_NEAR ((xs[i] - xs[i - 1]) - (plainXs[i] - plainXs[i - 1]), heights * plain.getHeight(), 0.01f);
    }
}

TEST_F (FontWTest, VerticalScaleChangesGlyphHeightButNotAdvances)
{
    panel.setSize (300, 400);
    push ("Zed Wide");
    panel.previewEditor.setText ("HHH", false);
    panel.previewEditor.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    panel.previewEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::white);
    panel.updateFont (named ("Zed Wide"));
    const auto plain = shown();

    auto ink = [this]
    {
        juce::Image image (juce::Image::ARGB, panel.previewEditor.getWidth(), panel.previewEditor.getHeight(), true);
        juce::Graphics g (image);
        panel.previewEditor.paintEntireComponent (g, true);
        // The 2-pixel inset keeps the editor's outline out of the ink measured.
        return inkBounds (image, image.getBounds().reduced (2), juce::Colours::white);
    };
    const auto plainInk = ink();

    // A height scale of 200 % must double the glyph height and ink while leaving advances and
    // string width unchanged.
    panel.heightScaleButton.value = 200;
    for (int i = 0; i < 3; ++i)
        panel.refreshPreviewBoxFont();
    const auto scaled = shown();
    const auto scaledInk = ink();

    EXPECT_FLOAT_EQ (scaled.getHeight(), 2.0f * plain.getHeight());
    EXPECT_NEAR (scaled.getStringWidthFloat ("Hamburg"), plain.getStringWidthFloat ("Hamburg"), 0.01f);
    EXPECT_NEAR (scaledInk.getHeight(), 2 * plainInk.getHeight(), 2);
    EXPECT_NEAR (scaledInk.getWidth(), plainInk.getWidth(), 1);
}

TEST_F (FontWTest, TogglesAddToTheListsStyleAndLockTheList)
{
    // Each step presses one toggle and gives the face then expected and whether the style list is
    // still enabled.
    struct Step { TglBtn FontW::* toggle; const char* style; bool listEnabled; };
    struct Case { const char* listStyle; std::vector<Step> steps; };
    const Case cases[] = {
        { "Italic", {
            { &FontW::boldButton,   "Bold Italic", false },   // bold added to the list's italic
            { &FontW::italicButton, "Bold Italic", false },
            { &FontW::boldButton,   "Italic",      false },   // bold off: dropped at once
            { &FontW::italicButton, "Italic",      true },    // both off: the list's style again
            { &FontW::boldButton,   "Bold Italic", false },
            { &FontW::boldButton,   "Italic",      true },
        } },
        { "Bold", {
            { &FontW::italicButton, "Bold Italic", false },
            { &FontW::boldButton,   "Bold Italic", false },
            { &FontW::italicButton, "Bold",        false },
            { &FontW::boldButton,   "Bold",        true },
        } },
        { "Regular", {
            { &FontW::boldButton,   "Bold",        false },
            { &FontW::italicButton, "Bold Italic", false },
            { &FontW::boldButton,   "Italic",      false },
            { &FontW::italicButton, "Regular",     true },
        } },
    };

    push ("Zed Wide");

    for (const auto& c : cases)
    {
        selectStyle (panel, c.listStyle);
        EXPECT_EQ (shown().getTypefaceStyle(), c.listStyle);

        for (const auto& step : c.steps)
        {
            press (panel.*step.toggle);
            deliverMessages();
            SCOPED_TRACE (juce::String ("list ") + c.listStyle + ", bold " + (panel.boldButton.on ? "on" : "off")
                          + ", italic " + (panel.italicButton.on ? "on" : "off"));
            EXPECT_EQ (shown().getTypefaceStyle(), step.style);
            // The typeface itself must carry the style, so a slanted Regular face would not pass
            // for Italic.
            EXPECT_EQ (shown().getTypefacePtr()->getStyle(), step.style);   // the real face, not a slant
            EXPECT_EQ (shown().getTypefaceName(), "Zed Wide");
            // The list is locked while either toggle is on and unlocks once both are off.
            EXPECT_EQ (panel.stylesBox.isEnabled(), step.listEnabled);
            // The list keeps showing its own choice whatever the toggles add to the face.
            EXPECT_EQ (panel.stylesBox.getText(), c.listStyle);
        }
    }

    // Pressing a toggle also stores the control values, here still the defaults of 20 and 100.
    EXPECT_EQ (pref ("fTh"), "20");   // a toggle stores the four control values too
    EXPECT_EQ (pref ("fsW"), "100");
}

// "Zed Duo" has no italic face, so the font is marked italic but the typeface stays in that
// family.
TEST_F (FontWTest, ItalicOnAFamilyWithoutAnItalicFaceKeepsTheFamily)
{
    push ("Zed Duo");
    press (panel.italicButton);
    deliverMessages();

    EXPECT_TRUE (shown().isItalic());
    EXPECT_EQ (shown().getTypefacePtr()->getName(), "Zed Duo");
    EXPECT_FALSE (panel.stylesBox.isEnabled());
    EXPECT_EQ (itemsOf (panel.stylesBox), juce::StringArray ("Regular", "Bold"));
}

// A style is kept across families only while the new family's list matches; "Zed Duo" has a
// shorter list, so the selection falls back to the first item.
TEST_F (FontWTest, AnUnchangedStyleListKeepsTheChosenStyle)
{
    push ("Zed Wide");
    EXPECT_EQ (itemsOf (panel.stylesBox), juce::StringArray ("Regular", "Bold", "Bold Italic", "Italic"));
    EXPECT_EQ (panel.stylesBox.getText(), "Regular");
    selectStyle (panel, "Bold Italic");

    push ("Zed Slim");
    EXPECT_EQ (panel.stylesBox.getText(), "Bold Italic");
    EXPECT_EQ (shown().getTypefaceName(), "Zed Slim");
    EXPECT_EQ (shown().getTypefaceStyle(), "Bold Italic");
    EXPECT_EQ (shown().getTypefacePtr()->getName(), "Zed Slim");
    EXPECT_EQ (shown().getTypefacePtr()->getStyle(), "Bold Italic");

    push ("Zed Duo");
    EXPECT_EQ (itemsOf (panel.stylesBox), juce::StringArray ("Regular", "Bold"));
    EXPECT_EQ (panel.stylesBox.getSelectedId(), 1);
    EXPECT_EQ (shown().getTypefaceStyle(), "Regular");
}

TEST_F (FontWTest, PointSizeFollowsTheMetricsOfTheChosenStyle)
{
    // Zed Duo's Bold face is taller above the baseline than its Regular face,
    // so the same point size needs another font height.
    const auto regular = named ("Zed Duo").withPointHeight (20.0f);
    // The comment above only holds if these two heights differ, which the ASSERT checks before the
    // test relies on it.
    const auto bold = named ("Zed Duo").withTypefaceStyle ("Bold").withPointHeight (20.0f);
    ASSERT_NE (regular.getHeight(), bold.getHeight());

    push ("Zed Duo");
    EXPECT_FLOAT_EQ (shown().getHeight(), regular.getHeight());
    selectStyle (panel, "Bold");
    EXPECT_FLOAT_EQ (shown().getHeight(), bold.getHeight());
    selectStyle (panel, "Regular");
    EXPECT_FLOAT_EQ (shown().getHeight(), regular.getHeight());
}

// An unknown family empties the list and the style but keeps the family name in the font.
TEST_F (FontWTest, AFamilyWithoutStylesLeavesTheListAndTheStyleEmpty)
{
    push ("Zed Wide");
    push ("Zed Nowhere To Be Found");

    EXPECT_EQ (panel.stylesBox.getNumItems(), 0);
    EXPECT_EQ (panel.stylesBox.getSelectedId(), 0);
    EXPECT_EQ (panel.stylesBox.getText(), "");
    EXPECT_EQ (shown().getTypefaceStyle(), "");
    EXPECT_EQ (shown().getTypefaceName(), "Zed Nowhere To Be Found");
}

TEST_F (FontWTest, CloseButtonOnlyAsksToBeHidden)
{
    push ("Zed Wide");
    // The counter counts the change messages the panel sends to its listeners.
    ChangeCounter messages (panel);

    // A release on the close button sends exactly one message, writes no preference and leaves
    // each control at its start value.
    panel.closeButton.mouseUp (mouseAt (panel.closeButton, { 8, 8 }));
    EXPECT_EQ (messages.received(), 1);

    for (auto& c : controls)
    {
        EXPECT_EQ (pref (c.key), "<missing>") << c.key;
        EXPECT_EQ ((panel.*c.member).value, c.initial) << c.key;
    }
}

TEST_F (FontWTest, ControlsReportNothingToTheMainForm)
{
    ChangeCounter messages (panel);
    // Dragging a control or pressing a toggle sends no change message.
    drag (panel.kerningButton, 60.0f);
    press (panel.boldButton);
    EXPECT_EQ (messages.received(), 0);
}

//==============================================================================
class FontWPaint : public ThemedFixture
{
protected:
    void SetUp() override
    {
        ThemedFixture::SetUp();
        FixtureFonts::ensureInstalled();
        panel.setSize (W, H);
        panel.updateFont (named ("Zed Wide"));
        deliverMessages();
    }

    // Fixed bounds let the checks below name pixel positions on the editor's outline and on the
    // separator.
    static constexpr int W = 320, H = 260;
    FontW panel;
};

TEST_P (FontWPaint, ThemeColoursAreTakenAtEveryPaint)
{
    auto check = [this] (const juce::Image& image)
    {
        EXPECT_TRUE (pixelIs (image, 0, 0, grey ("chrome")));
        EXPECT_TRUE (pixelIs (image, 1, 100, grey ("chrome")));
        EXPECT_TRUE (pixelIs (image, W - 4, 100, grey ("chrome")));
        EXPECT_TRUE (pixelIs (image, 2, 25, grey ("btfr")));             // the editor's outline
        // The editor spans (2, 25) with a size of 310 x 174, so its last pixel is at (311, 198),
        // which is W - 9 and 25 + H - 87.
        EXPECT_TRUE (pixelIs (image, W - 9, 25 + H - 87, grey ("btfr")));
        EXPECT_TRUE (pixelIs (image, 40, 150, grey ("listbg")));         // inside the empty editor
        // The separator's two rows take two colours: the top row at H - 33 and the one below at H
        // - 32.
        EXPECT_TRUE (pixelIs (image, 100, H - 33, rgb ("btnfr")));       // the separator
        EXPECT_TRUE (pixelIs (image, 100, H - 32, grey ("outlineH")));
        EXPECT_TRUE (pixelIs (image, 100, H - 4, grey ("chrome")));

        // The preview's colours are read again for the theme in force, not kept from construction.
        EXPECT_EQ (panel.previewEditor.findColour (juce::TextEditor::textColourId), grey ("listtext"));
        EXPECT_EQ (panel.previewEditor.findColour (juce::TextEditor::highlightColourId), rgb ("texthilite"));
        EXPECT_EQ (panel.previewEditor.findColour (juce::TextEditor::highlightedTextColourId), rgb ("textWhilite"));
        EXPECT_EQ (panel.previewEditor.findColour (juce::TextEditor::focusedOutlineColourId),
                   colours.rgba ("focus", "focusalpha"));
        EXPECT_EQ (panel.getLookAndFeel().findColour (juce::PopupMenu::backgroundColourId), grey ("popbg"));
        EXPECT_EQ (panel.getLookAndFeel().findColour (juce::PopupMenu::highlightedBackgroundColourId), rgb ("combosel"));
    };

    check (render (panel));

    // Another theme shows at the next paint, without anything else happening.
    useTheme ((GetParam().theme + 1) % 3, GetParam().grey + 20, 1 - GetParam().aeversion);
    check (render (panel));
}

TEST_P (FontWPaint, DisabledPreviewEditorHasNoOutline)
{
    panel.previewEditor.setText ("Zed", false);
    panel.setEnabled (false);
    const auto image = render (panel);
    // A disabled panel draws no outline on its editor, so the outline pixels show the list
    // background.
    EXPECT_TRUE (pixelIs (image, 2, 25, grey ("listbg")));
    EXPECT_TRUE (pixelIs (image, W - 9, 100, grey ("listbg")));
}

INSTANTIATE_TEST_SUITE_P (Themes, FontWPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

TEST_F (FontWTest, ShowsTheDefaultText)
{
    panel.setSize (320, 300);
    // load(0) fills the preview with its default text before the font is pushed.
    panel.previewEditor.load (0);
    panel.updateFont (named ("Zed Wide"));
    deliverMessages();

    const auto image = render (panel);
    // Ink is measured inside the editor, against the list background, away from its outline.
    const auto text = inkBounds (image, { 4, 27, 300, 180 }, juColors::instance()->grey ("listbg"));
    EXPECT_GT (text.getHeight(), 100);   // several lines of the default text
    EXPECT_GT (text.getWidth(), 200);
}
}

// The shown face, as the list or the toggles pick it, goes to onApplyStyle
// from the preview's menu and from Ctrl+Return; plain Return stays a line break.
TEST_F (FontWTest, AppliesTheFaceShownFromTheMenuAndCtrlReturn)
{
    std::vector<juce::String> applied;
    // Each call is recorded as family|style, so both the order and the faces can be compared.
    panel.onApplyStyle = [&] (const juce::String& family, const juce::String& style) { applied.push_back (family + "|" + style); };
    push ("Zed Slim");

    juce::PopupMenu menu;
    panel.previewEditor.addPopupMenuItems (menu, nullptr);
    // With onApplyStyle set, the preview's menu offers the item.
    EXPECT_EQ (labelOf (menu, MyEditor::applyStyleId), "Apply this style");

    selectStyle (panel, "Italic");
    // The style list alone gives "Zed Slim|Italic".
    panel.previewEditor.performPopupMenuAction (MyEditor::applyStyleId);

    // Italic from the list plus the bold toggle must apply as "Bold Italic", the face shown.
    press (panel.boldButton);   // Italic from the list, bold from the toggle
    deliverMessages();
    const juce::KeyPress ctrlReturn (juce::KeyPress::returnKey, juce::ModifierKeys::commandModifier, 0);
    // The editor declines Ctrl+Return, so the key goes on to the panel, which applies the style
    // and reports it handled.
    EXPECT_FALSE (panel.previewEditor.keyPressed (ctrlReturn));   // left to the panel
    EXPECT_TRUE (panel.keyPressed (ctrlReturn));

    const auto textBefore = panel.previewEditor.getText();
    // The panel ignores a plain Return, and the editor takes it as a line break.
    EXPECT_FALSE (panel.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (panel.previewEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_NE (panel.previewEditor.getText(), textBefore);

    // Only the menu action and Ctrl+Return applied a face; the plain Return added nothing.
    EXPECT_EQ (applied, (std::vector<juce::String> { "Zed Slim|Italic", "Zed Slim|Bold Italic" }));

    // A MyEditor built on its own gets no apply item, and labelOf then answers with text starting
    // "<no item".
    MyEditor bare;   // an editor no panel applies from has no such item
    juce::PopupMenu bareMenu;
    bare.addPopupMenuItems (bareMenu, nullptr);
    EXPECT_TRUE (labelOf (bareMenu, MyEditor::applyStyleId).startsWith ("<no item"));
}
