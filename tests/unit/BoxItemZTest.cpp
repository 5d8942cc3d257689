/*
 * Tests how BoxItemZ picks its caption grey from the theme and the selection, where the painted
 * caption lands in a row, and where it is cut at the right edge. Before each test the fixture
 * installs the fixture fonts. Captions are painted into a 700-pixel-wide transparent ARGB image,
 * so any pixel that is not transparent black is caption ink. The ink's box is found with inkBounds
 * and checked for the expected grey with closestDistanceIn. The colours and useTheme used here
 * come from ColourFixture.
 */
#include <gtest/gtest.h>

#include "fontlist/boxitem.h"
#include "support/ColourFixture.h"
#include "support/FixtureFonts.h"
#include "support/PixelTools.h"

namespace
{
class BoxItemZTest : public ColourFixture
{
protected:
    void SetUp() override { FixtureFonts::ensureInstalled(); }

    // The caption painted at x into a transparent image one row high.
    juce::Image paintCaption (BoxItemZ& item, int x, int rowHeight)
    {
        juce::Image image (juce::Image::ARGB, 700, rowHeight, true);
        juce::Graphics g (image);
        // The baseline sits at 0.7 of the row height, truncated to an int: a 71-pixel row gives 49
        // (from 49.7).
        item.paint (g, x, (int) (0.7 * rowHeight));
        return image;
    }
};
}

TEST_F (BoxItemZTest, CaptionGreyFollowsThemeAndSelection)
{
    // Each case gives the theme, the chrome level and the selection, plus the one grey level
    // expected in all three channels.
    struct Case { int theme, chrome; bool selected; int grey; };
    const Case cases[] = {
        { juColors::light, 64, false, 60 },
        { juColors::light, 64, true, 0 },
        { juColors::standard, 64, false, 154 },
        { juColors::dark, 64, false, 154 },
        { juColors::standard, 64, true, 10 },
        { juColors::standard, 170, false, 4 },  // chrome + 90 wraps
    };

    for (auto& c : cases)
    {
        useTheme (c.theme, c.chrome, 0);
        const auto colour = BoxItemZ::captionColour (colours, c.selected);
        EXPECT_EQ (colour, juce::Colour ((juce::uint8) c.grey, (juce::uint8) c.grey, (juce::uint8) c.grey))
            << "theme " << c.theme << " chrome " << c.chrome << " selected " << c.selected;
    }
}

TEST_F (BoxItemZTest, CaptionIsCentredOnTheRowAfterTheGivenX)
{
    BoxItemZ item (juce::Font ("Big Arial", 14.0f, juce::Font::plain), 100, 20);
    EXPECT_EQ (item.boxWidth, 100);
    EXPECT_EQ (item.boxHeight, 20);
    EXPECT_FALSE (item.selected);

    const auto image = paintCaption (item, 200, 71);
    const auto grey = BoxItemZ::captionColour (colours, false);
    const auto ink = inkBounds (image, image.getBounds(), juce::Colours::transparentBlack);

    ASSERT_FALSE (ink.isEmpty());
    // Two spaces then the name, from x + 4.
    EXPECT_GT (ink.getX(), 204);
    // The ink must start past x + 4, because two spaces come before the name, but within 28 pixels
    // of that point.
    EXPECT_LT (ink.getX(), 204 + 28);
    // A 28-pixel italic caption whose box is centred at 35.
    EXPECT_NEAR (BoxItemZ::captionFont (49 / 0.7).getHeight(), 28.0f, 0.001f);
    // The six-pixel tolerance allows for glyph ink not filling the whole font box around the
    // centre at 35.
    EXPECT_NEAR (ink.getCentreY(), 35, 6);
    // A distance of 0 means the exact unselected grey appears somewhere inside the ink box.
    EXPECT_EQ (closestDistanceIn (image, ink, grey), 0);

    // The selected caption is drawn in its own grey.
    item.selected = true;
    EXPECT_EQ (closestDistanceIn (paintCaption (item, 200, 71), ink, BoxItemZ::captionColour (colours, true)), 0);
}

TEST_F (BoxItemZTest, NothingIsDrawnFromX692On)
{
    BoxItemZ item (juce::Font ("Big Arial", 14.0f, juce::Font::plain), 100, 20);

    // From x = 692 on, nothing at all is drawn inside the 700-pixel image.
    for (int x : { 692, 750 })
        EXPECT_TRUE (inkBounds (paintCaption (item, x, 71), { 0, 0, 700, 71 }, juce::Colours::transparentBlack).isEmpty()) << x;

    // Text past the rectangle's right edge is cut.
    const auto image = paintCaption (item, 660, 71);
    EXPECT_LE (inkBounds (image, image.getBounds(), juce::Colours::transparentBlack).getRight(), 696);
    EXPECT_FALSE (inkBounds (image, image.getBounds(), juce::Colours::transparentBlack).isEmpty());
}
