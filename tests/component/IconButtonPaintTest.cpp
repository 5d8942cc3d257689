/*
 * Paint tests for three icon buttons, TglBtn, SeaBtn and OptBtn, each drawn with render() and
 * compared pixel by pixel with the embedded PNG images it draws from. The parameterised suites run
 * once per theme case from themeCases(), so every colour is looked up by name through the
 * fixture's grey() and rgb() and never fixed. Hover and active states are expected to show the
 * icon composited over the grey named "aeblack", built with over(). A toggle that is on instead
 * paints the mask's fully opaque pixels in the "focus" colour.
 */
#include "support/ColourFixture.h"
#include "support/PixelTools.h"
#include "ui/images/imag.h"
#include "ui/optbtn.h"
#include "ui/sebut.h"
#include "ui/toglbtn.h"

namespace
{
// Decodes PNG bytes embedded under imag. Each test compares bounds before it walks pixels, so an
// image that fails to decode shows up there.
juce::Image embedded (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}

// The icon drawn over an opaque background, as the control should show it.
juce::Colour over (juce::Colour background, juce::Colour iconPixel)
{
    // Composites the icon pixel over the face. For example, an icon pixel with alpha 0 leaves the
    // background as it is, and an opaque one replaces it.
    return background.overlaidWith (iconPixel);
}

class TglBtnPaint : public ThemedFixture {};

// Checks that a toggle that is on lights exactly the mask's fully opaque pixels and leaves every
// other pixel as the plain icon.
TEST_P (TglBtnPaint, OnLightsExactlyTheOpaqueMaskPixelsInTheAccent)
{
    struct Icon { const char* name; juce::Image icon, mask; };
    const Icon icons[] = {
        { "boldicon", embedded (imag::boldicon_png, imag::boldicon_pngSize),
                      embedded (imag::boldiconmask_png, imag::boldiconmask_pngSize) },
        { "itaicon",  embedded (imag::itaicon_png, imag::itaicon_pngSize),
                      embedded (imag::itaiconmask_png, imag::itaiconmask_pngSize) } };

    for (const auto& icon : icons)
    {
        SCOPED_TRACE (icon.name);
        // The loop reads the icon and its mask at the same coordinates, so both must have the same
        // size.
        ASSERT_EQ (icon.mask.getBounds(), icon.icon.getBounds());

        TglBtn button;
        button.setImage (icon.name);
        button.on = true;
        const auto image = render (button);
        // The button is 26 by 21, and the loops below walk exactly that area.
        ASSERT_EQ (image.getBounds(), juce::Rectangle<int> (26, 21));

        int lit = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 26; ++x)
            {
                const int maskAlpha = icon.mask.getPixelAt (x, y).getAlpha();
                // Only alpha 255 counts as lit. Half-covered edge pixels of the mask fall to the
                // else branch and must still show the icon.
                if (maskAlpha == 255)
                {
                    ++lit;
                    ASSERT_TRUE (pixelIs (image, x, y, rgb ("focus")));
                }
                else
                {
                    ASSERT_TRUE (pixelIs (image, x, y, icon.icon.getPixelAt (x, y), 1));
                }
            }

        // Without this floor, a mask that lit almost nothing would let the loop pass trivially.
        EXPECT_GT (lit, 20);
    }
}

// Off and not hovered, nothing is painted under the icon. Hovered, the icon sits on the dark face.
TEST_P (TglBtnPaint, OffShowsTheIconAndOverAddsTheDarkFace)
{
    const auto icon = embedded (imag::boldicon_png, imag::boldicon_pngSize);
    TglBtn button;
    button.setImage ("boldicon");

    const auto plain = render (button);
    // The same button is rendered again with only the hover flag changed, so any difference comes
    // from that flag alone.
    button.over = true;
    const auto hovered = render (button);

    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 26; ++x)
        {
            ASSERT_TRUE (pixelIs (plain, x, y, icon.getPixelAt (x, y), 1));
            ASSERT_TRUE (pixelIs (hovered, x, y, over (grey ("aeblack"), icon.getPixelAt (x, y)), 2));
        }
}

