/*
 * Paint tests for the MainFWC font list. The fixture installs the fixture fonts, refreshes the
 * list, builds its model and applies a sample size of 50. It drives the search box and sample
 * editor through their text editors and then delivers messages so the panel reacts. Single rows
 * are painted through the model's paintListBoxItem over the list background, and whole-panel
 * snapshots come from render(). Most checks measure colour distance inside column bands worked out
 * from string widths in the row font or the caption font.
 */
#include <gtest/gtest.h>

#include "fontlist/boxitem.h"
#include "fontlist/fontrowpainter.h"
#include "fontlist/mainfwc.h"
#include "support/ColourFixture.h"
#include "support/FixtureFonts.h"
#include "support/MouseTools.h"
#include "support/PixelTools.h"

namespace
{
constexpr int rowWidth = 692;

class MainFWCPaintTest : public ColourFixture
{
protected:
    // Fonts must be installed before refreshFonts lists them. The model exists before
    // sliderUpdateAll applies the size of 50.
    void SetUp() override
    {
        FixtureFonts::ensureInstalled();
        panel.refreshFonts();
        panel.makeModel();
        panel.sampleSizeButton.value = 50;
        panel.sliderUpdateAll();
    }

    void search (const juce::String& text)
    {
        // Notifying the editor and then delivering messages lets the panel handle the change
        // before painting.
        panel.searchBox.editor.setText (text, true);
        deliverMessages();
    }

    void sample (const juce::String& text)
    {
        panel.sampleEditor.setText (text, true);
        deliverMessages();
    }

    // Returns -1 when the family is not among the shown rows.
    int rowOf (const juce::String& family) const { return panel.shownNames.indexOf (family); }

    // One row painted over the list's background, as the list paints it.
    juce::Image paintRow (int row, bool selected)
    {
        const int height = panel.listBox.getRowHeight();
        juce::Image image (juce::Image::ARGB, rowWidth, height, true);
        juce::Graphics g (image);
        g.fillAll (background());
        panel.listBox.getModel()->paintListBoxItem (row, g, rowWidth, height, selected);
        return image;
    }

    juce::Colour background() const { return colours.grey ("listbg"); }
    // The selection fill as it looks composited over the list background, which is the colour
    // expected in painted pixels.
    juce::Colour highlight() const { return background().overlaidWith (colours.rgba ("listselF", "listselF-a")); }
    juce::Colour listText() const { return colours.grey ("listtext"); }

    // Covers the float span with whole pixels over the row's full height. For example, left 7.4
    // and width 10.2 give x 7 and right 18.
    static juce::Rectangle<int> columns (float left, float width, int height)
    {
        return juce::Rectangle<float> (left, 0.0f, width, (float) height).getSmallestIntegerContainer();
    }

    MainFWC panel;
};
}

TEST_F (MainFWCPaintTest, NameRowHighlightsTheMatchInBlack)
{
    search ("ar");
    const int row = rowOf ("Big Arial");
    ASSERT_GE (row, 0);
    const auto image = paintRow (row, false);

    const auto font = FontRowPainter::rowFont ("Big Arial", 50);
    const auto prefix = font.getStringWidthFloat ("Big ");
    const auto match = font.getStringWidthFloat ("Ar");
    const auto ascent = font.getAscent();
    // 71 is taken as the row height at size 50. The probe row is half the leftover height, rounded
    // up, plus one. For example, an ascent of 45.3 gives ceil(12.85) + 1 = 14.
    const int top = (int) std::ceil ((71 - ascent) * 0.5f) + 1;

    // The bands are trimmed away from each other so anti-aliased edges between them cannot blur
    // the colour checks.
    const auto matchArea = columns (7 + prefix, match, 71).reduced (1, 0);
    const auto prefixArea = columns (7, prefix, 71).withTrimmedRight (2);
    const auto suffixArea = columns (7 + prefix + match, font.getStringWidthFloat ("ial"), 71).withTrimmedLeft (2);

    // Highlight behind "Ar" only, a full ascent high; black glyphs on it.
    EXPECT_TRUE (pixelIs (image, matchArea.getX() + 1, top, highlight(), 2) || pixelIs (image, matchArea.getRight() - 2, top, highlight(), 2));
    EXPECT_LE (closestDistanceIn (image, matchArea, juce::Colours::black), 8);
    EXPECT_GT (closestDistanceIn (image, prefixArea, highlight()), 0);
    // "Big " and "ial" in the list's text grey, never black.
    EXPECT_LE (closestDistanceIn (image, prefixArea, listText()), 8);
    EXPECT_LE (closestDistanceIn (image, suffixArea, listText()), 8);
    EXPECT_GT (closestDistanceIn (image, prefixArea, juce::Colours::black), 60);
    EXPECT_GT (closestDistanceIn (image, suffixArea, juce::Colours::black), 60);
    // Nothing beyond the name.
    EXPECT_TRUE (inkBounds (image, { suffixArea.getRight() + 4, 0, 300, 71 }, background()).isEmpty());
}

