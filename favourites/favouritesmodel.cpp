/*
 * Implements the plain favourites model. It reads and writes the "Node" element tree by attribute
 * position and replaces the document's stored tree. It also orders children and chooses new folder
 * names and the fonts a copy adds. read and write recurse over whole subtrees, and readDocument
 * falls back to an empty root, so callers always get a folder.
 */
#include "favourites/favouritesmodel.h"
#include "ui/textnumber.h"

#include <algorithm>

FavouritesModel::Node FavouritesModel::emptyRoot()
{
    return { true, rootName, {} };
}

//==============================================================================
const juce::XmlElement* FavouritesModel::storedTree (const juce::XmlElement& document)
{
    auto* tree = document.getChildByName ("Node");

    // Only the first "Node" child is looked at; a later one is never tried.
    if (tree == nullptr || tree->getNumAttributes() == 0 || tree->getAttributeValue (0) != "1")
        return nullptr;

    return tree;
}

std::optional<FavouritesModel::Node> FavouritesModel::read (const juce::XmlElement& element)
{
    const auto count = element.getNumAttributes();
    Node node;
    node.isFolder = count > 0 && element.getAttributeValue (0) == "1";
    node.name = count > 1 ? element.getAttributeValue (1) : juce::String();

    // An element with type 1 and no name attribute reads as a folder named "New Folder"; a font
    // with no name is dropped.
    if (node.name.isEmpty())
    {
        if (! node.isFolder)
            return std::nullopt;

        node.name = unnamedFolder;
    }

    // The preferences reader bounds the nesting, so recursing is safe here.
    for (auto* child : element.getChildIterator())
        if (! child->isTextElement())
            if (auto sub = read (*child))
                node.children.push_back (std::move (*sub));

    return node;
}

FavouritesModel::Node FavouritesModel::readDocument (const juce::XmlElement& document)
{
    if (auto* tree = storedTree (document))
        if (auto root = read (*tree))
            return std::move (*root);

    return emptyRoot();
}

std::unique_ptr<juce::XmlElement> FavouritesModel::write (const Node& node)
{
    auto element = std::make_unique<juce::XmlElement> ("Node");
    // The type is written as the integer 1 or 0, which read then compares as the string "1".
    element->setAttribute ("type", node.isFolder ? 1 : 0);
    element->setAttribute ("name", node.name);

    for (auto& child : node.children)
        element->addChildElement (write (child).release());

    return element;
}

void FavouritesModel::store (juce::XmlElement& document, const Node& root)
{
    // Counting down keeps the remaining indices valid while elements are removed.
    for (int i = document.getNumChildElements(); --i >= 0;)
        if (auto* old = document.getChildElement (i); old->hasTagName ("Node"))
            document.removeChildElement (old, true);

    // Index 0 puts the tree first, where storedTree finds it again.
    document.insertChildElement (write (root).release(), 0);
}

//==============================================================================
int FavouritesModel::compare (bool firstIsFolder, const juce::String& firstName,
                              bool secondIsFolder, const juce::String& secondName)
{
    // Folder "zeta" against font "Arial" gives -1: kind decides before the name.
    if (firstIsFolder != secondIsFolder)
        return firstIsFolder ? -1 : 1;

    return firstName.compareIgnoreCase (secondName);
}

void FavouritesModel::sortChildren (Node& folder)
{
    std::stable_sort (folder.children.begin(), folder.children.end(), [] (const Node& a, const Node& b)
    {
        return compare (a.isFolder, a.name, b.isFolder, b.name) < 0;
    });
}

juce::String FavouritesModel::newFolderName (const juce::StringArray& topLevelFolderNames)
{
    juce::Array<int> numbers;

    for (auto& folderName : topLevelFolderNames)
    {
        // Only names that start with "New Folder" as a whole word count; "New Folders" does not.
        if (folderName.indexOfWholeWord (unnamedFolder) != 0)
            continue;

        juce::String inner;
        const int open = folderName.indexOfChar ('(');

        if (open >= 0)
            if (const int close = folderName.indexOfChar (open + 1, ')'); close >= 0)
                inner = folderName.substring (open + 1, close);

        numbers.add (TextNumber::leading (inner));
    }

    int n = -1;

    if (! numbers.isEmpty())
    {
        numbers.sort();
        // n becomes the first index whose sorted number differs from it, or the count when all
        // match. Numbers {0, 1, 3} give n 2 and "New Folder(2)". Numbers {1, 2} give n 0 and plain
        // "New Folder". Duplicates {0, 0} give n 1.
        n = numbers.size();

        for (int i = 0; i < numbers.size(); ++i)
        {
            if (numbers[i] != i)
            {
                n = i;
                break;
            }
        }
    }

    return n <= 0 ? juce::String (unnamedFolder) : juce::String (unnamedFolder) + "(" + juce::String (n) + ")";
}

juce::StringArray FavouritesModel::fontsToAdd (const juce::StringArray& fontsInFolder, const juce::StringArray& pending)
{
    juce::StringArray added;

    for (auto& fontName : pending)
        if (! fontsInFolder.contains (fontName))
            added.add (fontName);

    return added;
}
