/*
 * Pixel tests for four small painted components: the bottom tab frame, the horizontal separator,
 * the one-line black list and the list box, each run once per theme case. Every test sizes a
 * component, renders it into an image and checks chosen pixels against black, a theme grey or full
 * transparency.
 */
#include "support/ColourFixture.h"
#include "support/PixelTools.h"
#include "ui/blacklist.h"
#include "ui/horsep.h"
#include "ui/list.h"
#include "ui/tabbottom.h"

namespace
{
class SmallComponentPaint : public ThemedFixture {};

TEST_P (SmallComponentPaint, TabBotTopEdgeIsBrokenUnderTheActiveTab)
{
    TabBot frame;
    frame.setSize (200, 30);
    const auto black = juce::Colours::black, background = grey ("listbg");

    // The gap is 56 pixels wide. With gapX 58, row 0 is background for x 58 to 113 and black
    // everywhere else.
    for (int gapX : { 1, 58 })
    {
        SCOPED_TRACE (gapX);
        frame.gapX = gapX;
        const auto image = render (frame);

        for (int x = 0; x < 200; ++x)
        {
            const bool inGap = x >= gapX && x < gapX + 56;
            // ASSERT ends the test at the first wrong pixel rather than reporting up to 200
            // failures.
            ASSERT_TRUE (pixelIs (image, x, 0, inGap ? background : black)) << "x " << x;
        }

        // Black sides down to the bottom, and no bottom edge.
        for (int y : { 1, 15, 29 })
        {
            EXPECT_TRUE (pixelIs (image, 0, y, black));
            EXPECT_TRUE (pixelIs (image, 199, y, black));
        }
        EXPECT_TRUE (pixelIs (image, 100, 29, background));
        EXPECT_TRUE (pixelIs (image, 100, 15, background));
    }
}

TEST_P (SmallComponentPaint, HorSepIsBlackOverTheOutlineGrey)
{
    HorSep separator;
    separator.setSize (80, 4);
    const auto image = render (separator);

    for (int x : { 0, 40, 79 })
    {
        EXPECT_TRUE (pixelIs (image, x, 0, juce::Colours::black));
        EXPECT_TRUE (pixelIs (image, x, 1, grey ("outlineH")));
        EXPECT_TRUE (pixelIs (image, x, 2, grey ("outlineH")));
        // The fourth row stays fully transparent, so the separator paints only its top three rows.
        EXPECT_EQ (image.getPixelAt (x, 3).getAlpha(), 0);
    }
}

TEST_P (SmallComponentPaint, BlackListIsOneBlackLine)
{
    BlackList line;
    line.setSize (80, 3);
    const auto image = render (line);

    for (int x : { 0, 40, 79 })
    {
        EXPECT_TRUE (pixelIs (image, x, 0, juce::Colours::black));
        // Row 1 stays transparent, so the black line is a single pixel high.
        EXPECT_EQ (image.getPixelAt (x, 1).getAlpha(), 0);
    }
}

TEST_P (SmallComponentPaint, ListPaintsItsBackgroundUnderItsOwnColourBetweenBlackSides)
{
    // The owner gives the list box a see-through colour; a tint shows it is painted.
    const juce::Colour tint (0x40ff0000);
    List list;
    list.setColour (juce::ListBox::backgroundColourId, tint);
    list.setSize (100, 60);
    const auto image = render (list);

    for (int y : { 0, 30, 59 })
    {
        EXPECT_TRUE (pixelIs (image, 0, y, juce::Colours::black));
        EXPECT_TRUE (pixelIs (image, 99, y, juce::Colours::black));
        // The tint is composited over listbg; a tolerance of 1 allows for rounding in the blend.
        EXPECT_TRUE (pixelIs (image, 1, y, grey ("listbg").overlaidWith (tint), 1));
        EXPECT_TRUE (pixelIs (image, 50, y, grey ("listbg").overlaidWith (tint), 1));
    }
}

// Each TEST_P above runs once for every entry of themeCases, and themeCaseName names each run.
INSTANTIATE_TEST_SUITE_P (Themes, SmallComponentPaint, ::testing::ValuesIn (themeCases()), themeCaseName);
}
