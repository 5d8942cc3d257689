/*
 * Tests how FavouritesModel reads, writes, stores, sorts, names and merges a favourites tree of
 * folder and font nodes kept inside a preferences XML document. Documents are parsed with
 * PreferencesFile::parse, as the preferences file is. Trees are compared either as Node values or
 * through describe's compact text. The builders font and folder make Node values by aggregate
 * initialisation in field order isFolder, name, children. Each table test tags a failure with its
 * case, so one run reports every case that fails.
 */
#include "favourites/favouritesmodel.h"
#include "mainform/PreferencesFile.h"

#include <gtest/gtest.h>

namespace
{
using Node = FavouritesModel::Node;

// "R[A(x y) z]": the root's name, then its children; folders with their
// children in brackets, fonts bare, in child order.
juce::String describe (const Node& folder)
{
    // Children are joined by single spaces; an empty folder still gets its brackets, so "A()"
    // tells an empty folder apart from a font named "A".
    juce::StringArray parts;

    for (auto& child : folder.children)
        parts.add (child.isFolder ? child.name + "(" + describe (child) + ")" : child.name);

    return parts.joinIntoString (" ");
}

juce::String describeDocument (const juce::XmlElement& document)
{
    // readDocument always returns a root, even when no tree is stored, so its name can be printed
    // without a null check.
    const auto root = FavouritesModel::readDocument (document);
    return root.name + "[" + describe (root) + "]";
}

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    // The UTF-8 copy must live until parse returns, because parse is given a pointer into it and
    // its byte length.
    const auto utf8 = text.toStdString();
    return PreferencesFile::parse (utf8.data(), utf8.size());
}

