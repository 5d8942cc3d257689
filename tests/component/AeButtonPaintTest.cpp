/*
 * Renders AeButton in each of its four press states under every theme case and samples the frame,
 * bevel, gradient ends and text. The press state is written straight into the button's over and
 * down fields before rendering, so no mouse events are needed. Two theme-free tests compare the
 * text's ink height and position.
 */
#include "support/ColourFixture.h"
#include "support/PixelTools.h"
#include "ui/aebutton.h"
#include "ui/greylevel.h"

namespace
{
enum class Press { normal, over, down, downAndOver };

struct FaceCase
{
    Press press;
    int topOffset, bottomOffset;   // gradient ends relative to "chrome"
    bool pressedOutline;
};

class AeButtonPaint : public ThemedFixture
{
protected:
    AeButton button { "Apply" };

    juce::Image paintIn (Press press)
    {
        button.setSize (90, 20);
        button.over = press == Press::over || press == Press::downAndOver;
        button.down = press == Press::down || press == Press::downAndOver;
        return render (button);
    }
};

TEST_P (AeButtonPaint, FrameGradientBevelAndTextFollowTheTheme)
{
    // When the button is down, whether or not the mouse is over it, both pressed states share the
    // darker gradient (chrome − 15 to chrome − 16) and the darker bevel, so hovering adds nothing
    // while the button is held.
    const FaceCase cases[] = { { Press::normal,      13,   0, false },
                               { Press::over,        18,   0, false },
                               { Press::down,       -15, -16, true },
                               { Press::downAndOver, -15, -16, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.press);
        const auto image = paintIn (c.press);
        const int w = image.getWidth(), h = image.getHeight();
        // Pressed faces draw the bevel in the chrome grey less 10; the other faces use outlineH.
        const auto outline = c.pressedOutline ? greyLevel (chrome() - 10) : grey ("outlineH");

        // The outer frame.
        for (auto p : { juce::Point<int> (0, 0), { w - 1, h - 1 }, { 0, h / 2 }, { w / 2, 0 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, grey ("btfr")));

        // The bevel, one pixel inside the frame on all four sides.
        for (auto p : { juce::Point<int> (1, 1), { w - 2, h / 2 }, { 1, h - 2 }, { w / 2, h - 2 }, { 3, 1 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, outline));

        // The gradient's ends, beside the text.
        EXPECT_TRUE (pixelIs (image, 4, 2, greyLevel (chrome() + c.topOffset), 1));
        // For a 20-high button the frame is row 19 and the bevel row 18, so h − 3 = 17 is the
        // gradient's last row. The tolerance of 1 absorbs rounding in the gradient.
        EXPECT_TRUE (pixelIs (image, 4, h - 3, greyLevel (chrome() + c.bottomOffset), 1));

        // The text search skips 20 pixels at each side and 2 rows at the top and bottom, keeping
        // the frame, bevel and gradient sample points out of it.
        EXPECT_LE (closestDistanceIn (image, { 20, 2, w - 40, h - 4 }, grey ("maintext")), 6);
    }
}

INSTANTIATE_TEST_SUITE_P (Themes, AeButtonPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

// "Apply " differs from "Apply" only by a trailing space, so any difference in ink height comes
// from the size at which the text is drawn.
TEST (AeButtonText, ApplyIsDrawnSmallerThanOtherTexts)
{
    // The same letters, once as exactly "Apply" and once followed by a space.
    auto inkHeight = [] (const juce::String& text)
    {
        AeButton button (text);
        button.setSize (90, 24);
        const auto image = render (button);
        // The background to compare against is sampled at 4, 12, left of the centred text.
        return inkBounds (image, { 2, 2, 86, 20 }, image.getPixelAt (4, 12)).getHeight();
    };

    const int apply = inkHeight ("Apply"), other = inkHeight ("Apply ");
    EXPECT_GT (apply, 0);
    EXPECT_LT (apply, other);
}

TEST (AeButtonText, IsCentredOnTheButton)
{
    AeButton button ("OK");
    button.setSize (90, 20);
    const auto image = render (button);
    // The background is taken at 4, 10, beside the text, so the ink box holds only the letters.
    const auto ink = inkBounds (image, { 2, 2, 86, 16 }, image.getPixelAt (4, 10));

    EXPECT_NEAR (ink.getCentreX(), 45, 2);
    EXPECT_LE (ink.getBottom(), 10 + 4 + 1);   // letters sit on the baseline at H / 2 + 4
    EXPECT_GE (ink.getBottom(), 10 + 4 - 1);
}
}
