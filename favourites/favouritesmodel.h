#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <vector>

// The favourites as plain data, and every rule about them that needs no
// view: the stored form in the preferences document, the children's order,
// the names of new folders and which fonts a copy or move adds. The tree view
// (MyTree) and its items (CuItem) are built from it and hand their changes
// back through it.
//
// Stored form: one "Node" element per item, attribute "type" ("1" folder,
// "0" font) written first and "name" second, one child "Node" per sub-item
// in child order. Reading takes the attributes by position (a first attribute
// of exactly "1" gives a folder, anything else or none a font; the second
// attribute is the name), ignores element names, keeps the stored order and
// never removes duplicates. No item is nameless: a font without a name is
// left out, a folder without one is called unnamedFolder.
//
// The document holds one tree: the first child element named "Node", and
// only when its type marks a folder. Storing a tree removes every other
// "Node" child and puts the new one first; other children stay.
class FavouritesModel
{
public:
    struct Node
    {
        bool isFolder = false;
        juce::String name;
        std::vector<Node> children;

        bool operator== (const Node& other) const
        {
            return isFolder == other.isFolder && name == other.name && children == other.children;
        }
    };

    static constexpr const char* rootName = "RootFolder";
    static constexpr const char* unnamedFolder = "New Folder";

    // An empty folder named rootName.
    static Node emptyRoot();

    //==============================================================================
    // The document's stored tree element, or nothing when it has none.
    static const juce::XmlElement* storedTree (const juce::XmlElement& document);
    // The item an element stands for, with its subtree; nothing for a font
    // without a name.
    static std::optional<Node> read (const juce::XmlElement& element);
    // The document's tree, or emptyRoot when it has none.
    static Node readDocument (const juce::XmlElement& document);

    static std::unique_ptr<juce::XmlElement> write (const Node& node);
    // Makes root the document's only tree (see above).
    static void store (juce::XmlElement& document, const Node& root);

    //==============================================================================
    // The children's order: folders before fonts, then by name ignoring case
    // (below zero when the first comes first). Sorting keeps the order of
    // names equal apart from case.
    static int compare (bool firstIsFolder, const juce::String& firstName,
                        bool secondIsFolder, const juce::String& secondName);
    static void sortChildren (Node& folder);

    // The name a new top-level folder gets among these top-level folder
    // names: "New Folder", or "New Folder(n)" with the first free n.
    static juce::String newFolderName (const juce::StringArray& topLevelFolderNames);

    // The merge step of a copy or move into a folder: the pending font names
    // not already among its fonts (compared with case), in pending order; a
    // name pending twice is added twice.
    static juce::StringArray fontsToAdd (const juce::StringArray& fontsInFolder,
                                         const juce::StringArray& pending);
};
