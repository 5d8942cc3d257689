/*
 * Checks how faces that cannot draw Latin text are shown. GlyphCoverage judges which characters a
 * face draws and picks a sample of characters it does draw, and that decision drives list rows,
 * favourites and the detail preview. Each painted row is compared pixel by pixel with a reference
 * drawn directly through JUCE: the name in the panel's typeface, then the face's own sample on the
 * same baseline. Every test installs the fixture and script fonts first, because faces are found
 * by family name. GlyphCoverage keeps its answers until forget() is called or fonts are refreshed,
 * and the caching tests check this by comparing string buffers.
 */
#include <gtest/gtest.h>

#include "detail/fontw.h"
#include "fontlist/faceprobe.h"
#include "fontlist/fontrowpainter.h"
#include "fontlist/glyphcoverage.h"
#include "fontlist/mainfwc.h"
#include "fontlist/standinrow.h"
#include "support/ColourFixture.h"
#include "support/FavouritesFixture.h"
#include "support/FixtureFonts.h"
#include "support/MouseTools.h"
#include "support/PixelTools.h"
#include "support/ScriptFonts.h"
#include "support/ScriptedPresenter.h"
#include "ui/panelfont.h"

namespace
{
// The reference images assume these match the painter's row: 692 by 28, with text starting 7
// pixels in.
constexpr int rowWidth = 692;
constexpr int rowHeight = 28;
constexpr float textLeft = 7.0f;

// Their name fields, and the first and last code points of each family's range, are what the tests
// check against.
const ScriptFonts::Family nonLatin[] = { ScriptFonts::hebrew, ScriptFonts::greek, ScriptFonts::icons };

void installFonts()
{
    FixtureFonts::ensureInstalled();
    ScriptFonts::ensureInstalled();
}

// Twenty points is the row font height the tests paint with.
juce::Font faceOf (const juce::String& family, float height = 20.0f)
{
    return juce::Font (family, height, juce::Font::plain);
}

// The outline JUCE draws for a character of the font's face.
juce::Path outlineOf (const juce::Font& font, juce::juce_wchar c)
{
    juce::Path path;
    font.getTypefacePtr()->getOutlineForGlyph ((int) c, path);
    return path;
}

// Whether the face draws the character as its "missing glyph" box: the
// outline of a code point no font maps.
bool isMissingGlyphBox (const juce::Font& font, juce::juce_wchar c)
{
    // Compares whole outlines as text against the outline of a code point no font maps, so any
    // shape identical to that box counts as missing.
    return outlineOf (font, c).toString() == outlineOf (font, 0x10FFFD).toString();
}

::testing::AssertionResult allWithin (const juce::String& text, const ScriptFonts::Family& family)
{
    // Fails at the first character outside the family's closed range [first, last] and reports it
    // in hex. Empty text passes.
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        if (const auto c = p.getAndAdvance(); c < family.first || c > family.last)
            return ::testing::AssertionFailure() << "U+" << juce::String::toHexString ((int) c) << " in " << text;
    return ::testing::AssertionSuccess();
}

juce::Image blankRow (juce::Colour background, int width = rowWidth, int height = rowHeight)
{
    // The image starts cleared, then is filled, so every pixel is the opaque background.
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics (image).fillAll (background);
    return image;
}

// Whether two images have the same pixels inside the area.
::testing::AssertionResult samePixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    // The area must lie inside both images. The loop stops at the first mismatch and reports where
    // it is.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}
}

//==============================================================================
TEST (LegibleFacesCoverage, FacesWithoutLatinLettersCannotDrawTheirNamesAndOfferLettersOfTheirOwn)
{
    installFonts();

    for (const auto& family : nonLatin)
    {
        const auto face = faceOf (family.name);
        EXPECT_FALSE (GlyphCoverage::drawsAll (face, family.name)) << family.name;
        EXPECT_FALSE (GlyphCoverage::drawsAll (face, "Handgloves")) << family.name;
        // The face's own name must be only sparsely covered. Its share stays under 0.2.
        EXPECT_LT (GlyphCoverage::share (face, family.name), 0.2f) << family.name;

        // The sample must be exactly sampleLength characters, all inside the family's range and
        // all drawable.
        const auto sample = GlyphCoverage::sampleOf (face, StandInRow::sampleLength);
        EXPECT_EQ (sample.length(), StandInRow::sampleLength) << family.name;
        EXPECT_TRUE (allWithin (sample, family)) << family.name;
        EXPECT_TRUE (GlyphCoverage::drawsAll (face, sample)) << family.name;

        for (auto p = sample.getCharPointer(); ! p.isEmpty();)
        {
            const auto c = p.getAndAdvance();
            // Each sample character needs a real outline that is not the missing-glyph box, or a
            // row would show boxes.
            EXPECT_FALSE (outlineOf (face, c).isEmpty()) << family.name;
            EXPECT_FALSE (isMissingGlyphBox (face, c)) << family.name;
        }
    }
}