// On the Light theme with the blue accent the highlight is the only colour
// that is not a grey, so it can be told from anti-aliased text.
TEST_F (MainFWCPaintTest, SampleRowShowsTheCaptionWithTheMatchHighlighted)
{
    useTheme (juColors::light, 64, 1);
    sample ("Hello");
    search ("ar");
    const auto image = paintRow (rowOf ("Big Arial"), false);

    const auto font = FontRowPainter::rowFont ("Big Arial", 50);
    const auto sampleWidth = font.getStringWidthFloat ("Hello");
    // The caption font is created at 50 / 0.7.
    const auto caption = BoxItemZ::captionFont (50 / 0.7);
    const auto captionStart = 7 + sampleWidth + caption.getStringWidthFloat ("  ");
    const auto matchLeft = captionStart + caption.getStringWidthFloat ("Big ");
    const auto matchWidth = caption.getStringWidthFloat ("Ar");
    const auto captionGrey = BoxItemZ::captionColour (colours, false);
    const auto matchArea = columns (matchLeft, matchWidth, 71).reduced (1, 0);

    // The sample text in the list's text colour, no highlight behind it.
    EXPECT_LE (closestDistanceIn (image, columns (7, sampleWidth, 71), listText()), 8);
    EXPECT_GT (closestDistanceIn (image, columns (7, sampleWidth, 71), highlight()), 20);
    // The caption in its grey; "Ar" black on the highlight, one caption ascent high, centred.
    EXPECT_LE (closestDistanceIn (image, columns (captionStart, matchLeft - captionStart, 71), captionGrey), 10);
    // A distance of 0 requires at least one pixel of exactly the highlight inside the match.
    EXPECT_EQ (closestDistanceIn (image, matchArea, highlight()), 0);
    EXPECT_LE (closestDistanceIn (image, matchArea, juce::Colours::black), 10);
    EXPECT_GT (closestDistanceIn (image, columns (captionStart, matchLeft - captionStart - 1, 71), highlight()), 20);

    juce::RectangleList<int> lit;
    for (int y = 0; y < 71; ++y)
        for (int x = matchArea.getX(); x < matchArea.getRight(); ++x)
            if (colourDistance (image.getPixelAt (x, y), highlight()) <= 1)
                lit.add ({ x, y, 1, 1 });
    // Pixels within 1 of the highlight form a band about one caption ascent tall, centred near y
    // 35, the middle of a 71-pixel row.
    EXPECT_NEAR (lit.getBounds().getCentreY(), 35, 1);
    EXPECT_NEAR (lit.getBounds().getHeight(), caption.getAscent(), 2);
}

TEST_F (MainFWCPaintTest, SampleRowWithoutSearchHasNoHighlight)
{
    useTheme (juColors::light, 64, 1);
    sample ("Hello");
    const auto image = paintRow (rowOf ("Bar"), false);

    EXPECT_GT (closestDistanceIn (image, image.getBounds(), highlight()), 20);
    const auto sampleWidth = FontRowPainter::rowFont ("Bar", 50).getStringWidthFloat ("Hello");
    // The caption starts about 8 pixels after the sample and must be in the caption grey even with
    // no search.
    EXPECT_LE (closestDistanceIn (image, { (int) sampleWidth + 8, 0, 200, 71 }, BoxItemZ::captionColour (colours, false)), 10);
}

