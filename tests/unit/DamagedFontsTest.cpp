#include <gtest/gtest.h>

#include "detail/fontw.h"
#include "fontlist/facecheck.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"
#include "fontlist/mainfwc.h"
#include "support/ColourFixture.h"
#include "support/DamagedFonts.h"
#include "support/FixtureFonts.h"
#include "support/MouseTools.h"

#include <cstdlib>
#include <cstring>

#if JUCE_LINUX
namespace
{
using Verdict = FaceCheck::Verdict;

juce::StringArray familyNames (const juce::Array<juce::Font>& fonts)
{
    juce::StringArray names;
    for (auto& f : fonts)
        names.add (f.getTypefaceName());
    return names;
}

juce::Array<juce::Font> juceFamilies()
{
    juce::Array<juce::Font> fonts;
    juce::Font::findFonts (fonts);
    return fonts;
}

// Adds a folder to the font folders for the life of the object; the faces
// found there leave JUCE's list again with the folder.
struct ExtraFontFolder
{
    explicit ExtraFontFolder (const juce::File& f) : folder (f)
    {
        const auto path = previous.isEmpty() ? folder.getFullPathName() : previous + ";" + folder.getFullPathName();
        setenv ("JUCE_FONT_PATH", path.toRawUTF8(), 1);
    }

    ~ExtraFontFolder()
    {
        folder.deleteRecursively();
        FontCatalogue::findNewFonts();
        if (previous.isEmpty())
            unsetenv ("JUCE_FONT_PATH");
        else
            setenv ("JUCE_FONT_PATH", previous.toRawUTF8(), 1);
    }

    const juce::String previous { std::getenv ("JUCE_FONT_PATH") };
    const juce::File folder;
};

// Zeroes one table of a TrueType file in place, by its directory entry.
void zeroTable (juce::MemoryBlock& font, const char* tag)
{
    auto* data = static_cast<juce::uint8*> (font.getData());
    const auto read32 = [&] (size_t at) { return (size_t) juce::ByteOrder::bigEndianInt (data + at); };
    const auto tables = (size_t) juce::ByteOrder::bigEndianShort (data + 4);
    for (size_t i = 0; i < tables; ++i)
    {
        const auto entry = 12 + 16 * i;
        if (std::memcmp (data + entry, tag, 4) == 0)
            std::memset (data + read32 (entry + 8), 0, juce::jmin (read32 (entry + 12), font.getSize() - read32 (entry + 8)));
    }
}

// A private copy of the damaged files (the folder goes with the test).
juce::File copyOfCorpus()
{
    const auto& corpus = DamagedFonts::corpus();
    auto copy = juce::File::createTempFile ("damaged-copy");
    corpus.folder.copyDirectoryTo (copy);
    return copy;
}

class DamagedFontsTest : public ColourFixture
{
protected:
    // The fonts found from here on are the ones each test installs.
    static void SetUpTestSuite()
    {
        FixtureFonts::ensureInstalled();
        FontCatalogue::checkFaces();
    }

    void SetUp() override
    {
        ASSERT_TRUE (DamagedFonts::corpus().error.isEmpty()) << DamagedFonts::corpus().error;
        ASSERT_GE (DamagedFonts::corpus().kindOf.size(), 200u);
    }
};
}

// The verdict on a face for each kind of damage whose outcome is known.
TEST_F (DamagedFontsTest, FaceCheckJudgesEachKnownKindOfDamage)
{
    const auto& corpus = DamagedFonts::corpus();
    const FaceCheck check;

    const std::map<juce::String, Verdict> expected {
        { "intact", Verdict::usable },
        { "symbolcmap", Verdict::usable },        // a symbol font: JUCE uses its only map
        { "nocmap", Verdict::noCharacterMap },    // JUCE dereferences a null map
        { "nofont", Verdict::unreadable },
    };

    std::map<juce::String, int> seen;
    for (auto& [name, kind] : corpus.kindOf)
    {
        const auto it = expected.find (kind);
        if (it == expected.end())
            continue;
        ++seen[kind];
        const auto verdict = check.check (corpus.folder.getChildFile (name), 0);
        EXPECT_EQ (verdict, it->second) << name << ": " << FaceCheck::describe (verdict);
    }
    EXPECT_EQ (seen.size(), expected.size());

    // The two faces that broke JUCE in the stand-in host: a null character
    // map (crash) and ascender and descender one unit apart (hang).
    const juce::File scenarioFonts (GLYPHARY_SOURCE_DIR "/tests/scenarios/damaged_fonts");
    EXPECT_EQ (check.check (scenarioFonts.getChildFile ("BrokenMap-Regular.ttf"), 0), Verdict::noCharacterMap);
    EXPECT_EQ (check.check (scenarioFonts.getChildFile ("FlatMetrics-Regular.ttf"), 0), Verdict::badMetrics);
    EXPECT_EQ (check.check (scenarioFonts.getChildFile ("BrokenMap-Regular.fixed"), 0), Verdict::usable);

    // The same bytes from memory get the same verdict.
    juce::MemoryBlock bytes;
    for (auto& [name, kind] : corpus.kindOf)
        if (kind == "nocmap" && corpus.folder.getChildFile (name).loadFileAsData (bytes))
            EXPECT_EQ (check.check (bytes.getData(), bytes.getSize(), 0), Verdict::noCharacterMap);
    EXPECT_EQ (check.check (nullptr, 0, 0), Verdict::unreadable);

    // A collection: each face on its own.
    const auto collection = corpus.folder.getChildFile ("Dmg-collection.ttc");
    EXPECT_EQ (check.faceCount (collection), 2);
    EXPECT_EQ (check.check (collection, 0), Verdict::usable);
    EXPECT_EQ (check.check (collection, 1), Verdict::noCharacterMap);
    EXPECT_EQ (check.check (collection, 2), Verdict::unreadable);
    EXPECT_EQ (check.faceCount (corpus.folder.getChildFile ("Empty.ttf")), 0);
}

