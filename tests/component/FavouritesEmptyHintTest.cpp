#include "support/ColourFixture.h"
#include "support/FavouritesFixture.h"
#include "support/PixelTools.h"
#include "ui/panelfont.h"

namespace
{
const juce::String hintText = "Right-click to add a folder, or use \"Add to :\" in Fonts";

// The favourites tree with no items yet, in the theme case's colours.
class FavouritesEmptyHint : public FavouritesFixture,
                            public ::testing::WithParamInterface<ThemeCase>
{
protected:
    void SetUp() override
    {
        FavouritesFixture::SetUp();
        auto c = GetParam();
        colours.theme = c.theme;
        colours.addValue ("aeversion", c.aeversion);
        colours.mainColor (c.grey);
        build ({});
    }

    void TearDown() override
    {
        restoreColourTable();
        FavouritesFixture::TearDown();
    }

    juce::Colour bg() const { return colours.grey ("listbg"); }

    // The hint as it should look: the panel face at 13 pixels, the tree's
    // text colour, centred in a band across the middle, wrapped if need be.
    juce::Image expected (int width, int height) const
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        g.fillAll (bg());
        g.setColour (colours.grey ("listtext"));
        g.setFont (PanelFont::withHeight (13.0f));
        g.drawFittedText (hintText, { 14, (height - 48) / 2, width - 28, 48 }, juce::Justification::centred, 3, 1.0f);
        return image;
    }

    int inkIn (const juce::Image& image) const
    {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                n += colourDistance (image.getPixelAt (x, y), bg()) > 40 ? 1 : 0;
        return n;
    }

    juColors& colours = *juColors::instance();
};

TEST_P (FavouritesEmptyHint, AnEmptyTreeShowsTheHintInThePanelsLook)
{
    for (auto size : { juce::Point<int> (300, 400), juce::Point<int> (150, 200) })
    {
        SCOPED_TRACE (size.toString());
        tree.setSize (size.x, size.y);
        layOut();
        ASSERT_TRUE (tree.showsEmptyHint());

        const auto image = render (tree);
        const auto reference = expected (size.x, size.y);
        const auto ink = inkBounds (image, image.getBounds(), bg());
        EXPECT_FALSE (ink.isEmpty());
        EXPECT_EQ (ink, inkBounds (reference, reference.getBounds(), bg()));
        EXPECT_LE (closestDistanceIn (image, ink, colours.grey ("listtext")), 8);
        // Centred across the tree, clear of its edges.
        EXPECT_LE (std::abs (ink.getCentreX() - size.x / 2), 3);
        EXPECT_GE (ink.getX(), 14);
        EXPECT_LE (ink.getRight(), size.x - 14);
    }
}

TEST_P (FavouritesEmptyHint, GoesWithTheFirstItemAndComesBackWithTheLast)
{
    const auto emptyInk = inkIn (render (tree));
    ASSERT_GT (emptyInk, 0);

    // A font added as "Add to :" adds it, at the top level.
    tree.pendingNames = { "Big Arial" };
    tree.CopyOrMove (nullptr, 1);
    layOut();
    EXPECT_FALSE (tree.showsEmptyHint());
    auto image = render (tree);
    const auto hintBand = juce::Rectangle<int> (0, 150, 300, 100);
    EXPECT_TRUE (inkBounds (image, hintBand, bg()).isEmpty()) << inkBounds (image, hintBand, bg()).toString();

    tree.getRootItem()->getSubItem (0)->setSelected (true, true);
    tree.deleteSelectedItems();
    layOut();
    EXPECT_EQ (inkIn (render (tree)), emptyInk);

    // A new folder counts as an item too.
    tree.AddNewItem();
    layOut();
    image = render (tree);
    EXPECT_TRUE (inkBounds (image, hintBand, bg()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Themes, FavouritesEmptyHint, ::testing::ValuesIn (themeCases()), themeCaseName);
}
