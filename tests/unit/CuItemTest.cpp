/*
 * Tests CuItem, the tree items for favourites folders and fonts. The tests cover the row height
 * taken from the sample size, which items may hold children, how children are sorted, and reading
 * and writing the stored XML. The helper read parses an XML string and builds a tree with fromXml,
 * where a null result means the element was left out. The helper describe flattens a tree back
 * into text, so that order and nesting can be compared as one string.
 */
#include "favourites/cuitem.h"
#include "fontlist/boxitem.h"

#include <gtest/gtest.h>

namespace
{
// "A(x,y) z": folders with their children in brackets, fonts bare, in child order.
juce::String describe (juce::TreeViewItem& item)
{
    juce::StringArray parts;

    for (int i = 0; i < item.getNumSubItems(); ++i)
    {
        auto* child = item.getSubItem (i);
        auto text = child->getUniqueName();

        // Folders always get brackets, even when they are empty, so an empty folder named a shows
        // as "a()".
        if (child->mightContainSubItems())
            text << "(" << describe (*child) << ")";

        parts.add (text);
    }

    return parts.joinIntoString (" ");
}

std::unique_ptr<CuItem> read (const char* xml)
{
    auto element = juce::parseXML (juce::String (xml));
    return CuItem::fromXml (*element);
}

//==============================================================================
TEST (CuItem, RowHeightIsTheSampleSizeOverSevenTenths)
{
    struct Case { bool folder; int sampleSize; int height; };
    // The height is sampleSize / 0.7 with the fraction dropped: 30 gives 42.86 and expects 42, and
    // 100 gives 142.86 and expects 142.
    const Case cases[] = { { true, 20, 28 }, { false, 20, 28 }, { false, 30, 42 },
                           { false, 50, 71 }, { false, 10, 14 }, { false, 100, 142 } };

    for (auto c : cases)
    {
        CuItem item (c.folder, "x");
        item.sampleSize = c.sampleSize;
        EXPECT_EQ (item.getItemHeight(), c.height) << c.sampleSize;
    }
}

TEST (CuItem, FoldersMayHoldItemsAndFontsNever)
{
    CuItem folder (true, "Scripts"), font (false, "Arial");

    EXPECT_TRUE (folder.mightContainSubItems());
    EXPECT_FALSE (font.mightContainSubItems());
    EXPECT_EQ (font.getUniqueName(), "Arial");
    // Each item's caption box is 600 pixels wide.
    EXPECT_EQ (folder.caption->boxWidth, 600);
}

TEST (CuItem, ChildrenOrderPutsFoldersFirstThenNamesIgnoringCase)
{
    struct Case { const char* xml; const char* sorted; };
    // In the first case the folders a and Z come before the fonts A and b, each group ordered
    // ignoring case. The third case compares characters rather than numbers: "New Folder" sorts
    // first as a prefix, and "(10)" comes before "(2)" because '1' is less than '2'. A folder with
    // no children describes as an empty string.
    const Case cases[] = {
        { "<Node type='1' name='R'><Node type='0' name='b'/><Node type='1' name='Z'/><Node type='0' name='A'/>"
          "<Node type='1' name='a'/></Node>",
          "a() Z() A b" },
        { "<Node type='1' name='R'><Node type='0' name='Zapf'/><Node type='0' name='arial'/>"
          "<Node type='0' name='Bodoni'/></Node>",
          "arial Bodoni Zapf" },
        { "<Node type='1' name='R'><Node type='0' name='x'/><Node type='1' name='New Folder(2)'/>"
          "<Node type='1' name='New Folder'/><Node type='1' name='New Folder(10)'/></Node>",
          "New Folder() New Folder(10)() New Folder(2)() x" },
        { "<Node type='1' name='R'/>", "" },
    };

    for (auto c : cases)
    {
        auto root = read (c.xml);
        CuItem::sortChildrenOf (*root);
        EXPECT_EQ (describe (*root), c.sorted) << c.xml;
    }
}

TEST (CuItem, NamesEqualApartFromCaseSortNextToEachOther)
{
    auto root = read ("<Node type='1' name='R'><Node type='0' name='arial'/><Node type='0' name='Bodoni'/>"
                      "<Node type='0' name='Arial'/></Node>");
    CuItem::sortChildrenOf (*root);

    // The two names that differ only in case may come in either order, so either one is accepted
    // in the first two places, with Bodoni always third.
    EXPECT_EQ (root->getSubItem (2)->getUniqueName(), "Bodoni");
    EXPECT_TRUE (juce::StringArray ({ "arial", "Arial" }).contains (root->getSubItem (0)->getUniqueName()));
    EXPECT_TRUE (juce::StringArray ({ "arial", "Arial" }).contains (root->getSubItem (1)->getUniqueName()));
}

//==============================================================================
TEST (CuItem, StoredFormNestsNodesWithTypeThenName)
{
    auto root = CuItem::makeRoot();
    auto* folder = new CuItem (true, "Scripts");
    root->addSubItem (folder);
    folder->addSubItem (new CuItem (false, "Zapfino"));
    folder->addSubItem (new CuItem (false, "Arial"));
    root->addSubItem (new CuItem (false, "Bodoni"));

    const auto xml = CuItem::toXml (*root);

    // Folders are written as type 1 and fonts as type 0, with type before name, and the root is
    // named RootFolder.
    EXPECT_EQ (xml->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<Node type=\"1\" name=\"RootFolder\"><Node type=\"1\" name=\"Scripts\">"
               "<Node type=\"0\" name=\"Zapfino\"/><Node type=\"0\" name=\"Arial\"/></Node>"
               "<Node type=\"0\" name=\"Bodoni\"/></Node>");
}

TEST (CuItem, ReadingTakesAttributesByPosition)
{
    struct Case { const char* xml; bool folder; const char* name; };
    // The first attribute is the type and the second is the name, whatever they are called. With
    // name before type, the item becomes a font named "1". Only a type of exactly "1" makes a
    // folder: "01", "true" and " 1" give fonts. A folder with no name, or an empty one, is named
    // "New Folder", and the element's tag does not matter.
    const Case cases[] = {
        { "<Node type='1' name='Scripts'/>", true, "Scripts" },
        { "<Node type='0' name='Arial'/>", false, "Arial" },
        { "<Node type='01' name='Arial'/>", false, "Arial" },
        { "<Node type='true' name='Arial'/>", false, "Arial" },
        { "<Node type=' 1' name='Arial'/>", false, "Arial" },
        { "<Node name='Scripts' type='1'/>", false, "1" },
        { "<Node type='1'/>", true, "New Folder" },          // no item is nameless
        { "<Node type='1' name=''/>", true, "New Folder" },
        { "<Node type='0' name='Arial' x=''/>", false, "Arial" },
        { "<Folder a='1' b='Named' c='more'/>", true, "Named" },
    };

    for (auto c : cases)
    {
        auto item = read (c.xml);
        ASSERT_NE (item, nullptr) << c.xml;
        EXPECT_EQ (item->isFolder, c.folder) << c.xml;
        EXPECT_EQ (item->name, c.name) << c.xml;
        EXPECT_EQ (item->mightContainSubItems(), c.folder) << c.xml;
    }
}

TEST (CuItem, AStoredFontWithoutANameIsLeftOut)
{
    // An element with no attributes, and a font (including an unknown type such as x) without a
    // non-empty name, read as null.
    for (const char* xml : { "<Node/>", "<Node type='0'/>", "<Node type='0' name=''/>", "<Node type='x'/>" })
        EXPECT_EQ (read (xml), nullptr) << xml;

    // Dropped fonts simply vanish from their parent, while the nameless folder is kept as New
    // Folder.
    auto root = read ("<Node type='1' name='RootFolder'><Node type='0' name=''/><Node type='0'/>"
                      "<Node type='1'><Node type='0' name='Arial'/><Node type='0' name=''/></Node>"
                      "<Node type='0' name='Zapf'/></Node>");
    EXPECT_EQ (describe (*root), "New Folder(Arial) Zapf");
}

TEST (CuItem, ReadingNestsFoldersAndKeepsTheStoredOrder)
{
    auto root = read ("<Node type='1' name='RootFolder'>"
                      "  <Node type='1' name='Scripts'><Node type='0' name='Arial'/><Node type='1' name='Sub'/></Node>"
                      "  <Node type='0' name='Zapf'/><Node type='0' name='Zapf'/><Node type='0' name='Bodoni'/>"
                      "</Node>");

    // Reading does not sort, and duplicate names such as Zapf are kept.
    EXPECT_EQ (describe (*root), "Scripts(Arial Sub()) Zapf Zapf Bodoni");

    auto* sub = dynamic_cast<CuItem*> (root->getSubItem (0)->getSubItem (1));
    ASSERT_NE (sub, nullptr);
    EXPECT_TRUE (sub->isFolder);
    EXPECT_EQ (sub->getNumSubItems(), 0);
    // A folder with no children still reports that it might contain items.
    EXPECT_TRUE (sub->mightContainSubItems());
}

TEST (CuItem, WritingWhatWasReadGivesTheSameDocument)
{
    // A name of a single space and an escaped ampersand both survive a read followed by a write
    // unchanged.
    const char* stored = "<Node type=\"1\" name=\"RootFolder\"><Node type=\"0\" name=\"z\"/>"
                         "<Node type=\"1\" name=\" \"/><Node type=\"1\" name=\"A &amp; B\">"
                         "<Node type=\"0\" name=\"Bodoni\"/></Node></Node>";

    auto root = read (stored);
    const auto again = CuItem::toXml (*root);

    EXPECT_EQ (again->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()), stored);
}

TEST (CuItem, ANewRootIsAnEmptyFolderNamedRootFolder)
{
    auto root = CuItem::makeRoot();

    EXPECT_EQ (root->name, "RootFolder");
    EXPECT_TRUE (root->isFolder);
    EXPECT_EQ (root->getNumSubItems(), 0);
}
} // namespace
