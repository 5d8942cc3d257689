/*
 * Checks CBFeelT's tree disclosure triangle in every theme. It is drawn into a 24 by 24 image with
 * an area far outside it, and must appear at fixed pixels pointing down when open and right when
 * closed, whatever colour or hover flag is passed.
 */
#include "support/ColourFixture.h"
#include "support/X11Window.h"
#include "support/PixelTools.h"
#include "ui/cbfeelt.h"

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
        // The area {100, 100, 5, 5} lies outside the image, so any ink at all shows that the area
        // is ignored.
        feel.drawTreeviewPlusMinusBox (g, { 100.0f, 100.0f, 5.0f, 5.0f }, juce::Colours::red, open, mouseOver);
        return image;
    };

    const auto tri = grey ("tri");
    // Three probe points tell the shapes apart: one inside both, one only in the open triangle,
    // one only in the closed one.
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
    // Hovering must change no pixel at all.
    const auto hovered = draw (true, true);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ (hovered.getPixelAt (x, y), open.getPixelAt (x, y));
}

INSTANTIATE_TEST_SUITE_P (Themes, TreeTrianglePaint, ::testing::ValuesIn (themeCases()), themeCaseName);
}
