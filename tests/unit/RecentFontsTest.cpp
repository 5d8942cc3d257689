/*
 * Tests RecentFonts, the list of applied font families. add puts a name at the front, drops any
 * earlier copy of it and keeps at most twenty. writeTo stores the list in a preferences document,
 * and readFrom replaces the list with the first stored one. Round trips go through
 * PreferencesFile::toText and parse, and they check that the favourites tree stays the document's
 * first child.
 */
#include "favourites/favouritesmodel.h"
#include "fontlist/recentfonts.h"
#include "mainform/PreferencesFile.h"

#include <gtest/gtest.h>

namespace
{
// Returns "Family 0" to "Family count-1", in that order.
juce::StringArray numbered (int count)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add ("Family " + juce::String (i));
    return names;
}

std::unique_ptr<juce::XmlElement> documentWithTree()
{
    // The document already holds a favourites tree, so writeTo has to add its list after it.
    return juce::parseXML ("<Glyphary iver='2.0'><Node type='1' name='RootFolder'><Node type='0' name='Arial'/></Node></Glyphary>");
}

// The document as the panel writes it and reads it at the next start.
std::unique_ptr<juce::XmlElement> afterRestart (const juce::XmlElement& document)
{
    const auto text = PreferencesFile::toText (document).toStdString();
    return PreferencesFile::parse (text.data(), text.size());
}
}

TEST (RecentFonts, NewestFirstWithoutRepeatsAndAtMostTwenty)
{
    struct Case { const char* what; juce::StringArray applied; juce::StringArray expected; };
    auto twentyFive = numbered (25);
    juce::StringArray lastTwentyNewestFirst;
    // Adding Family 0 to Family 24 keeps only the last twenty added, so the expected list runs
    // from Family 24 down to Family 5.
    for (int i = 24; i >= 5; --i)
        lastTwentyNewestFirst.add (twentyFive[i]);

    const Case cases[] = {
        { "front insertion", { "A", "B", "C" }, { "C", "B", "A" } },
        { "a repeat moves to the front", { "A", "B", "C", "A" }, { "A", "C", "B" } },
        { "the newest applied twice", { "A", "B", "B" }, { "B", "A" } },
        { "an empty name is ignored", { "A", "", "B" }, { "B", "A" } },
        { "names differing in case are different", { "arial", "Arial" }, { "Arial", "arial" } },
        { "the oldest go past twenty", twentyFive, lastTwentyNewestFirst },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        RecentFonts recent;
        for (auto& name : c.applied)
            recent.add (name);
        EXPECT_EQ (recent.names(), c.expected);
    }

    // A repeat of a name at the end of a full list keeps it in.
    RecentFonts full;
    for (auto& name : numbered (20))
        full.add (name);
    // After Family 0 to 19 the list reads Family 19 down to Family 0, with Family 0 last. Adding
    // it again moves it to the front instead of dropping it as the oldest, and Family 1 becomes
    // last.
    full.add ("Family 0");
    EXPECT_EQ (full.names().size(), 20);
    EXPECT_EQ (full.names()[0], "Family 0");
    EXPECT_EQ (full.names()[19], "Family 1");
}

TEST (RecentFonts, HostileNamesComeBackExactlyAfterARestartAndTheTreeStaysFirst)
{
    const juce::StringArray names {
        "Quote\"Mark", "Single'Quote", "Comma, Separated", "Line\nBreak", "Carriage\r\nReturn",
        "Tab\tName", "  Spaces Around  ", "<Tag> & &amp;", "]]>", "\"); app.quit(); (\"",
        juce::String::fromUTF8 ("Fraktur \xf0\x9d\x94\x98\xf0\x9d\x94\xab"),   // outside the BMP
        juce::String::fromUTF8 ("\xe6\x98\x8e\xe6\x9c\x9d"), "Slash\\Back", "Per%fontCent",
    };

    RecentFonts recent;
    // Adding in reverse leaves the newest-first list in the same order as names.
    for (int i = names.size(); --i >= 0;)
        recent.add (names[i]);
    ASSERT_EQ (recent.names(), names);

    auto document = documentWithTree();
    recent.writeTo (*document);
    recent.writeTo (*document);   // written again: replaced, not repeated

    const auto restored = afterRestart (*document);
    ASSERT_NE (restored, nullptr);
    // Two children remain: the tree and a single recent list.
    EXPECT_EQ (restored->getNumChildElements(), 2);
    ASSERT_NE (FavouritesModel::storedTree (*restored), nullptr);
    // The tree must still come first, at the place storedTree finds it.
    EXPECT_EQ (restored->getFirstChildElement(), FavouritesModel::storedTree (*restored));

    RecentFonts reread;
    // Each hostile name must come back exactly, including quotes, line breaks, surrounding spaces,
    // XML markup and characters outside the BMP.
    reread.readFrom (*restored);
    EXPECT_EQ (reread.names(), names);
}

TEST (RecentFonts, StoredListsAreCappedDedupedAndFreeOfEmptyNames)
{
    juce::String twentyFive;
    for (auto& name : numbered (25))
        twentyFive << "<Family name='" << name << "'/>";

    struct Case { const char* what; juce::String children; juce::StringArray expected; };
    // Only Family elements directly under the first Recent element count: the nested Family named
    // Y is not read, and the outer one without a name counts as empty. Of twenty-five stored
    // names, the first twenty are kept.
    const Case cases[] = {
        { "no stored list", "", {} },
        { "empty, missing and repeated names", "<Recent><Family name=''/><Family/><Family name='A'/><Family name='B'/>"
                                               "<Family name='A'/></Recent>", { "A", "B" } },
        { "other elements are passed over", "<Recent><Node name='X'/>text<Family name='A'/><Family><Family name='Y'/></Family>"
                                            "</Recent>", { "A", "" } },
        { "more than twenty", "<Recent>" + twentyFive + "</Recent>", numbered (20) },
        { "the first stored list counts", "<Recent><Family name='A'/></Recent><Recent><Family name='B'/></Recent>", { "A" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every document puts a RootFolder node first, then the case's stored elements.
        auto document = juce::parseXML ("<Glyphary><Node type='1' name='RootFolder'/>" + c.children + "</Glyphary>");
        ASSERT_NE (document, nullptr);

        RecentFonts recent;
        // A name already in the list shows that readFrom replaces the list rather than adding to
        // it, even when the document stores none.
        recent.add ("Left Over");
        recent.readFrom (*document);

        auto expected = c.expected;
        // An empty name written into an expected list is removed here, because readFrom keeps
        // none.
        expected.removeEmptyStrings();
        EXPECT_EQ (recent.names(), expected);
    }
}