INSTANTIATE_TEST_SUITE_P (Themes, TglBtnPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

// An unrecognised icon name builds no mask path and no hit shape. Setting "on" still inks nothing.
TEST (TglBtnPaintShape, AnUnknownIconNameDrawsNothingEvenWhenOn)
{
    TglBtn button;
    button.setImage ("underline");
    button.on = true;

    EXPECT_TRUE (button.maskPath.isEmpty());
    EXPECT_TRUE (button.hitShape.isEmpty());
    const auto image = render (button);
    // With transparent black as the background, any painted pixel would enlarge the ink bounds.
    EXPECT_TRUE (inkBounds (image, image.getBounds(), juce::Colours::transparentBlack, 0).isEmpty());
}

TEST (TglBtnPaintShape, SnapsBackToItsSizeWhenPainted)
{
    TglBtn button;
    button.setSize (60, 40);
    render (button);
    // withZeroOrigin drops the position, so only the size of 26 by 21 is compared.
    EXPECT_EQ (button.getBounds().withZeroOrigin(), juce::Rectangle<int> (26, 21));
}

// Each test gets a fresh SeaBtn together with its normal and active icons.
class SeaBtnPaint : public ThemedFixture
{
protected:
    SeaBtn button;
    juce::Image normalIcon = embedded (imag::searb1_png, imag::searb1_pngSize);
    juce::Image activeIcon = embedded (imag::searb2_png, imag::searb2_pngSize);
};

TEST_P (SeaBtnPaint, EnabledStatesDrawTheirIconsOverTheDarkFace)
{
    ASSERT_EQ (normalIcon.getBounds(), juce::Rectangle<int> (22, 18));
    ASSERT_EQ (activeIcon.getBounds(), normalIcon.getBounds());

    const auto idle = render (button);
    button.over = true;
    const auto hovered = render (button);
    // "over" stays set here, so the third image shows the active state while hovered and still
    // expects the active icon on the dark face.
    button.active = true;
    const auto active = render (button);

    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 22; ++x)
        {
            ASSERT_TRUE (pixelIs (idle, x, y, normalIcon.getPixelAt (x, y), 1));
            ASSERT_TRUE (pixelIs (hovered, x, y, over (grey ("aeblack"), normalIcon.getPixelAt (x, y)), 2));
            ASSERT_TRUE (pixelIs (active, x, y, over (grey ("aeblack"), activeIcon.getPixelAt (x, y)), 2));
        }
}

// Disabled wins over hover and active: the output must be the normal icon at 40% alpha with no
// dark face.
TEST_P (SeaBtnPaint, DisabledIsFadedToFortyPercentWithoutHighlights)
{
    button.enabled = false;
    button.over = true;
    button.active = true;
    const auto image = render (button);

    int opaqueIconPixels = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 22; ++x)
        {
            const auto iconPixel = normalIcon.getPixelAt (x, y);
            // For example, an opaque pixel becomes 255 × 0.4 = 102, and alpha 0 stays 0. The check
            // allows a difference of 2.
            const auto faded = iconPixel.withMultipliedAlpha (0.4f);
            ASSERT_NEAR (image.getPixelAt (x, y).getAlpha(), faded.getAlpha(), 2) << x << ", " << y;

            // Colour is checked only where the icon is opaque. Fainter pixels carry too little
            // colour to compare after fading.
            if (iconPixel.getAlpha() == 255)
            {
                ++opaqueIconPixels;
                ASSERT_LE (colourDistance (image.getPixelAt (x, y), iconPixel), 3);
            }
        }

    EXPECT_GT (opaqueIconPixels, 10);
}

INSTANTIATE_TEST_SUITE_P (Themes, SeaBtnPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

class OptBtnPaint : public ThemedFixture {};

// The button is asked for 40 by 40 but must render at 22 by 18. An open menu swaps in the open
// icon.
TEST_P (OptBtnPaint, OverDarkensAndAnOpenMenuShowsTheOpenIcon)
{
    const auto icon = embedded (imag::optbtn18_png, imag::optbtn18_pngSize);
    const auto openIcon = embedded (imag::optbtnDd_png, imag::optbtnDd_pngSize);
    ASSERT_EQ (icon.getBounds(), openIcon.getBounds());

    OptBtn button;
    button.setSize (40, 40);
    const auto idle = render (button);
    EXPECT_EQ (button.getBounds().withZeroOrigin(), juce::Rectangle<int> (22, 18));

    button.over = true;
    const auto hovered = render (button);
    button.menuOpen = true;
    const auto open = render (button);

    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 22; ++x)
        {
            // Columns beyond the icon's width count as transparent. Idle they must stay empty, and
            // hovered they must show plain "aeblack".
            const auto iconPixel = x < icon.getWidth() ? icon.getPixelAt (x, y) : juce::Colours::transparentBlack;
            const auto openPixel = x < icon.getWidth() ? openIcon.getPixelAt (x, y) : juce::Colours::transparentBlack;
            ASSERT_TRUE (pixelIs (idle, x, y, iconPixel, 1));
            ASSERT_TRUE (pixelIs (hovered, x, y, over (grey ("aeblack"), iconPixel), 2));
            ASSERT_TRUE (pixelIs (open, x, y, over (grey ("aeblack"), openPixel), 2));
        }
}

INSTANTIATE_TEST_SUITE_P (Themes, OptBtnPaint, ::testing::ValuesIn (themeCases()), themeCaseName);
}
