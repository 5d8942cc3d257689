/*
 * Checks FontCatalogue against JUCE's own font listing: installedFamilies must match
 * Font::findFonts exactly, one font per family in the style JUCE picks. familiesOf is tested on
 * its own, grouping a face list already sorted by family. The fixture installs the test fonts once
 * for the suite, so the named families exist. On Linux, a further test adds a font folder through
 * JUCE_FONT_PATH, then deletes it, and checks that findNewFonts and the face list follow.
 */
#include <gtest/gtest.h>

#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"
#include "support/FixtureFonts.h"

#include <cstdlib>

namespace
{
juce::Array<juce::Font> juceFamilies()
{
    juce::Array<juce::Font> fonts;
    // JUCE's listing is the reference that every comparison here is checked against.
    juce::Font::findFonts (fonts);
    return fonts;
}

juce::String describe (const juce::Array<juce::Font>& fonts)
{
    juce::StringArray lines;
    for (auto& f : fonts)
        lines.add (f.getTypefaceName() + " / " + f.getTypefaceStyle() + " / " + juce::String (f.getHeight()));
    return lines.joinIntoString ("\n");
}

// Returns the first font of that family, or nullptr. The pointer stays valid only while the array
// lives unchanged.
const juce::Font* familyIn (const juce::Array<juce::Font>& fonts, const juce::String& family)
{
    for (auto& f : fonts)
        if (f.getTypefaceName() == family)
            return &f;
    return nullptr;
}

int countOf (const juce::Array<juce::Font>& fonts, const juce::String& family)
{
    int n = 0;
    for (auto& f : fonts)
        n += f.getTypefaceName() == family ? 1 : 0;
    return n;
}

class FontCatalogueTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite.
    static void SetUpTestSuite() { FixtureFonts::ensureInstalled(); }
};
}

TEST_F (FontCatalogueTest, EqualsJucesOwnListFamilyForFamily)
{
    const auto ours = FontCatalogue::installedFamilies();
    const auto theirs = juceFamilies();

    // A lower bound on the size keeps the comparison from passing on two empty or near-empty
    // lists.
    ASSERT_GE (ours.size(), 6);
    // The text comparison gives a readable diff; the == check then covers what describe leaves
    // out.
    EXPECT_EQ (describe (ours).toStdString(), describe (theirs).toStdString());
    EXPECT_TRUE (ours == theirs);
}

TEST_F (FontCatalogueTest, ChoosesTheStyleJuceChooses)
{
    const auto fonts = FontCatalogue::installedFamilies();

    struct Case { const char* family; const char* style; };
    const Case cases[] = {
        { "Big Arial", "Regular" },      // Regular and Bold
        { "Bar", "Bold" },               // no Regular: bold faces sort before the rest
        { "Garamond Arial", "Book" },    // no Regular: Book sorts before Italic
        { "Quill", "Regular" },          // a face called "regular" counts, in any case
        { "gamma", "Regular" },
    };

    for (auto& c : cases)
    {
        const auto* font = familyIn (fonts, c.family);
        ASSERT_NE (font, nullptr) << c.family;
        EXPECT_EQ (font->getTypefaceStyle(), juce::String (c.style)) << c.family;
        // A family that has several faces must still give exactly one font.
        EXPECT_EQ (countOf (fonts, c.family), 1) << c.family;
    }

    // Ordered as JUCE orders names: by code point, so capitals before "gamma".
    EXPECT_LT (fonts.indexOf (*familyIn (fonts, "Quill")), fonts.indexOf (*familyIn (fonts, "gamma")));
}