TEST (LegibleFacesCoverage, LatinFacesDrawTheirNamesAndTextsAreJudgedCharacterByCharacter)
{
    installFonts();

    struct Case
    {
        const char* family;
        juce::String text;
        bool drawn;
    };
    // Two cases stand out: an unknown family draws nothing, and empty text counts as drawn.
    const Case cases[] = {
        { "Arial", "Arial", true },
        { "Big Arial", "Handgloves 0123", true },
        { "Arial", juce::String::fromUTF8 ("caf\xc3\xa9"), false },        // no accented letters in the cut
        { "Ivrit Sans", juce::String::fromUTF8 ("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"), true }, // a Hebrew word
        { "Ivrit Sans", juce::String::fromUTF8 ("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d" "A"), false },
        { "Ellinika", juce::String::fromUTF8 ("\xce\xb1\xce\xb2\xce\xb3 \xce\x94"), true },
        { "No Such Family", "No Such Family", false },
        { "Arial", "", true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (GlyphCoverage::drawsAll (faceOf (c.family), c.text), c.drawn) << c.family << ": " << c.text;
        // Only a face that exists can miss characters.
        const bool installed = juce::String (c.family) != "No Such Family";
        // missesSome is true only for an installed face that fails some character. For example,
        // Arial with the accented word gives true, while "No Such Family" gives false even though
        // drawsAll is also false.
        EXPECT_EQ (GlyphCoverage::missesSome (faceOf (c.family), c.text), installed && ! c.drawn) << c.family;
    }

    // A face that draws nothing offers no sample.
    EXPECT_TRUE (GlyphCoverage::sampleOf (faceOf ("No Such Family"), 8).isEmpty());
}

// A second query is answered from the cache. After forget(), a fresh scan gives equal text in a
// new buffer.
TEST (LegibleFacesCoverage, AnswersAreKeptUntilForgotten)
{
    installFonts();
    const auto face = faceOf ("Ellinika");
    const auto first = GlyphCoverage::sampleOf (face, 4);

    // Kept: the same text object back, not a new scan.
    EXPECT_TRUE (GlyphCoverage::sampleOf (face, 4).getCharPointer() == first.getCharPointer());

    GlyphCoverage::forget();
    const auto again = GlyphCoverage::sampleOf (face, 4);
    EXPECT_EQ (again, first);
    EXPECT_FALSE (again.getCharPointer() == first.getCharPointer());
}

//==============================================================================
namespace
{
// Paints single rows through FontRowPainter and builds the matching reference images. It uses the
// theme colours of the shared juColors instance.
class LegibleFacesRows : public ColourFixture
{
protected:
    void SetUp() override { installFonts(); }

    juce::Colour background() const { return colours.grey ("listbg"); }
    juce::Colour listText() const { return colours.grey ("listtext"); }

    juce::Image paintRow (const FontRowPainter::Row& row)
    {
        auto image = blankRow (background());
        juce::Graphics g (image);
        FontRowPainter::paint (g, row, rowWidth, rowHeight, colours);
        return image;
    }

    // The name in the panel's typeface, alone, where a row's text goes.
    juce::Image nameAlone (const juce::String& name, int size)
    {
        auto image = blankRow (background());
        juce::Graphics g (image);
        const auto font = PanelFont::withHeight ((float) size);
        g.setFont (font);
        g.setColour (listText());
        // The text box's top is half the leftover height, cut to a whole pixel. For example, an
        // ascent of 18.6 gives (28 − 18.6) × 0.5 = 4.7, so the top is 4. The painter must place
        // the name the same way for pixels to match.
        const auto top = (float) (int) ((rowHeight - font.getAscent()) * 0.5f);
        g.drawText (name, juce::Rectangle<float> (textLeft, top, (float) rowWidth, font.getAscent()),
                    juce::Justification::left, false);
        return image;
    }

    // A text in a face, laid on a baseline from x.
    juce::Image textAlone (const juce::String& text, const juce::Font& face, float x, float baseline)
    {
        auto image = blankRow (background());
        juce::Graphics g (image);
        g.setColour (listText());
        juce::GlyphArrangement glyphs;
        // addLineOfText takes a baseline rather than a box, so the sample can sit exactly on the
        // name's baseline.
        glyphs.addLineOfText (face, text, x, baseline);
        glyphs.draw (g);
        return image;
    }

    // The reference points at the shared instance, so useTheme changes what every later colour
    // lookup returns.
    juColors& colours = *juColors::instance();
};
}

// The layout must not change whether the row has no sample text or a Latin sample the face cannot
// draw.
TEST_F (LegibleFacesRows, ANonLatinRowShowsItsNameInThePanelTypefaceThenGlyphsItsFaceDraws)
{
    for (const auto& family : nonLatin)
    {
        for (const auto& sampleText : { juce::String(), juce::String ("Handgloves") })
        {
            FontRowPainter::Row row;
            row.family = family.name;
            row.sampleText = sampleText;
            const auto image = paintRow (row);

            const auto nameFont = PanelFont::withHeight (20.0f);
            const auto nameEnd = textLeft + nameFont.getStringWidthFloat (family.name);
            // The sample starts after the name plus two spaces, measured in the panel's typeface
            // and not in the row's face.
            const auto sampleStart = textLeft + nameFont.getStringWidthFloat (juce::String (family.name) + "  ");

            // The name, exactly as the panel's typeface draws it.
            const auto nameArea = juce::Rectangle<int> (0, 0, (int) nameEnd + 1, rowHeight);
            EXPECT_TRUE (samePixels (image, nameAlone (family.name, 20), nameArea)) << family.name;
            // A blank name area would also match an empty reference, so ink is required as well.
            EXPECT_FALSE (inkBounds (image, nameArea, background()).isEmpty());

            // Then the face's own glyphs, on the name's baseline; not its
            // missing-glyph boxes.
            const auto face = FontRowPainter::rowFont (family.name, 20);
            const auto sample = GlyphCoverage::sampleOf (face, StandInRow::sampleLength);
            // The same top rule as nameAlone, plus the ascent, gives the name's baseline.
            const auto baseline = (float) (int) ((rowHeight - nameFont.getAscent()) * 0.5f) + nameFont.getAscent();
            const juce::Rectangle<int> sampleArea ((int) sampleStart, 0, rowWidth - (int) sampleStart, rowHeight);
            // The same number of missing-glyph boxes serves as a negative reference: the row must
            // not look like this.
            const auto boxes = juce::String::repeatedString (juce::String::charToString (0x10FFFD), sample.length());

            EXPECT_FALSE (inkBounds (image, sampleArea, background()).isEmpty()) << family.name;
            EXPECT_TRUE (samePixels (image, textAlone (sample, face, sampleStart, baseline), sampleArea)) << family.name;
            EXPECT_FALSE (samePixels (image, textAlone (boxes, face, sampleStart, baseline), sampleArea)) << family.name;
            // The sample's first ink must begin right of where the name ends.
            EXPECT_TRUE (inkBounds (image, sampleArea, background()).getX() > (int) nameEnd) << family.name;
        }
    }
}

// "rit" matches inside "Ivrit Sans", after "Iv".
TEST_F (LegibleFacesRows, ASearchHighlightsTheMatchInTheNameOfANonLatinRow)
{
    // On the Light theme with the blue accent the highlight is the only
    // colour that is not a grey.
    useTheme (juColors::light, 64, 1);
    FontRowPainter::Row row;
    row.family = ScriptFonts::hebrew.name;
    row.filterText = "rit";
    const auto image = paintRow (row);

    const auto nameFont = PanelFont::withHeight (20.0f);
    const auto matchLeft = textLeft + nameFont.getStringWidthFloat ("Iv");
    const auto matchWidth = nameFont.getStringWidthFloat ("rit");

    // The band covers the match as the panel's typeface lays it out.
    auto columnHighlighted = [&] (int x)
    {
        for (int y = 0; y < rowHeight; ++y)
            if (const auto p = image.getPixelAt (x, y); p.getRed() != p.getGreen() || p.getGreen() != p.getBlue())
                return true;
        return false;
    };

    const auto nameEnd = (int) (textLeft + nameFont.getStringWidthFloat ("Ivrit Sans"));
    for (int x = 0; x < nameEnd; ++x)
    {
        // Columns strictly inside the match must be highlighted, and columns more than one pixel
        // outside must not. The single column at each edge is left unchecked for anti-aliasing.
        if (x > (int) matchLeft && x < (int) (matchLeft + matchWidth))
            EXPECT_TRUE (columnHighlighted (x)) << x;
        else if (x < (int) matchLeft - 1 || x > (int) (matchLeft + matchWidth) + 1)
            EXPECT_FALSE (columnHighlighted (x)) << x;
    }
}

// Here the row's face draws the text itself, so the reference is drawn with that face and its own
// ascent.
TEST_F (LegibleFacesRows, RowsWhoseFaceDrawsTheirTextAreDrawnInTheFace)
{
    // A Hebrew sample text is drawn by the Hebrew face itself; a Latin face
    // draws its own name. Neither shows a stand-in sample.
    const auto hebrewWord = juce::String::fromUTF8 ("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
    const std::pair<const char*, juce::String> cases[] = { { "Ivrit Sans", hebrewWord }, { "Arial", {} } };

    for (const auto& [family, sampleText] : cases)
    {
        FontRowPainter::Row row;
        row.family = family;
        row.sampleText = sampleText;
        const auto image = paintRow (row);

        const auto face = FontRowPainter::rowFont (family, 20);
        // With no sample text the row shows the family name.
        const auto text = sampleText.isNotEmpty() ? sampleText : juce::String (family);
        auto reference = blankRow (background());
        {
            juce::Graphics g (reference);
            g.setFont (face);
            g.setColour (listText());
            g.drawText (text, juce::Rectangle<float> (textLeft, (float) (int) ((rowHeight - face.getAscent()) * 0.5f),
                                                      (float) rowWidth, face.getAscent()),
                        juce::Justification::left, false);
        }
        // The eight spare pixels cover glyph overhang past the measured width.
        const auto textWidth = (int) face.getStringWidthFloat (text) + 8;
        EXPECT_TRUE (samePixels (image, reference, { 0, 0, textWidth, rowHeight })) << family;
    }
}

//==============================================================================
namespace
{
class LegibleFacesFavourites : public FavouritesFixture
{
protected:
    // The base set-up runs first and the fonts are installed afterwards, before each test builds
    // its tree.
    void SetUp() override
    {
        FavouritesFixture::SetUp();
        installFonts();
    }

    juce::Colour bg() const { return juColors::instance()->grey ("listbg"); }
};
}

TEST_F (LegibleFacesFavourites, ANonLatinFavouriteShowsItsNameInThePanelTypefaceThenItsOwnGlyphs)
{
    // "Hamburg" is Latin, which neither Ellinika nor Pictos is expected to draw, so both fall back
    // to their own glyphs. Arial is included as the contrasting Latin favourite.
    build ("<Node type='0' name='Ellinika'/><Node type='0' name='Pictos'/><Node type='0' name='Arial'/>");
    tree.sampleText = "Hamburg";
    const auto image = render (tree);

    for (const auto& family : { ScriptFonts::greek, ScriptFonts::icons })
    {
        auto& row = item (family.name);
        const auto pos = row.getItemPosition (true);
        // The position gives x, y and width, and the row height comes from the item.
        const juce::Rectangle<int> area (pos.getX(), pos.getY(), pos.getWidth(), row.getItemHeight());

        const auto nameFont = PanelFont::withHeight (20.0f);
        const auto nameWidth = (int) nameFont.getStringWidthFloat (family.name);
        const auto sampleStart = (int) nameFont.getStringWidthFloat (juce::String (family.name) + "  ");

        // The name in the panel's typeface, centred on the row like any row's text.
        juce::Image reference (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        {
            juce::Graphics g (reference);
            g.fillAll (bg());
            g.setColour (juColors::instance()->grey ("listtext"));
            g.setFont (nameFont);
            g.drawText (family.name, 0, 0, area.getWidth(), area.getHeight(), juce::Justification::centredLeft, false);
        }
        // The name's ink is taken with a threshold of 60 and shifted into row coordinates, so it
        // can be compared with the reference drawn at the origin.
        const auto nameInk = inkBounds (image, area.withWidth (nameWidth + 1), bg(), 60).translated (-area.getX(), -area.getY());
        EXPECT_EQ (nameInk, inkBounds (reference, reference.getBounds(), bg(), 60)) << family.name;

        // Then glyphs of the face, no caption.
        const auto sampleInk = inkBounds (image, area.withTrimmedLeft (sampleStart), bg(), 60);
        EXPECT_FALSE (sampleInk.isEmpty()) << family.name;
        // The ink must end within 3 pixels of the sample's own width, so nothing such as a caption
        // follows the sample.
        EXPECT_LT (sampleInk.getRight() - area.getX(),
                   sampleStart + (int) faceOf (family.name).getStringWidthFloat (
                                     GlyphCoverage::sampleOf (faceOf (family.name), StandInRow::sampleLength)) + 3)
            << family.name;
        EXPECT_TRUE (allWithin (GlyphCoverage::sampleOf (faceOf (family.name), StandInRow::sampleLength), family));
    }
}

//==============================================================================
TEST (LegibleFacesPreview, TheDetailPreviewShowsTheFacesRepertoireInPlaceOfTheDefaultText)
{
    installFonts();
    FontW panel;
    panel.setSize (400, 300);
    // The editor is loaded before the face changes, so updateFont has the default text to replace.
    panel.previewEditor.load (0);

    panel.updateFont (faceOf ("Ivrit Sans"));
    const auto shown = panel.previewEditor.getText();
    EXPECT_NE (shown, MyEditor::defaultText);
    // All 27 letters of the face, in lines of at most repertoireLineLength.
    const auto lines = juce::StringArray::fromLines (shown);
    // Joining the lines drops the breaks, leaving exactly 27 letters spread over three lines with
    // the first one full.
    EXPECT_EQ (lines.joinIntoString ("").length(), 27);
    EXPECT_EQ (lines.size(), 3);
    EXPECT_EQ (lines[0].length(), FontW::repertoireLineLength);
    EXPECT_TRUE (allWithin (lines.joinIntoString (""), ScriptFonts::hebrew));
    // Only what is shown changes. previewText still reports the default text.
    EXPECT_EQ (panel.previewText(), MyEditor::defaultText);

    // Another face of that kind: its own repertoire.
    panel.updateFont (faceOf ("Ellinika"));
    // Line breaks are removed first, because "\n" lies outside the Greek range.
    EXPECT_TRUE (allWithin (panel.previewEditor.getText().removeCharacters ("\n"), ScriptFonts::greek));

    // A face that draws the default text gets it back.
    panel.updateFont (faceOf ("Arial"));
    EXPECT_EQ (panel.previewEditor.getText(), MyEditor::defaultText);

    // The user's own text stays, whatever the face draws of it.
    panel.previewEditor.setText ("Hello", true);
    // Text the user typed is kept even for a face that may not draw it.
    panel.updateFont (faceOf ("Pictos"));
    EXPECT_EQ (panel.previewEditor.getText(), "Hello");
    EXPECT_EQ (panel.previewText(), "Hello");
}

// A refresh from the options menu must clear GlyphCoverage, so the next query scans again.
TEST (LegibleFacesCoverage, RefreshFontsAsksEveryFaceAgain)
{
    installFonts();
    MainFWC panel;
    ScriptedPresenter presenter;
    // The scripted presenter answers the options menu with the refresh item.
    presenter.menuAnswer = OptBtn::refreshFontsId;

    const auto face = faceOf ("Pictos");
    const auto before = GlyphCoverage::sampleOf (face, 4);
    panel.optionsButton.mouseDown (mouseAt (panel.optionsButton, { 5, 5 }));
    // Delivering messages lets the menu's result be handled before refreshRequested is read.
    deliverMessages();
    ASSERT_TRUE (panel.refreshRequested);

    // A new answer (a replaced file could draw other glyphs), the same as
    // long as the file is the same.
    const auto after = GlyphCoverage::sampleOf (face, 4);
    EXPECT_FALSE (after.getCharPointer() == before.getCharPointer());
    EXPECT_EQ (after, before);
}