TEST_F (MainFWCPaintTest, HoverAndSelectionFillTheRowBand)
{
    const int row = rowOf ("Bar");
    // The hover band is "listover" at alpha 100 composited over the background.
    const auto hover = background().overlaidWith (colours.grey ("listover").withAlpha ((juce::uint8) 100));
    const auto selection = colours.rgb ("listsel");

    auto plain = paintRow (row, false);
    EXPECT_TRUE (pixelIs (plain, 3, 2, background()));

    panel.listBox.over = true;
    panel.listBox.hoverRow = row;
    auto hovered = paintRow (row, false);
    EXPECT_TRUE (pixelIs (hovered, 3, 2, hover, 1));
    // The band is inset: the outermost columns at 0 and rowWidth − 1 stay background.
    EXPECT_TRUE (pixelIs (hovered, 0, 2, background()));
    EXPECT_TRUE (pixelIs (hovered, rowWidth - 1, 2, background()));

    // A selected row under the mouse shows the selection colour only.
    auto selectedAndHovered = paintRow (row, true);
    EXPECT_TRUE (pixelIs (selectedAndHovered, 3, 2, selection));
    EXPECT_TRUE (pixelIs (selectedAndHovered, rowWidth - 2, 70, selection));
    EXPECT_LE (closestDistanceIn (selectedAndHovered, { 7, 0, 100, 71 }, colours.grey ("listseltxt")), 8);

    // Another row under the mouse leaves this one plain.
    panel.listBox.hoverRow = row + 1;
    // Only the row whose index equals hoverRow gets the band.
    EXPECT_TRUE (pixelIs (paintRow (row, false), 3, 2, background()));
}

TEST_F (MainFWCPaintTest, PanelSnapshot)
{
    // Size 20 gives the 28-pixel rows the coordinates below assume, with the list's first row
    // starting at y 54.
    panel.sampleSizeButton.value = 20;
    panel.sliderUpdateAll();
    panel.setBounds (0, 0, 700, 600);
    panel.restoreSearchVisible (true);
    search ("ar");
    panel.listBox.selectRow (1);

    const auto image = render (panel);
    // Background, list frame and the two tabs in place.
    EXPECT_TRUE (pixelIs (image, 2, 300, colours.grey ("chrome")));
    EXPECT_TRUE (pixelIs (image, 7, 300, juce::Colours::black));
    EXPECT_TRUE (pixelIs (image, 698, 300, juce::Colours::black));
    EXPECT_TRUE (pixelIs (image, 400, 567, juce::Colours::black));
    // Second row selected: 54 + 28 to 54 + 56.
    EXPECT_TRUE (pixelIs (image, 10, 54 + 28 + 2, colours.rgb ("listsel")));
    EXPECT_TRUE (pixelIs (image, 10, 54 + 2, background()));
}

TEST_F (MainFWCPaintTest, PanelSnapshotWithSampleText)
{
    panel.setBounds (0, 0, 700, 600);
    sample ("Handgloves");
    panel.listBox.over = true;
    panel.listBox.hoverRow = 2;

    const auto image = render (panel);
    const int rowHeight = panel.listBox.getRowHeight();
    const auto hover = background().overlaidWith (colours.grey ("listover").withAlpha ((juce::uint8) 100));

    // Row 0: the sample text, then its family's caption in the caption grey.
    const auto sampleWidth = FontRowPainter::rowFont (panel.shownNames[0], 50).getStringWidthFloat ("Handgloves");
    // In this layout row 0's text starts near x 14 and y 34, and the caption follows the sample
    // about 4 pixels later.
    EXPECT_LE (closestDistanceIn (image, { 14, 34, (int) sampleWidth, rowHeight }, listText()), 8);
    EXPECT_LE (closestDistanceIn (image, { 14 + (int) sampleWidth + 4, 34, 150, rowHeight },
                                  BoxItemZ::captionColour (colours, false)), 10);
    // Row 2 is hovered, so its band begins two row heights below row 0.
    EXPECT_TRUE (pixelIs (image, 10, 34 + 2 * rowHeight + 2, hover, 1));
}
