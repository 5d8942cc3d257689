/*
 * Exercises the preferences file end to end. PreferencesFile writes a document as UTF-8 XML and
 * reads it back, and it moves any unreadable file aside under numbered names. PreferencesKeeper
 * restores the document into the shared juColors state and flushes it only when it has changed.
 * MyClass::callbackE does the last write. Each test starts on an empty preferences folder, and the
 * fixture clears the beforeReplace hook and the juColors state so no test sees another's
 * leftovers.
 */
#include "host/MyClass.h"
#include "mainform/PreferencesFile.h"
#include "mainform/PreferencesKeeper.h"
#include "ui/jucolors.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts with no preferences folder and leaves none behind.
struct PreferencesFileTest : ::testing::Test
{
    // Deleting the whole folder means read finds no file and the numbering of set-aside files
    // starts again at the first name.
    void SetUp() override { PreferencesFile::folder().deleteRecursively(); }
    void TearDown() override
    {
        // The hook is cleared even when a test fails before clearing it itself, so later writes
        // are not cut short.
        PreferencesFile::beforeReplace = nullptr;
        PreferencesFile::folder().deleteRecursively();
        // juColors holds shared state, and shutting it keeps one test's preferences document and
        // flags out of the next test.
        juColors::shut();
    }

    // A minimal stored document: a lastText attribute to compare, and the RootFolder node that the
    // restore test also expects as the tree.
    static std::unique_ptr<juce::XmlElement> document (const juce::String& text)
    {
        auto doc = std::make_unique<juce::XmlElement> ("Glyphary");
        doc->setAttribute ("lastText", text);
        auto* root = doc->createNewChildElement ("Node");
        root->setAttribute ("type", 1);
        root->setAttribute ("name", "RootFolder");
        return doc;
    }
};
}

TEST_F (PreferencesFileTest, RoundTripsAsPlainUtf8Xml)
{
    // The text mixes a multi-byte UTF-8 character, quotes, angle brackets, an ampersand and a
    // newline, which the writer must escape or encode and the reader must restore.
    const auto original = document (juce::CharPointer_UTF8 ("Sample \xe2\x80\x94 \"quoted\" <tag> & more\nline two"));
    ASSERT_TRUE (PreferencesFile::write (*original));

    const auto text = PreferencesFile::file().loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
    EXPECT_TRUE (text.contains ("<Glyphary "));

    const auto back = PreferencesFile::read();
    ASSERT_NE (back, nullptr);
    EXPECT_TRUE (back->isEquivalentTo (original.get(), false));
    // A successful write leaves no temporary sibling file behind.
    EXPECT_FALSE (PreferencesFile::file().getSiblingFile ("glyphary.dat.tmp").exists());
}

TEST_F (PreferencesFileTest, EveryUnreadableFileIsKeptAsideUnderItsOwnNumber)
{
    // Each entry must fail to load: text that is not XML, roots other than Glyphary, an unclosed
    // tag, an empty file, and a byte that is never valid UTF-8.
    const std::string contents[] = { "not xml at all", "<Other a=\"1\"/>", "<Glyphary a=\"1\"", "",
                                     "<a><?x?>y</a>", "<G>\xff" };
    const char* names[] = { "glyphary.dat.bad", "glyphary.dat.bad-2", "glyphary.dat.bad-3",
                            "glyphary.dat.bad-4", "glyphary.dat.bad-5", "glyphary.dat.bad-6" };
    for (const auto& content : contents)
    {
        ASSERT_TRUE (PreferencesFile::ensureFolder());
        ASSERT_TRUE (PreferencesFile::file().create().wasOk());
        // The empty file comes from create() alone; the short-circuit skips writing zero bytes.
        ASSERT_TRUE (content.empty() || PreferencesFile::file().replaceWithData (content.data(), content.size()));

        EXPECT_EQ (PreferencesFile::read(), nullptr) << content;
        // A refused file is moved rather than left in place, so the next read does not meet it
        // again.
        EXPECT_FALSE (PreferencesFile::file().exists()) << content;
    }

    // Every one is still there, byte for byte, in the order they came.
    for (size_t i = 0; i < std::size (contents); ++i)
    {
        juce::MemoryBlock kept;
        ASSERT_TRUE (PreferencesFile::folder().getChildFile (names[i]).loadFileAsData (kept)) << names[i];
        EXPECT_EQ (std::string (static_cast<const char*> (kept.getData()), kept.getSize()), contents[i]) << names[i];
    }
    // Exactly six files remain, so while numbers are free, setting a file aside never overwrites
    // or drops an earlier one.
    EXPECT_EQ (PreferencesFile::folder().getNumberOfChildFiles (juce::File::findFiles), (int) std::size (contents));
}

