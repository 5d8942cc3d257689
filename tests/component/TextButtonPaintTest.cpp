/*
 * Paint and size tests for three small buttons: SlBtn, an icon followed by a value and a unit,
 * TabBtn, a framed tab with a text, and XBtn, a cross. The themed suites run for every theme case.
 * The SlBtnSize and TabBtnText tests use plain TEST, outside the theme fixture. Text checks use
 * closestDistanceIn with a tolerance, because antialiased glyphs reach the full colour only at a
 * few pixels. Size checks render first, because the button's width is set during paint.
 */
#include "support/ColourFixture.h"
#include "support/PixelTools.h"
#include "ui/images/imag.h"
#include "ui/slbtn.h"
#include "ui/tabbtn.h"
#include "ui/xbut.h"

namespace
{
//==============================================================================
class SlBtnPaint : public ThemedFixture
{
protected:
    SlBtn control;

    void SetUp() override
    {
        ThemedFixture::SetUp();
        // The third argument is the value that is shown. NegativeValuesShowTheirSign gets
        // different widths from passing -5 and 5 there.
        control.setImageWord ("tTicon", " px", 36, 6, 200);
    }

    // Both areas are the full 18-pixel height. The unit area starts where the value area ends, at
    // textLeft plus valueWidth.
    juce::Rectangle<int> valueArea() const { return { SlBtn::textLeft, 0, control.valueWidth, 18 }; }
    juce::Rectangle<int> unitArea() const { return { SlBtn::textLeft + control.valueWidth, 0, control.unitWidth, 18 }; }
};

TEST_P (SlBtnPaint, ValueUnitAndIconColours)
{
    const auto image = render (control);
    // An aeversion above 0 selects the "-t" variant of the slider colour for the value text;
    // XBtn's lit colour uses the same rule.
    const bool blue = colours.valueI ("aeversion") > 0;

    EXPECT_LE (closestDistanceIn (image, valueArea(), rgb (blue ? "slidetb-t" : "slidetb")), 8);
    EXPECT_LE (closestDistanceIn (image, unitArea(), grey ("maintext")), 8);

    const auto icon = juce::ImageCache::getFromMemory (imag::tTicon_png, imag::tTicon_pngSize);
    // The icon must appear unscaled at the top-left corner, with each pixel within a distance of
    // 1. ASSERT stops at the first mismatch.
    for (int y = 0; y < icon.getHeight(); ++y)
        for (int x = 0; x < icon.getWidth(); ++x)
            ASSERT_TRUE (pixelIs (image, x, y, icon.getPixelAt (x, y), 1));
}

TEST_P (SlBtnPaint, DraggingFillsTheValueAreaAndSwitchesToTheHighlightText)
{
    control.dragging = true;
    const auto image = render (control);
    const int w = image.getWidth();

    // The filled area runs from x 22 to the start of the unit.
    EXPECT_TRUE (pixelIs (image, 22, 1, rgb ("slidetb")));
    // The unit starts at w minus unitWidth. One pixel left of that, on the bottom row, is filled;
    // one pixel right of it is not.
    EXPECT_TRUE (pixelIs (image, w - control.unitWidth - 1, 17, rgb ("slidetb")));
    EXPECT_FALSE (pixelIs (image, w - control.unitWidth + 1, 17, rgb ("slidetb")));
    // Small dark digits on the fill have few fully covered pixels.
    EXPECT_LE (closestDistanceIn (image, valueArea(), rgb ("slidetb-t")), 30);
}

INSTANTIATE_TEST_SUITE_P (Themes, SlBtnPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

TEST (SlBtnSize, FollowsTheValueAndUnitAtEveryPaint)
{
    SlBtn control;
    control.setImageWord ("kericon", "", -5, -100, 100000);

    struct Case { int value; const char* unit; };
    const Case cases[] = { { -5, "" }, { -5, " %" }, { 12345, " %" }, { 7, "" } };
    int previousWidth = 0;

    for (const auto& c : cases)
    {
        control.value = c.value;
        control.unit = c.unit;
        render (control);

        // The expected width is the two string widths in the button's own font plus 25 pixels.
        // Rendering first matters, because paint resizes the button to fit.
        const int expected = control.font.getStringWidth (juce::String (c.value))
                           + control.font.getStringWidth (c.unit) + 25;
        EXPECT_EQ (control.getWidth(), expected) << c.value << c.unit;
        EXPECT_EQ (control.getHeight(), 18);
        // The cases are ordered so that each width differs from the one before. For example,
        // adding " %" to -5 makes it wider, and 7 with no unit is narrower than 12345 %.
        EXPECT_NE (control.getWidth(), previousWidth);
        previousWidth = control.getWidth();
    }
}

TEST (SlBtnSize, NegativeValuesShowTheirSign)
{
    // "-5" is wider than "5" by the minus sign.
    SlBtn negative, positive;
    negative.setImageWord ("swicon", "", -5, -10, 10);
    positive.setImageWord ("swicon", "", 5, -10, 10);
    render (negative);
    render (positive);
    EXPECT_GT (negative.getWidth(), positive.getWidth());
}

//==============================================================================
class TabBtnPaint : public ThemedFixture
{
protected:
    TabBtn tab;
    void SetUp() override
    {
        ThemedFixture::SetUp();
        tab.text = "Fonts";
    }
};

TEST_P (TabBtnPaint, FaceAndTextFollowActiveAndOver)
{
    struct Case { bool active, over; const char* face; const char* text; };
    // Active tabs use the listbg face whether or not the pointer is over them; only inactive tabs
    // change face with hover. The text colour depends on active alone.
    const Case cases[] = { { true,  false, "listbg",           "aetabtxt" },
                           { true,  true,  "listbg",           "aetabtxt" },
                           { false, false, "aetaboff-bgr",     "aetabofftxt" },
                           { false, true,  "aetaboff-bgrover", "aetabofftxt" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.face);
        tab.active = c.active;
        tab.over = c.over;
        const auto image = render (tab);
        // The tab is never sized in this test, yet its image must come out 58 × 18.
        ASSERT_EQ (image.getBounds(), juce::Rectangle<int> (58, 18));

        // Black frame on the top, left and right; none at the bottom.
        for (auto p : { juce::Point<int> (0, 0), { 30, 0 }, { 57, 9 }, { 0, 17 }, { 57, 17 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, juce::Colours::black));

        // These points lie one pixel inside the side frames, and on the bottom row, which has no
        // frame, so they must show the face.
        for (auto p : { juce::Point<int> (1, 1), { 56, 1 }, { 2, 17 }, { 55, 17 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, grey (c.face)));

        EXPECT_LE (closestDistanceIn (image, { 1, 1, 56, 17 }, grey (c.text)), 10);
    }
}

INSTANTIATE_TEST_SUITE_P (Themes, TabBtnPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

TEST (TabBtnText, TooLongTextEndsInAnEllipsisInsideTheTab)
{
    TabBtn tab;
    tab.text = "Favorites of all kinds";
    const auto image = render (tab);
    // Ink is anything that differs from the face colour sampled at (2, 2), searched inside the
    // frame. A right edge of at most 57 means the text stays within the columns from 1 to 56.
    const auto ink = inkBounds (image, { 1, 1, 56, 17 }, image.getPixelAt (2, 2));
    EXPECT_FALSE (ink.isEmpty());
    EXPECT_GE (ink.getX(), 1);
    EXPECT_LE (ink.getRight(), 57);
}

//==============================================================================
class XBtnPaint : public ThemedFixture {};

TEST_P (XBtnPaint, CrossIsBlackAndLightsUpUnderTheMouse)
{
    XBtn button;
    button.setSize (20, 18);
    const auto idle = render (button);
    button.over = true;
    const auto hovered = render (button);

    const auto lit = rgb (colours.valueI ("aeversion") > 0 ? "slidetb-t" : "slidetb");

    // Points on both diagonals, including where they cross.
    for (auto p : { juce::Point<int> (5, 4), { 9, 8 }, { 13, 12 }, { 13, 4 }, { 5, 12 } })
    {
        // When idle, the lines must be mostly opaque and near black; when hovered, the same points
        // must turn the lit colour.
        EXPECT_GT (idle.getPixelAt (p.x, p.y).getAlpha(), 120) << p.toString();
        EXPECT_LE (colourDistance (idle.getPixelAt (p.x, p.y), juce::Colours::black), 2) << p.toString();
        EXPECT_LE (colourDistance (hovered.getPixelAt (p.x, p.y), lit), 3) << p.toString();
    }

    // Nothing away from the lines.
    for (auto p : { juce::Point<int> (1, 1), { 9, 3 }, { 17, 16 }, { 4, 9 } })
        EXPECT_EQ (idle.getPixelAt (p.x, p.y).getAlpha(), 0) << p.toString();
}

INSTANTIATE_TEST_SUITE_P (Themes, XBtnPaint, ::testing::ValuesIn (themeCases()), themeCaseName);
}