// Every damaged file among the installed fonts: the catalogue is built, the
// faces that fail the check are nowhere, and every row, the detail preview
// and the style list of every family are drawn without a crash.
TEST_F (DamagedFontsTest, PanelDrawsEverythingThatSurvivesTheCheck)
{
    const auto& corpus = DamagedFonts::corpus();
    const auto before = FontCatalogue::installedFamilies();
    const ExtraFontFolder extra (copyOfCorpus());

    EXPECT_GT (FontCatalogue::findNewFonts(), 0);
    const auto families = FontCatalogue::installedFamilies();
    const auto names = familyNames (families);

    // What JUCE lists is what the catalogue lists: nothing left behind.
    EXPECT_TRUE (families == juceFamilies());
    for (auto& font : before)
        EXPECT_TRUE (names.contains (font.getTypefaceName())) << font.getTypefaceName();

    // Faces whose file survives untouched are listed; faces JUCE would crash on are not.
    const FaceCheck check;
    int listedDamaged = 0, rejected = 0;
    for (auto& [name, kind] : corpus.kindOf)
    {
        const auto family = name.upToLastOccurrenceOf (".", false, false).replaceCharacter ('-', ' ');
        if (kind == "intact" || kind == "symbolcmap")
            EXPECT_TRUE (names.contains (family)) << name;
        if (kind == "nocmap")
            EXPECT_FALSE (names.contains (family)) << name;
        if (check.check (extra.folder.getChildFile (name), 0) == Verdict::usable)
            ++listedDamaged;
        else
            ++rejected;
    }
    EXPECT_TRUE (names.contains ("Dmg ttc good"));
    EXPECT_FALSE (names.contains ("Dmg ttc nocmap"));
    EXPECT_GT (rejected, 50);
    EXPECT_GT (listedDamaged, 50);
    std::printf ("damaged-font corpus: %d files, %d faces usable, %d files rejected, %d families listed\n",
                 (int) corpus.kindOf.size(), listedDamaged, rejected, families.size());

    MainFWC panel;
    panel.setSize (700, 600);
    panel.refreshFonts();
    panel.makeModel();
    panel.listBox.updateContent();
    ASSERT_TRUE (panel.catalogue == families);
    ASSERT_EQ (panel.getNumRows(), families.size());
    juce::Image row (juce::Image::ARGB, 700, MainFWC::rowHeightFor (100), true);

    for (const auto* sample : { "", "Hamburgefonts 0123 ÀÉ ΩЖ" })
    {
        panel.sampleEditor.setText (juce::String::fromUTF8 (sample), true);
        for (const int size : { 20, 100 })
        {
            panel.sampleSizeButton.value = size;
            panel.sliderUpdateAll();
            for (int r = 0; r < panel.getNumRows(); ++r)
            {
                juce::Graphics g (row);
                panel.paintListBoxItem (r, g, 700, MainFWC::rowHeightFor (size), r % 7 == 0);
            }
        }
    }

    // Asked for by name, as a favourite, a stored choice or the detail panel
    // would ask, a family that was left out draws nothing and crashes nothing.
    {
        juce::Graphics g (row);
        for (auto& [name, kind] : corpus.kindOf)
        {
            const auto family = name.upToLastOccurrenceOf (".", false, false).replaceCharacter ('-', ' ');
            if (names.contains (family))
                continue;
            for (const float size : { 20.0f, 100.0f })
            {
                const juce::Font font (family, size, juce::Font::plain);
                EXPECT_GE (font.getAscent(), 0.0f);
                g.setFont (font);
                g.drawSingleLineText (family, 4, 60);
            }
        }
    }

    FontW detail;
    detail.setSize (300, 600);
    for (auto& font : families)
    {
        detail.updateFont (font);
        detail.updateStylesList (font);
        for (int i = 0; i < detail.stylesBox.getNumItems(); ++i)
        {
            detail.stylesBox.setSelectedItemIndex (i);
            deliverMessages();
            detail.createComponentSnapshot (detail.getLocalBounds());
        }
    }
}