TEST (FontCatalogueFamilies, GroupsASortedFaceListIntoOneFontPerFamily)
{
    // Alpha has no Regular, so its first listed face, Bold, is kept. Beta's "REGULAR" wins and
    // comes out spelled "Regular". Lowercase "delta" sorts after "Gamma" by code point.
    const std::vector<KnownFace> faces { { "Alpha", "Bold" }, { "Alpha", "Italic" },
                                         { "Beta", "Medium" }, { "Beta", "REGULAR" },
                                         { "Gamma", "Regular" }, { "Gamma", "Bold" },
                                         { "delta", "Light" } };

    const auto fonts = FontCatalogue::familiesOf (faces);

    ASSERT_EQ (fonts.size(), 4);
    const char* expected[][2] = { { "Alpha", "Bold" }, { "Beta", "Regular" }, { "Gamma", "Regular" }, { "delta", "Light" } };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (fonts[i].getTypefaceName(), juce::String (expected[i][0]));
        EXPECT_EQ (fonts[i].getTypefaceStyle(), juce::String (expected[i][1]));
        // Every font gets JUCE's default height, whatever the face.
        EXPECT_EQ (fonts[i].getHeight(), juce::Font().getHeight());
    }

    // An empty face list gives an empty catalogue.
    EXPECT_TRUE (FontCatalogue::familiesOf ({}).isEmpty());
}

#if JUCE_LINUX
// JUCE scans its font folders once per process: a family installed later is
// found by findNewFonts, once, and forgotten again when its file goes.
TEST_F (FontCatalogueTest, FollowsFontsInstalledAndRemovedAfterStart)
{
    juce::TemporaryFile tempFolder;
    const auto folder = tempFolder.getFile();
    // TemporaryFile only names an unused path, so the folder has to be created.
    ASSERT_TRUE (folder.createDirectory());

    const juce::String previous (std::getenv ("JUCE_FONT_PATH"));
    // Entries are joined with ";" so that any existing folders stay searched.
    const auto path = previous.isEmpty() ? folder.getFullPathName() : previous + ";" + folder.getFullPathName();
    setenv ("JUCE_FONT_PATH", path.toRawUTF8(), 1);

    EXPECT_EQ (countOf (FontCatalogue::installedFamilies(), "Late Arrival"), 0);
    // With the folder still empty, there is nothing new to find.
    EXPECT_EQ (FontCatalogue::findNewFonts(), 0);

    ASSERT_TRUE (FixtureFonts::lateArrival().copyFileTo (folder.getChildFile ("LateArrival-Regular.ttf")));
    EXPECT_TRUE (JuceFaceList::fontFolders().contains (folder.getFullPathName()));

    // The count returned is the number of new families, here the one copied file.
    EXPECT_EQ (FontCatalogue::findNewFonts(), 1);
    const auto afterFirst = FontCatalogue::installedFamilies();
    EXPECT_EQ (countOf (afterFirst, "Late Arrival"), 1);
    EXPECT_TRUE (juce::Font::findAllTypefaceNames().contains ("Late Arrival"));
    EXPECT_TRUE (afterFirst == juceFamilies());

    // Already known: nothing is scanned twice.
    const auto facesBefore = JuceFaceList::faces().size();
    // The face list size shows that the known file was not added again.
    EXPECT_EQ (FontCatalogue::findNewFonts(), 0);
    EXPECT_EQ (JuceFaceList::faces().size(), facesBefore);
    EXPECT_EQ (countOf (FontCatalogue::installedFamilies(), "Late Arrival"), 1);

    ASSERT_TRUE (folder.deleteRecursively());
    // A removed file counts as no new font, yet its family and its single face leave the lists.
    EXPECT_EQ (FontCatalogue::findNewFonts(), 0);
    EXPECT_EQ (countOf (FontCatalogue::installedFamilies(), "Late Arrival"), 0);
    EXPECT_TRUE (FontCatalogue::installedFamilies() == juceFamilies());
    EXPECT_EQ (JuceFaceList::faces().size(), facesBefore - 1);

    // Puts back the environment as it was before the test.
    if (previous.isEmpty())
        unsetenv ("JUCE_FONT_PATH");
    else
        setenv ("JUCE_FONT_PATH", previous.toRawUTF8(), 1);
}
#endif
