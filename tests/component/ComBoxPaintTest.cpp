/*
 * Tests ComBox's painting and sizing. The face helper calls the look-and-feel's drawComboBox
 * directly, so the face can be drawn at any size, while render paints the whole component and
 * applies its size rules. expectFace checks the frame, bevel, gradient ends, groove and down
 * arrow, with the groove and arrow placed from the right edge. The pressed face comes from
 * feel.over, feel.menuShown or an open popup. Further tests check the size snap, the label's place
 * and font, and the popup colours.
 */
#include "support/ColourFixture.h"
#include "support/MouseTools.h"
#include "support/PixelTools.h"
#include "ui/combobb.h"
#include "ui/greylevel.h"

namespace
{
class ComBoxPaint : public ThemedFixture
{
protected:
    // Paints the combo-box face alone at any size.
    juce::Image face (CBFeel& feel, juce::ComboBox& box, int w, int h)
    {
        // Starts from a cleared, transparent ARGB image, so only what drawComboBox paints shows.
        juce::Image image (juce::Image::ARGB, w, h, true);
        juce::Graphics g (image);
        // The button-down argument is always false here; in these tests the pressed look is
        // switched through feel.menuShown instead.
        feel.drawComboBox (g, w, h, false, 0, 0, 0, 0, box);
        return image;
    }

