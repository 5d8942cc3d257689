/*
 * Rendering tests for the font tree that FavouritesFixture builds from node XML, run for every
 * theme case: folder and font rows, sample text with its caption, selection fills, open and closed
 * triangles, dashed child lines, the hover band and renaming. Text placement is checked by drawing
 * the same string in the expected font into a blank image the size of the row. The ink bounds of
 * that image are then compared with the tree image, so no font metrics are hard-coded. The fixture
 * fonts are installed so that names like "Quill" resolve to known faces. RowFaces then paints
 * single rows through a renderer that records each font requested.
 */
#include "fontlist/boxitem.h"
#include "support/ColourFixture.h"
#include "support/FavouritesFixture.h"
#include "support/PixelTools.h"
#include "ui/images/imag.h"
#include "ui/panelfont.h"
#include "support/FixtureFonts.h"

namespace
{
// The tree in the theme case's colours, drawn at 300 × 400.
class TreeRendering : public FavouritesFixture,
                      public ::testing::WithParamInterface<ThemeCase>
{
protected:
    void SetUp() override
    {
        // The fixture's own SetUp runs first; the theme values are then written over the shared
        // colour table. TearDown undoes these steps in the reverse order.
        FavouritesFixture::SetUp();
        FixtureFonts::ensureInstalled();
        auto c = GetParam();
        colours.theme = c.theme;
        colours.addValue ("aeversion", c.aeversion);
        colours.mainColor (c.grey);
    }

    void TearDown() override
    {
        // The colour table is a shared instance, so the addValue and mainColor changes must be
        // undone before the next test.
        restoreColourTable();
        FavouritesFixture::TearDown();
    }

    // A row's area in the tree image, after the indent.
    juce::Rectangle<int> rowArea (const juce::String& path)
    {
        auto& row = item (path);
        // With true, the position is relative to the tree's top-left and already past the indent;
        // the height comes from the item itself.
        const auto pos = row.getItemPosition (true);
        return { pos.getX(), pos.getY(), pos.getWidth(), row.getItemHeight() };
    }

    // Ink of text drawn into an empty image the size of the row: where the
    // row's text should appear.
    juce::Rectangle<int> referenceInk (juce::Rectangle<int> row, const juce::String& text,
                                       juce::Font font, int textX) const
    {
        // Ink here is measured with the same background and threshold of 60 used on the tree
        // image, so equal rectangles mean identical text placement.
        juce::Image image (juce::Image::ARGB, row.getWidth(), row.getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (bg());
        g.setColour (colours.grey ("listtext"));
        g.setFont (font);
        g.drawText (text, textX, 0, row.getWidth(), row.getHeight(), juce::Justification::centredLeft, false);
        return inkBounds (image, image.getBounds(), bg(), 60);
    }

    juce::Colour bg() const { return colours.grey ("listbg"); }

    juColors& colours = *juColors::instance();
};

TEST_P (TreeRendering, AFolderRowShowsItsIconAndNameInThePanelFace)
{
    build ("<Node type='1' name='Hymns'/><Node type='0' name='Quill'/>");
    const auto image = render (tree);
    const auto row = rowArea ("Hymns");

    // Folder rows are 28 pixels high, whatever the sample size.
    EXPECT_EQ (row.getHeight(), 28);

    const auto icon = juce::ImageCache::getFromMemory (imag::foldericonN_png, imag::foldericonN_pngSize);
    ASSERT_EQ (icon.getWidth(), 17);
    int opaque = 0, matching = 0;
    // Only fully opaque icon pixels are compared, because partly transparent ones blend with the
    // row. The icon sits at (2, 8) in the row. Requiring more than 20 opaque pixels keeps the
    // check from passing on an empty icon.
    for (int y = 0; y < icon.getHeight(); ++y)
        for (int x = 0; x < icon.getWidth(); ++x)
            if (icon.getPixelAt (x, y).getAlpha() == 255)
            {
                ++opaque;
                matching += colourDistance (image.getPixelAt (row.getX() + 2 + x, row.getY() + 8 + y),
                                            icon.getPixelAt (x, y)) <= 2 ? 1 : 0;
            }
    EXPECT_GT (opaque, 20);
    EXPECT_EQ (matching, opaque);

    // Folder text starts 21 pixels in: the 17-pixel icon at x 2 ends at 19, leaving a gap of 2.
    const auto textArea = row.withTrimmedLeft (21);
    const auto ink = inkBounds (image, textArea, bg(), 60).translated (-row.getX(), -row.getY());
    EXPECT_EQ (ink, referenceInk (row, "Hymns", PanelFont::withHeight (20.0f), 21));
    EXPECT_LE (closestDistanceIn (image, textArea, colours.grey ("listtext")), 8);
}

TEST_P (TreeRendering, AFontRowShowsItsNameInItsOwnFaceWithoutCaption)
{
    build ("<Node type='0' name='Garamond Arial'/><Node type='0' name='Quill'/>");
    // A sample size of 30 makes font rows 42 pixels high, as checked below.
    setSampleSize ("Garamond Arial", 30);
    setSampleSize ("Quill", 30);
    const auto image = render (tree);

    for (auto* family : { "Garamond Arial", "Quill" })
    {
        const auto row = rowArea (family);
        EXPECT_EQ (row.getHeight(), 42);

        // Without sample text, a font row draws its own family name from x 0, in that family at
        // the sample size.
        const auto expected = referenceInk (row, family, CuItem::fontNamed (family).withHeight (30.0f), 0);
        const auto ink = inkBounds (image, row, bg(), 60).translated (-row.getX(), -row.getY());
        EXPECT_EQ (ink, expected) << family;
        EXPECT_EQ (item (family).displayText, family);
    }
}

TEST_P (TreeRendering, WithASampleTextFontRowsShowItFollowedByTheCaption)
{
    build ("<Node type='1' name='Folder'/><Node type='0' name='Garamond Arial'/><Node type='0' name='Quill'/>");
    tree.sampleText = "Hamburg";
    for (auto* family : { "Garamond Arial", "Quill" })
        setSampleSize (family, 30);
    const auto image = render (tree);

    for (auto* family : { "Garamond Arial", "Quill" })
    {
        const auto row = rowArea (family);
        const auto face = CuItem::fontNamed (family).withHeight (30.0f);
        // The sample occupies its string width; the caption area starts 4 pixels after it.
        const int sampleWidth = face.getStringWidth ("Hamburg");

        const auto sampleInk = inkBounds (image, row.withWidth (sampleWidth), bg(), 60);
        EXPECT_EQ (sampleInk.translated (-row.getX(), -row.getY()), referenceInk (row, "Hamburg", face, 0)) << family;

        const auto captionArea = row.withTrimmedLeft (sampleWidth + 4);
        // The caption uses a lower ink threshold of 20 and a looser colour tolerance of 40,
        // because its small glyphs rarely reach the full colour.
        const auto captionInk = inkBounds (image, captionArea, bg(), 20);
        EXPECT_FALSE (captionInk.isEmpty()) << family;
        EXPECT_LE (closestDistanceIn (image, captionArea, BoxItemZ::captionColour (colours, false)), 40) << family;
        // The caption is centred on the row and much smaller than the sample.
        EXPECT_NEAR (captionInk.getCentreY(), row.getCentreY(), 3) << family;
        EXPECT_LT (captionInk.getHeight(), sampleInk.getHeight()) << family;
    }

    // Folders keep their own name and get no caption.
    const auto folder = rowArea ("Folder");
    EXPECT_EQ (item ("Folder").displayText, "Folder");
    // The folder's ink ends exactly where its reference name ends, so nothing is drawn after a
    // folder's name.
    EXPECT_EQ (inkBounds (image, folder, bg(), 60).getRight(),
               folder.getX() + referenceInk (folder, "Folder", PanelFont::withHeight (20.0f), 21).getRight());
}

TEST_P (TreeRendering, ASelectedRowIsFilledToOneShortOfItsWidthInTheSelectionColours)
{
    build ("<Node type='1' name='Folder'/><Node type='0' name='Quill'/><Node type='0' name='Plain'/>");
    // Passing false keeps the other selections, so both rows end up selected.
    item ("Folder").setSelected (true, false);
    item ("Quill").setSelected (true, false);
    const auto image = render (tree);
    const auto sel = colours.rgb ("listsel");

    for (auto* path : { "Folder", "Quill" })
    {
        const auto row = rowArea (path);
        // The fill starts at the row's x and reaches getRight() − 2. The last column and the
        // column left of the row stay background: a row 100 wide is filled for 99 columns.
        EXPECT_TRUE (pixelIs (image, row.getX(), row.getY(), sel)) << path;
        EXPECT_TRUE (pixelIs (image, row.getRight() - 2, row.getBottom() - 1, sel)) << path;
        EXPECT_TRUE (pixelIs (image, row.getRight() - 1, row.getCentreY(), bg())) << path;
        EXPECT_TRUE (pixelIs (image, row.getX() - 1, row.getCentreY(), bg())) << path;
        EXPECT_LE (closestDistanceIn (image, row.withTrimmedLeft (21), colours.grey ("listseltxt")), 8) << path;
    }

    const auto plain = rowArea ("Plain");
    EXPECT_TRUE (pixelIs (image, plain.getRight() - 2, plain.getY() + 1, bg()));
    EXPECT_LE (closestDistanceIn (image, plain, colours.grey ("listtext")), 8);
}

TEST_P (TreeRendering, ASelectedFontRowsCaptionTakesTheSelectedGrey)
{
    build ("<Node type='0' name='Quill'/>");
    tree.sampleText = "Ab";
    setSampleSize ("Quill", 30);
    // Passing true clears any other selection before selecting this row.
    item ("Quill").setSelected (true, true);
    const auto image = render (tree);

    const auto row = rowArea ("Quill");
    const int sampleWidth = CuItem::fontNamed ("Quill").withHeight (30.0f).getStringWidth ("Ab");
    const auto captionArea = row.withTrimmedLeft (sampleWidth + 4);
    EXPECT_LE (closestDistanceIn (image, captionArea, BoxItemZ::captionColour (colours, true)), 40);
    EXPECT_TRUE (item ("Quill").caption->selected);
    // The caption records the selected state and the row height of 42 that it is centred in.
    EXPECT_EQ (item ("Quill").caption->boxHeight, 42);
}

TEST_P (TreeRendering, FoldersShowATriangleThatFollowsTheirOpenness)
{
    build ("<Node type='1' name='Open'><Node type='0' name='x'/></Node><Node type='1' name='Shut'/>");
    // layOut repositions the rows after the open state changes, so rowArea reads the new
    // positions.
    item ("Shut").setOpen (false);
    layOut();
    const auto image = render (tree);
    const auto tri = colours.grey ("tri");

    const auto open = rowArea ("Open"), shut = rowArea ("Shut");
    // Inside only the downward triangle, then inside only the rightward one.
    EXPECT_TRUE (pixelIs (image, 14, open.getY() + 12, tri, 10));
    EXPECT_TRUE (pixelIs (image, 14, shut.getY() + 12, bg()));
    EXPECT_TRUE (pixelIs (image, 9, shut.getY() + 17, tri, 10));
    EXPECT_TRUE (pixelIs (image, 9, open.getY() + 17, bg()));
    // Font rows have none.
    const auto x = rowArea ("Open/x");
    // Font rows leave the first 19 columns empty.
    EXPECT_TRUE (inkBounds (image, { 0, x.getY(), 19, x.getHeight() }, bg(), 20).isEmpty());
}

TEST_P (TreeRendering, FontsInsideFoldersHaveDashedLinesAndTheTopLevelNone)
{
    // The dots grey is moved half the range away from listbg, so the line stands out in every
    // theme. For example, listbg 40 gives dots 168, and listbg 200 gives 72.
    colours.addValue ("dots", (colours.valueI ("listbg") + 128) % 256);
    build ("<Node type='1' name='A'><Node type='0' name='x'/><Node type='0' name='y'/></Node><Node type='0' name='top'/>");
    const auto image = render (tree);
    const auto dots = colours.grey ("dots");
    const int indent = tree.getIndentSize();

    // The vertical line of A's children is 1.5 indents in: drawn and skipped pixel by pixel.
    const auto x = rowArea ("A/x");
    // With an indent of 24, lineX is 35. Both 35 and 36 are tested, because the one-pixel line may
    // land on either column.
    const int lineX = indent + indent / 2 - 1;
    int tinted = 0, alternations = 0;
    bool previous = false;
    // A line that alternates pixel by pixel tints about half of the row's pixels and changes state
    // at almost every step. The bounds below allow two or three pixels of slack.
    for (int y = x.getY(); y < x.getBottom(); ++y)
    {
        const bool t = colourDistance (image.getPixelAt (lineX, y), bg()) > 20
                    || colourDistance (image.getPixelAt (lineX + 1, y), bg()) > 20;
        tinted += t ? 1 : 0;
        alternations += (y > x.getY() && t != previous) ? 1 : 0;
        previous = t;
    }
    EXPECT_GE (tinted, x.getHeight() / 2 - 2);
    EXPECT_LE (tinted, x.getHeight() / 2 + 2);
    EXPECT_GE (alternations, x.getHeight() - 3);
    EXPECT_LE (closestDistanceIn (image, { lineX, x.getY(), 2, x.getHeight() }, dots), 130);

    // Top-level rows: nothing left of the row but the folder triangle.
    for (auto* path : { "A", "top" })
    {
        const auto row = rowArea (path);
        EXPECT_TRUE (inkBounds (image, { 0, row.getY(), 6, row.getHeight() }, bg(), 20).isEmpty()) << path;
    }
    // The whole indent strip of the top-level font row is empty, so top-level rows get no dashed
    // line.
    EXPECT_TRUE (inkBounds (image, { 0, rowArea ("top").getY(), indent, 28 }, bg(), 20).isEmpty());
}

//==============================================================================
TEST_P (TreeRendering, TheHoverBandFollowsThePointerAndStopsShortOfTheScrollBar)
{
    // The band is listover blended over listbg at 100/255.
    const auto band = bg().interpolatedWith (colours.grey ("listover"), 100.0f / 255.0f);
    const int w = tree.getWidth();

    // The point from pointIn is in tree coordinates. It is converted into the viewed content
    // component, because the event is built relative to that component.
    auto hoverOver = [this] (const juce::String& path)
    {
        auto* content = tree.getViewport()->getViewedComponent();
        tree.mouseMove (mouseAt (*content, content->getLocalPoint (&tree, pointIn (path, 150))));
    };

    // Few rows: no scroll bar, the band spans the whole width.
    build ("<Node type='1' name='A'/><Node type='0' name='b'/><Node type='0' name='c'/>");
    hoverOver ("b");
    auto image = render (tree);
    const auto b = rowArea ("b");
    // The tree records the hovered row's top and height; paint draws the band from these values.
    EXPECT_EQ (tree.hoverY, b.getY());
    EXPECT_EQ (tree.hoverHeight, 28);
    EXPECT_TRUE (pixelIs (image, w - 1, b.getY() + 1, band, 2));
    EXPECT_TRUE (pixelIs (image, 0, b.getBottom() - 1, band, 2));
    // The rows just above and below stay background, so the band covers exactly one row.
    EXPECT_TRUE (pixelIs (image, w - 1, b.getBottom(), bg()));
    EXPECT_TRUE (pixelIs (image, w - 1, b.getY() - 1, bg()));

    // Outside the rows and after leaving the tree there is none.
    tree.mouseMove (mouseAt (tree, { 150.0f, 395.0f }));
    // A point below the last row sets noHoverRow, and no band is drawn.
    EXPECT_EQ (tree.noHoverRow, 1);
    EXPECT_TRUE (pixelIs (render (tree), w - 1, b.getY() + 1, bg()));
    hoverOver ("b");
    // Leaving the tree also removes the band, even straight after hovering a row.
    tree.mouseExit (mouseAt (tree, { 150.0f, 395.0f }));
    EXPECT_TRUE (pixelIs (render (tree), w - 1, b.getY() + 1, bg()));

    // Many rows: the vertical scroll bar shows and the band ends 19 pixels short.
    juce::String many;
    for (int i = 0; i < 30; ++i)
        many << "<Node type='0' name='f" << i << "'/>";
    build (many);
    ASSERT_TRUE (tree.getViewport()->getVerticalScrollBar().isVisible());
    // After scrolling 50 pixels, layOut brings the rows to their scrolled positions before rowArea
    // reads them.
    tree.getViewport()->setViewPosition (0, 50);
    layOut();
    hoverOver ("f5");
    image = render (tree);
    const auto f5 = rowArea ("f5");
    EXPECT_EQ (tree.hoverY, f5.getY());
    // The band's last column is w − 20, and w − 19 is background, so the band stops 19 pixels
    // short of the right edge.
    EXPECT_TRUE (pixelIs (image, w - 20, f5.getY() + 1, band, 2));
    EXPECT_TRUE (pixelIs (image, w - 19, f5.getY() + 1, bg()));
}

TEST_P (TreeRendering, NoHoverBandWhileRenaming)
{
    const auto band = bg().interpolatedWith (colours.grey ("listover"), 100.0f / 255.0f);
    build ("<Node type='1' name='A'/><Node type='0' name='b'/>");
    render (tree);

    auto* content = tree.getViewport()->getViewedComponent();
    tree.mouseMove (mouseAt (*content, content->getLocalPoint (&tree, pointIn ("b", 150))));
    EXPECT_TRUE (pixelIs (render (tree), tree.getWidth() - 1, rowArea ("b").getY() + 1, band, 2));

    // While the rename editor is open, no hover band is drawn, even though the pointer is still
    // over row b.
    item ("A").openEditor();
    const auto image = render (tree);
    EXPECT_TRUE (pixelIs (image, tree.getWidth() - 1, rowArea ("b").getY() + 1, bg()));

    // The editor covers the name, not the icon.
    const auto a = rowArea ("A");
    // At 200 pixels into row A, past the short name, the renaming row shows the selection colour.
    EXPECT_TRUE (pixelIs (image, a.getX() + 200, a.getY() + 14, colours.rgb ("listsel")));
    const auto icon = juce::ImageCache::getFromMemory (imag::foldericonN_png, imag::foldericonN_pngSize);
    // The centre pixel of the icon, drawn at (2, 8), is still visible beside the editor.
    EXPECT_LE (colourDistance (image.getPixelAt (a.getX() + 2 + 8, a.getY() + 8 + 8), icon.getPixelAt (8, 8)), 2);
}

// Each TreeRendering test runs once for every theme case.
INSTANTIATE_TEST_SUITE_P (Themes, TreeRendering, ::testing::ValuesIn (themeCases()), themeCaseName);

//==============================================================================
// A software renderer that also records every font it is given.
class FontRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    // The recorder draws into the given image like the plain software renderer.
    explicit FontRecorder (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    void setFont (const juce::Font& font) override
    {
        // Fonts are recorded in call order, then forwarded so that drawing still happens; faces[0]
        // is the first font set.
        fonts.add (font);
        juce::LowLevelGraphicsSoftwareRenderer::setFont (font);
    }

    juce::Array<juce::Font> fonts;
};

class RowFaces : public FavouritesFixture
{
protected:
    // The fonts a row asks for while it paints at the given size.
    juce::Array<juce::Font> facesOf (const juce::String& path, int width, int height)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        // paintItem's font changes pass through the recorder; the image itself is never inspected.
        FontRecorder recorder (image);
        juce::Graphics g (recorder);
        item (path).paintItem (g, width, height);
        return recorder.fonts;
    }
};

TEST_F (RowFaces, FontRowsAskForTheirOwnFamilyAndFoldersForThePanelFace)
{
    build ("<Node type='1' name='Folder'/><Node type='0' name='Some Family'/>");
    item ("Some Family").sampleSize = 50;

    auto faces = facesOf ("Some Family", 280, 71);
    // Without sample text, a font row sets a single font: its own family at the sample size.
    ASSERT_EQ (faces.size(), 1) << "no caption without a sample text";
    EXPECT_EQ (faces[0].getTypefaceName(), "Some Family");
    EXPECT_EQ (faces[0].getHeight(), 50.0f);

    tree.sampleText = "Sample";
    faces = facesOf ("Some Family", 280, 71);
    ASSERT_EQ (faces.size(), 2);
    EXPECT_EQ (faces[0].getTypefaceName(), "Some Family");
    EXPECT_TRUE (faces[1].isItalic());
    // The caption is italic and 0.4 times 70 high, which is 28 ± 0.5 for a row painted 71 pixels
    // high.
    EXPECT_NEAR (faces[1].getHeight(), 0.4f * 70.0f, 0.5f);
    EXPECT_EQ (item ("Some Family").caption->font.getTypefaceName(), "Some Family");
    EXPECT_EQ (item ("Some Family").displayText, "Sample");

    item ("Folder").sampleSize = 50;
    faces = facesOf ("Folder", 280, 28);
    ASSERT_EQ (faces.size(), 1);
    EXPECT_EQ (faces[0].getTypefaceName(), PanelFont::typefaceName());
    EXPECT_EQ (faces[0].getHeight(), 20.0f);
    // Painting a folder replaces its sample size with 20, the height of the panel face it draws
    // with.
    EXPECT_EQ (item ("Folder").sampleSize, 20);
    EXPECT_EQ (item ("Folder").displayText, "Folder");
    // The row stores the width it was last painted at.
    EXPECT_EQ (item ("Folder").lastPaintWidth, 280);
}
} // namespace