juce::String singleLine (const juce::XmlElement& element)
{
    // Without the header or line breaks, the expected strings can be compared with the element
    // text exactly.
    return element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

Node font (const juce::String& name) { return { false, name, {} }; }
// Children are taken by value and moved in, so the builders nest freely in one expression.
Node folder (const juce::String& name, std::vector<Node> children = {}) { return { true, name, std::move (children) }; }

//==============================================================================
TEST (FavouritesModel, TheDocumentsTreeIsItsFirstNodeAndOnlyWhenItIsAFolder)
{
    // tree: what is read; "-": no stored tree, an empty root instead.
    struct Case { const char* what; const char* document; const char* tree; };
    // The cases show that only the first Node child is the tree, and only when its first attribute
    // is type equal to exactly "1". Attributes are read by position (first type, then name)
    // whatever their element names. A nameless folder becomes "New Folder", a nameless font is
    // dropped, and any other type is read as a font, as with "7".
    const Case cases[] = {
        { "no children", "<Glyphary/>", "-" },
        { "a tree", "<Glyphary><Node type='1' name='RootFolder'><Node type='0' name='Arial'/></Node></Glyphary>", "RootFolder[Arial]" },
        { "other children first", "<Glyphary><Recent/><Node type='1' name='R'><Node type='0' name='a'/></Node></Glyphary>", "R[a]" },
        { "the first Node is a font", "<Glyphary><Node type='0' name='x'/><Node type='1' name='R'/></Glyphary>", "-" },
        { "type read by position", "<Glyphary><Node name='R' type='1'/></Glyphary>", "-" },
        { "no attributes", "<Glyphary><Node/></Glyphary>", "-" },
        { "type not exactly 1", "<Glyphary><Node type='1 ' name='R'/></Glyphary>", "-" },
        { "a nameless root", "<Glyphary><Node type='1'><Node type='0' name='a'/></Node></Glyphary>", "New Folder[a]" },
        { "element names of children ignored", "<Glyphary><Node type='1' name='R'><X a='1' b='F'><Y p='0' q='f'/></X></Node></Glyphary>", "R[F(f)]" },
        { "nameless fonts left out", "<Glyphary><Node type='1' name='R'><Node type='0'/><Node type='0' name=''/><Node type='7' name='k'/>"
                                     "<Node type='1' name=''/></Node></Glyphary>", "R[k New Folder()]" },
        { "text between nodes", "<Glyphary><Node type='1' name='R'>text<Node type='0' name='a'/>more</Node></Glyphary>", "R[a]" },
        { "stored order and duplicates kept", "<Glyphary><Node type='1' name='R'><Node type='0' name='z'/><Node type='1' name='A'/>"
                                              "<Node type='0' name='z'/></Node></Glyphary>", "R[z A() z]" },
        { "numbers beyond int in names", "<Glyphary><Node type='1' name='R'><Node type='1' name='New Folder(4294967297)'/></Node></Glyphary>",
          "R[New Folder(4294967297)()]" },
    };

    for (const auto& c : cases)
    {
        const auto document = parse (c.document);
        ASSERT_NE (document, nullptr) << c.what;
        // "-" in a case means no stored tree is expected; readDocument then falls back to an empty
        // root named RootFolder.
        const bool hasTree = juce::String (c.tree) != "-";
        EXPECT_EQ (FavouritesModel::storedTree (*document) != nullptr, hasTree) << c.what;
        EXPECT_EQ (describeDocument (*document), hasTree ? c.tree : "RootFolder[]") << c.what;
    }
}

TEST (FavouritesModel, TheDeepestDocumentThePreferencesReaderTakesIsRead)
{
    // The reader refuses deeper nesting; every level it takes is a folder here.
    juce::String text ("<Glyphary>");
    const int levels = 250;
    for (int i = 0; i < levels; ++i)
        text << "<Node type='1' name='f" << i << "'>";
    for (int i = 0; i < levels; ++i)
        text << "</Node>";
    text << "</Glyphary>";

    const auto document = parse (text);
    ASSERT_NE (document, nullptr);
    auto root = FavouritesModel::readDocument (*document);

    // Depth counts the root as level 1 and follows first children down, so the 250 nested Nodes
    // end at f249 on level 250.
    int depth = 1;
    const Node* node = &root;
    while (! node->children.empty())
    {
        node = &node->children.front();
        ++depth;
    }
    EXPECT_EQ (depth, levels);
    EXPECT_EQ (node->name, "f249");

    // store writes the tree back into the same document, and reading it again must give an equal
    // tree at this depth too.
    FavouritesModel::store (*document, root);
    EXPECT_EQ (FavouritesModel::readDocument (*document), root);
}

//==============================================================================
TEST (FavouritesModel, WritingGivesTypeThenNameAndNestedNodes)
{
    const auto root = folder ("RootFolder", { folder ("Scripts", { font ("Zapfino"), font ("Arial") }), font ("Bodoni") });

    // Type is written before name, the order the positional reader expects.
    EXPECT_EQ (singleLine (*FavouritesModel::write (root)),
               "<Node type=\"1\" name=\"RootFolder\"><Node type=\"1\" name=\"Scripts\">"
               "<Node type=\"0\" name=\"Zapfino\"/><Node type=\"0\" name=\"Arial\"/></Node>"
               "<Node type=\"0\" name=\"Bodoni\"/></Node>");
}

TEST (FavouritesModel, ATreeSurvivesTheRoundTripThroughTheFileText)
{
    // Names carry XML special characters, non-ASCII text, outer spaces, a lone space, a tab and
    // duplicate fonts. Each must come back unchanged through escaping and reparsing.
    const auto root = folder ("RootFolder", {
        folder ("A & B <c> \"q\" 'a'", { font (juce::String::fromUTF8 ("Ünïcødé 字体")), font ("  spaced  ") }),
        folder (" "), folder ("New Folder(4294967297)", { folder ("deeper", { font ("x") }) }),
        font ("Tab\there"), font ("z"), font ("z") });

    juce::XmlElement document ("Glyphary");
    FavouritesModel::store (document, root);
    const auto reread = parse (PreferencesFile::toText (document));

    ASSERT_NE (reread, nullptr);
    EXPECT_EQ (FavouritesModel::readDocument (*reread), root);
    // A second pass must give the same text, so saving a file that was just read changes nothing.
    EXPECT_EQ (PreferencesFile::toText (*reread), PreferencesFile::toText (document));
}

TEST (FavouritesModel, StoringKeepsOnlyTheNewestTreeFirstAndOtherChildrenInOrder)
{
    // Besides other elements, the document holds an old tree, a stray font Node and an
    // attribute-less Node.
    auto document = parse ("<Glyphary><Other n='1'/><Node type='1' name='old'/><Node type='0' name='font'/><Node/>"
                           "<Recent n='2'/></Glyphary>");
    ASSERT_NE (document, nullptr);

    FavouritesModel::store (*document, folder ("RootFolder", { font ("a") }));
    FavouritesModel::store (*document, folder ("RootFolder", { font ("b") }));

    // After two stores, every earlier Node child is gone, the newest tree comes first, and Other
    // and Recent keep their order.
    EXPECT_EQ (singleLine (*document), "<Glyphary><Node type=\"1\" name=\"RootFolder\"><Node type=\"0\" name=\"b\"/></Node>"
                                       "<Other n=\"1\"/><Recent n=\"2\"/></Glyphary>");
    EXPECT_EQ (describeDocument (*document), "RootFolder[b]");
}

//==============================================================================
TEST (FavouritesModel, ChildrenSortFoldersFirstThenByNameIgnoringCaseKeepingTies)
{
    struct Case { std::vector<Node> children; const char* sorted; };
    // Names compare as text, so "New Folder(10)" sorts before "New Folder(2)"; names equal apart
    // from case keep their given order.
    const Case cases[] = {
        { { font ("b"), folder ("Z"), font ("A"), folder ("a") }, "a() Z() A b" },
        { { font ("Zapf"), font ("arial"), font ("Bodoni") }, "arial Bodoni Zapf" },
        { { font ("x"), folder ("New Folder(2)"), folder ("New Folder"), folder ("New Folder(10)") },
          "New Folder() New Folder(10)() New Folder(2)() x" },
        { { font ("arial"), font ("Bodoni"), font ("Arial") }, "arial Arial Bodoni" },   // ties keep their order
        { { font ("Arial"), font ("Bodoni"), font ("arial") }, "Arial arial Bodoni" },
        { {}, "" },
    };

    for (const auto& c : cases)
    {
        auto root = folder ("R", c.children);
        // sortChildren reorders the node's own children in place.
        FavouritesModel::sortChildren (root);
        EXPECT_EQ (describe (root), c.sorted);
    }

    // Only the folder's own children: nested folders keep their order.
    auto root = folder ("R", { font ("b"), folder ("F", { font ("z"), font ("a") }) });
    FavouritesModel::sortChildren (root);
    EXPECT_EQ (describe (root), "F(z a) b");
}

TEST (FavouritesModel, NewFolderTakesTheFirstFreeNumber)
{
    struct Case { juce::StringArray existing; const char* expected; };
    // The bare "New Folder" is taken first; after that comes the lowest n from 1 whose "New
    // Folder(n)" is free. Only an exact "New Folder(digits)" name blocks a number, matched with
    // case. Out-of-range numbers clamp to the int limits, so "(4294967297)" does not block 1.
    const Case cases[] = {
        { {}, "New Folder" },
        { { "New Folder" }, "New Folder(1)" },
        { { "New Folder", "New Folder(1)" }, "New Folder(2)" },
        { { "New Folder", "New Folder(1)", "New Folder(3)" }, "New Folder(2)" },
        { { "New Folder(3)", "New Folder(1)", "New Folder" }, "New Folder(2)" },
        { { "New Folder(2)" }, "New Folder" },
        { { "New Folder(1)" }, "New Folder" },
        { { "New Folders", "New Folder" }, "New Folder(1)" },
        { { "New Folders" }, "New Folder" },
        { { "New Folder(abc)" }, "New Folder(1)" },
        { { "New Folder(abc)", "New Folder" }, "New Folder(1)" },
        { { "New Folder(1", "New Folder" }, "New Folder(1)" },
        { { "New Folder(-1)" }, "New Folder" },
        { { "New Folder(1)", "New Folder(1)", "New Folder" }, "New Folder(2)" },
        { { "New Folder 7" }, "New Folder(1)" },
        { { "My New Folder", "new folder" }, "New Folder" },
        { { "New Folder", "New Folder(1)", "New Folder(2)" }, "New Folder(3)" },
        { { "New Folder(12x)", "New Folder" }, "New Folder(1)" },
        // Numbers beyond the int range count as its ends, with no overflow.
        { { "New Folder(99999999999)", "New Folder" }, "New Folder(1)" },
        { { "New Folder(4294967297)", "New Folder" }, "New Folder(1)" },   // not 1 cut from 2^32 + 1
        { { "New Folder", "New Folder(2147483647)", "New Folder(1)" }, "New Folder(2)" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (FavouritesModel::newFolderName (c.existing), c.expected) << c.existing.joinIntoString ("|");
}

TEST (FavouritesModel, MergingAddsThePendingFontsNotInTheFolderYet)
{
    struct Case { juce::StringArray present, pending, added; };
    // Pending fonts already present, matched with case, are skipped. The rest keep their pending
    // order and their duplicates, as "Bodoni" twice shows.
    const Case cases[] = {
        { {}, {}, {} },
        { { "Arial" }, {}, {} },
        { {}, { "b", "a" }, { "b", "a" } },                                          // pending order
        { { "Arial", "Zapf" }, { "Bodoni", "Arial", "arial", "Bodoni" }, { "Bodoni", "arial", "Bodoni" } },
        { { "x", "y" }, { "y", "x" }, {} },
        { { "" }, { "", "a" }, { "a" } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (FavouritesModel::fontsToAdd (c.present, c.pending), c.added)
            << c.present.joinIntoString ("|") << " + " << c.pending.joinIntoString ("|");
}
} // namespace