// Every face of a collection is a face of its own family, drawn from its
// own index of the file.
TEST_F (DamagedFontsTest, CollectionsListEachFaceDrawnFromItsOwnIndex)
{
    const auto& corpus = DamagedFonts::corpus();
    auto folder = juce::File::createTempFile ("collections");
    ASSERT_TRUE (folder.createDirectory());
    const ExtraFontFolder extra (folder);

    ASSERT_TRUE (corpus.folder.getChildFile ("Dmg-collection-pair.ttc").copyFileTo (folder.getChildFile ("Pair.ttc")));
    EXPECT_EQ (FontCatalogue::findNewFonts(), 1);
    const auto names = familyNames (FontCatalogue::installedFamilies());
    EXPECT_TRUE (names.contains ("Dmg ttc first"));
    EXPECT_TRUE (names.contains ("Dmg ttc second"));
    EXPECT_TRUE (FontCatalogue::installedFamilies() == juceFamilies());

    // Each face measures as the fixture file it was made from, and the two differ.
    const juce::String text ("Hamburgefonts Wij");
    const auto width = [&] (const char* family) { return juce::Font (family, 40.0f, juce::Font::plain).getStringWidthFloat (text); };
    EXPECT_GT (width ("Dmg ttc first"), 0.0f);
    EXPECT_FLOAT_EQ (width ("Dmg ttc first"), width ("Arial"));
    EXPECT_FLOAT_EQ (width ("Dmg ttc second"), width ("Zed Slim"));
    EXPECT_NE (width ("Dmg ttc first"), width ("Dmg ttc second"));
}

// A damaged file replaced under the same name by a good one comes back with
// the next rescan; one that turns bad leaves.
TEST_F (DamagedFontsTest, RescanChecksFilesThatChanged)
{
    const auto& corpus = DamagedFonts::corpus();
    auto folder = juce::File::createTempFile ("damaged-replaced");
    ASSERT_TRUE (folder.createDirectory());
    const ExtraFontFolder extra (folder);

    const auto file = folder.getChildFile ("Dmg-Replaced.ttf");
    juce::String good, bad;
    for (auto& [name, kind] : corpus.kindOf)
    {
        if (kind == "nocmap" && bad.isEmpty()) bad = name;
        if (kind == "intact" && good.isEmpty()) good = name;
    }
    const auto goodFamily = good.upToLastOccurrenceOf (".", false, false).replaceCharacter ('-', ' ');
    ASSERT_TRUE (corpus.folder.getChildFile (bad).copyFileTo (file));

    EXPECT_EQ (FontCatalogue::findNewFonts(), 0);
    EXPECT_FALSE (JuceFaceList::scannedFiles().contains (file.getFullPathName()));
    EXPECT_EQ (FontCatalogue::findNewFonts(), 0);

    // Same path, good bytes (and another size, so the change shows even
    // within the file system's time resolution).
    ASSERT_TRUE (corpus.folder.getChildFile (good).copyFileTo (file));
    EXPECT_EQ (FontCatalogue::findNewFonts(), 1);
    EXPECT_TRUE (familyNames (FontCatalogue::installedFamilies()).contains (goodFamily));
    EXPECT_TRUE (juce::Font::findAllTypefaceNames().contains (goodFamily));

    // Rewritten in place at once, same size, same file: its character map
    // zeroed. The rescan notices and takes it out.
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    zeroTable (bytes, "cmap");
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        out.setPosition (0);
        out.write (bytes.getData(), bytes.getSize());
    }
    ASSERT_EQ (file.getSize(), (juce::int64) bytes.getSize());
    EXPECT_EQ (FontCatalogue::findNewFonts(), 0);
    EXPECT_FALSE (familyNames (FontCatalogue::installedFamilies()).contains (goodFamily));
    EXPECT_FALSE (juce::Font::findAllTypefaceNames().contains (goodFamily));
    EXPECT_TRUE (FontCatalogue::installedFamilies() == juceFamilies());
}
#endif