TEST_F (PreferencesFileTest, KeepingAsideEndsAtTheLastNumber)
{
    ASSERT_TRUE (PreferencesFile::ensureFolder());
    const auto folder = PreferencesFile::folder();
    ASSERT_TRUE (folder.getChildFile ("glyphary.dat.bad").replaceWithText ("first"));
    // Every aside name from glyphary.dat.bad through bad-maxAsideFiles is taken, so no free number
    // is left.
    for (int n = 2; n <= PreferencesFile::maxAsideFiles; ++n)
        ASSERT_TRUE (folder.getChildFile ("glyphary.dat.bad-" + juce::String (n)).replaceWithText ("old"));

    ASSERT_TRUE (PreferencesFile::file().replaceWithText ("newest"));
    EXPECT_EQ (PreferencesFile::read(), nullptr);
    EXPECT_FALSE (PreferencesFile::file().exists());
    EXPECT_EQ (folder.getChildFile ("glyphary.dat.bad").loadFileAsString(), "first");
    // With every number in use, the newest unreadable file replaces the last numbered one and the
    // first stays untouched.
    EXPECT_EQ (folder.getChildFile ("glyphary.dat.bad-" + juce::String (PreferencesFile::maxAsideFiles)).loadFileAsString(), "newest");
}

TEST_F (PreferencesFileTest, AnInterruptedWriteLeavesThePreviousFileWhole)
{
    ASSERT_TRUE (PreferencesFile::write (*document ("first")));

    // Returning false stops write before the stored file is replaced, and write must then report
    // failure.
    PreferencesFile::beforeReplace = [] { return false; };   // the host dies here
    // The second text is longer, so any partial overwrite of the first file would show in what is
    // read back.
    EXPECT_FALSE (PreferencesFile::write (*document ("second, much longer than the first one")));
    PreferencesFile::beforeReplace = nullptr;

    const auto back = PreferencesFile::read();
    ASSERT_NE (back, nullptr);
    EXPECT_EQ (back->getStringAttribute ("lastText"), "first");

    // Once the hook is cleared, writing works again.
    ASSERT_TRUE (PreferencesFile::write (*document ("third")));
    EXPECT_EQ (PreferencesFile::read()->getStringAttribute ("lastText"), "third");
}

TEST_F (PreferencesFileTest, RestoringFillsTheDocumentBeforeTheFirstPanel)
{
    auto stored = std::make_unique<juce::XmlElement> ("Glyphary");
    // The stored document holds only a theme and no favourites tree.
    stored->setAttribute ("colortheme", 2);
    ASSERT_TRUE (PreferencesFile::write (*stored));

    auto* colours = juColors::instance();
    // restore returns true for a readable file and marks the document ready and due to be saved at
    // shutdown.
    ASSERT_TRUE (PreferencesKeeper::restore (*colours));
    EXPECT_EQ (colours->prefsReady, 1);
    EXPECT_EQ (colours->saveOnShutdown, 1);
    EXPECT_EQ (colours->prefs->getIntAttribute ("colortheme"), 2);
    EXPECT_EQ (colours->theme, 2);
    EXPECT_EQ (colours->valueI ("listbg"), 212) << "the stored theme is in effect before any panel";

    // The first child is the RootFolder node that restore adds to a document without a tree.
    auto* tree = colours->prefs->getFirstChildElement();
    ASSERT_NE (tree, nullptr) << "a document without a tree gets an empty root";
    EXPECT_EQ (tree->getStringAttribute ("name"), "RootFolder");
}

TEST_F (PreferencesFileTest, NoFileMeansDefaults)
{
    auto* colours = juColors::instance();
    // With no file, restore reports false and prefsReady stays 0, so defaults are used.
    EXPECT_FALSE (PreferencesKeeper::restore (*colours));
    EXPECT_EQ (colours->prefsReady, 0);
}

TEST_F (PreferencesFileTest, TheKeeperWritesOnlyChangedDocuments)
{
    auto* colours = juColors::instance();
    PreferencesKeeper keeper;
    // saveOnShutdown is still unset, so flush writes nothing.
    keeper.flush();
    EXPECT_FALSE (PreferencesFile::file().exists()) << "nothing before the document is set up";

    colours->saveOnShutdown = 1;
    colours->prefs->setAttribute ("mTh", 20);
    keeper.flush();
    EXPECT_EQ (PreferencesFile::read()->getIntAttribute ("mTh"), 20);

    PreferencesFile::file().deleteFile();
    // Deleting the file is not a change to the document, so no write follows.
    keeper.flush();
    EXPECT_FALSE (PreferencesFile::file().exists()) << "unchanged documents are not rewritten";

    colours->prefs->setAttribute ("mTh", 35);
    keeper.flush();
    EXPECT_EQ (PreferencesFile::read()->getIntAttribute ("mTh"), 35);
}

TEST_F (PreferencesFileTest, TheFinalWriteHonoursTheShutdownFlag)
{
    juColors::instance()->saveOnShutdown = 0;
    // With saveOnShutdown at 0, the final write still creates the folder but writes no file.
    MyClass::callbackE();
    EXPECT_TRUE (PreferencesFile::folder().isDirectory());
    EXPECT_FALSE (PreferencesFile::file().exists());

    auto* colours = juColors::instance();
    colours->saveOnShutdown = 1;
    colours->prefs->setAttribute ("iver", "2.0");
    // With the flag set, the same call writes the current document.
    MyClass::callbackE();
    EXPECT_EQ (PreferencesFile::read()->getStringAttribute ("iver"), "2.0");
    MyClass::destroy();
}
