/*
 * Checks that zBar paints a vertical line in columns 4 and 5, inset seven pixels from the top and
 * bottom, on the chrome grey, and paints no line at all when the bar is 14 pixels tall or less. A
 * renderer that records each integer rectangle it fills also lets the test check that no rectangle
 * of negative size reaches the renderer.
 */
#include "mainform/zbar.h"
#include "support/ColourFixture.h"
#include "support/PixelTools.h"

namespace
{
// A software renderer that also records every integer rectangle filled.
class RectRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit RectRecorder (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    void fillRect (const juce::Rectangle<int>& r, bool replaceExistingContents) override
    {
        filled.add (r);
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (r, replaceExistingContents);
    }

    juce::Array<juce::Rectangle<int>> filled;
};

class ZBarPaint : public ColourFixture
{
protected:
    juce::StretchableLayoutManager layout;
    zBar bar { &layout, 1, true };
};

TEST_F (ZBarPaint, LinesLeaveSevenPixelsAboveAndBelowAndVanishOnAShortBar)
{
    auto& colours = *juColors::instance();
    // The line colours must differ from chrome, or the pixel checks could not tell the line from
    // the background.
    ASSERT_NE (colours.grey ("btfr"), colours.grey ("chrome"));
    ASSERT_NE (colours.grey ("outlineH"), colours.grey ("chrome"));

    for (int height : { 0, 1, 6, 13, 14, 15, 16, 100 })
    {
        SCOPED_TRACE ("height " + juce::String (height));
        bar.setSize (10, height);

        juce::Image image (juce::Image::ARGB, 10, juce::jmax (1, height), true);
        RectRecorder recorder (image);
        {
            juce::Graphics g (recorder);
            bar.paint (g);
        }

        // No rectangle of negative size is ever handed to the renderer.
        for (auto& r : recorder.filled)
            EXPECT_TRUE (r.getWidth() >= 0 && r.getHeight() >= 0) << r.toString();

        // For heights up to 14 this is zero or negative, so onLine is false for every row; height
        // 16 gives 2, so only rows 7 and 8 are on the line.
        const int lineHeight = height - 14;
        for (int y = 0; y < height; ++y)
        {
            const bool onLine = y >= 7 && y < 7 + lineHeight;
            EXPECT_TRUE (pixelIs (image, 4, y, colours.grey (onLine ? "btfr" : "chrome")));
            EXPECT_TRUE (pixelIs (image, 5, y, colours.grey (onLine ? "outlineH" : "chrome")));
            EXPECT_TRUE (pixelIs (image, 6, y, colours.grey ("chrome")));
        }
    }
}
}