    void expectFace (const juce::Image& image, int topOffset, int bottomOffset, juce::Colour outline)
    {
        const int w = image.getWidth(), h = image.getHeight();

        for (auto p : { juce::Point<int> (0, 0), { w - 1, h - 1 }, { 0, h / 2 }, { w - 1, h / 2 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, grey ("btfr")));

        for (auto p : { juce::Point<int> (1, 1), { 1, h - 2 }, { w - 2, h / 2 }, { w / 2, h - 2 } })
            EXPECT_TRUE (pixelIs (image, p.x, p.y, outline));

        EXPECT_TRUE (pixelIs (image, 4, 2, greyLevel (chrome() + topOffset), 1));
        EXPECT_TRUE (pixelIs (image, 4, h - 3, greyLevel (chrome() + bottomOffset), 1));

        // The groove: two outline-coloured columns around a black one, rows 3 to 13.
        for (int y : { 3, 8, 13 })
        {
            // For a width of 172 the groove's columns are x 153, 154 and 155. The check at row 14
            // shows the black column stops after row 13.
            EXPECT_TRUE (pixelIs (image, w - 19, y, outline));
            EXPECT_TRUE (pixelIs (image, w - 18, y, juce::Colours::black));
            EXPECT_TRUE (pixelIs (image, w - 17, y, outline));
        }
        EXPECT_FALSE (pixelIs (image, w - 18, 14, juce::Colours::black));

        // The arrow points down between x w - 13 and w - 5, y 6 to 12.
        EXPECT_TRUE (pixelIs (image, w - 10, 7, grey ("maintext"), 2));
        // The wide tolerance of 40 accepts the antialiased lower part of the arrow, while the
        // points above it, to its right and to its left must be clearly not text grey.
        EXPECT_TRUE (pixelIs (image, w - 9, 10, grey ("maintext"), 40));
        EXPECT_FALSE (pixelIs (image, w - 10, 4, grey ("maintext"), 10));
        EXPECT_FALSE (pixelIs (image, w - 6, 11, grey ("maintext"), 10));
        EXPECT_FALSE (pixelIs (image, w - 14, 8, grey ("maintext"), 10));
    }
};

TEST_P (ComBoxPaint, NormalOverAndOpenFaces)
{
    ComBox box;
    box.setSize (172, 18);

    expectFace (render (box), 13, 0, grey ("outlineH"));

    // Setting over on the feel brightens only the top of the gradient, from chrome + 13 to chrome
    // + 18; the bottom stays at chrome.
    box.feel.over = true;
    expectFace (render (box), 18, 0, grey ("outlineH"));
}

TEST_P (ComBoxPaint, ArrowAndGrooveKeepTheirPlaceFromTheRightEdgeAtAnyHeight)
{
    ComBox box;
    // Heights 18, 30 and 24 show that the groove and arrow keep the same rows from the top and the
    // same distance from the right edge.
    for (auto size : { juce::Point<int> (172, 18), { 120, 30 }, { 200, 24 } })
    {
        SCOPED_TRACE (size.toString());
        expectFace (face (box.feel, box, size.x, size.y), 13, 0, grey ("outlineH"));

        box.feel.menuShown = true;
        expectFace (face (box.feel, box, size.x, size.y), -15, -16, greyLevel (chrome() - 10));
        // menuShown is reset so the next size starts from the normal face.
        box.feel.menuShown = false;
    }
}

TEST_P (ComBoxPaint, TextIsSmallInTheMainTextGreyAndPopupTakesTheTheme)
{
    ComBox box;
    box.addItem ("Bold Italic", 1);
    box.setSelectedId (1, juce::dontSendNotification);
    box.setSize (172, 18);
    const auto image = render (box);

    // The background is sampled at 150, 4, right of the short text and left of the groove. The
    // tolerance of 30 absorbs the gradient's change down the face.
    const auto text = inkBounds (image, { 2, 3, 150, 12 }, image.getPixelAt (150, 4), 30);
    EXPECT_FALSE (text.isEmpty());
    EXPECT_GE (text.getX(), 2);
    EXPECT_LE (text.getBottom(), 14);          // baseline at y 13, small descent-free letters
    EXPECT_LE (text.getHeight(), 10);
    EXPECT_LE (closestDistanceIn (image, text, grey ("maintext")), 30);

    auto& feel = box.getLookAndFeel();
    // The box must use its own feel member as its look-and-feel, so the popup colours checked come
    // from that feel.
    EXPECT_EQ (&feel, &box.feel);
    EXPECT_EQ (feel.findColour (juce::PopupMenu::highlightedBackgroundColourId), rgb ("combosel"));
    EXPECT_EQ (feel.findColour (juce::PopupMenu::backgroundColourId), grey ("popbg"));
}

INSTANTIATE_TEST_SUITE_P (Themes, ComBoxPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

TEST (ComBoxSize, SnapsBackTo172By18AtTheNextPaint)
{
    ComBox box;
    box.setBounds (10, 20, 300, 40);
    // A 300 by 40 size is put back to 172 by 18 when the box paints, while the position 10, 20 is
    // kept.
    render (box);
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (10, 20, 172, 18));
}

TEST (ComBoxSize, TextLabelSitsLeftOfTheArrow)
{
    ComBox box;
    box.setSize (172, 18);
    render (box);

    auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    ASSERT_NE (label, nullptr);
    // The label sits 2 pixels in, is 172 − 18 + 3 = 157 wide and 20 high, which is taller than the
    // 18-high box.
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (2, 0, 172 - 18 + 3, 20));
    EXPECT_NEAR (label->getFont().getHeightInPoints(), 10.0f, 0.1f);
    EXPECT_FLOAT_EQ (label->getFont().getExtraKerningFactor(), 0.03f);
}

class ComBoxPopup : public ColourFixture {};

TEST_F (ComBoxPopup, FaceStaysPressedWhileThePopupIsOpenEvenAfterTheMouseLeaves)
{
    auto box = std::make_unique<ComBox>();
    box->addItem ("Regular", 1);
    box->setSize (172, 18);

    // The mouse moves in, presses, then leaves. The face must stay pressed because the popup is
    // still active.
    box->mouseMove (mouseAt (*box, { 50, 9 }));
    box->mouseDown (mouseAt (*box, { 50, 9 }));
    box->mouseExit (mouseAt (*box, { 50, 40 }));
    ASSERT_TRUE (box->isPopupActive());

    const auto image = render (*box);
    // The pressed gradient top (chrome − 15) and the pressed bevel (chrome − 10) still show after
    // the mouse has left.
    EXPECT_TRUE (pixelIs (image, 4, 2, greyLevel (chrome() - 15), 1));
    EXPECT_TRUE (pixelIs (image, 1, 1, greyLevel (chrome() - 10)));

    // Deleted before its popup would be shown: no window is opened.
    box.reset();
    // The box is deleted before the message loop runs, so its pending popup has nothing to open
    // from.
    deliverMessages();
}
}
