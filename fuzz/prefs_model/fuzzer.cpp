// The favourites tree of a preferences file, without a panel: the bytes are
// read as the plug-in reads the file (PreferencesFile::parse), the model
// reads the tree and stores it back, and the saved text is read again.
// Properties: no crash, hang or sanitizer report; no item is nameless; the
// document keeps exactly one tree, first; a stored tree reads back to the
// same nodes, and a document saved twice saves to the same text again.
#include "favourites/favouritesmodel.h"
#include "mainform/PreferencesFile.h"

#include <cstdio>
#include <cstdlib>

namespace
{
[[noreturn]] void fail (const char* what, const juce::String& text)
{
    std::fprintf (stderr, "%s:\n%s\n", what, text.toRawUTF8());
    std::abort();
}

void checkNamed (const FavouritesModel::Node& node, const juce::String& text)
{
    if (node.name.isEmpty())
        fail ("a nameless item was read", text);
    for (auto& child : node.children)
        checkNamed (child, text);
}

// The document with its tree read and stored again, as text.
juce::String storedAgain (juce::XmlElement& document, FavouritesModel::Node& root)
{
    root = FavouritesModel::readDocument (document);
    FavouritesModel::store (document, root);
    return PreferencesFile::toText (document);
}
}

extern "C" int LLVMFuzzerTestOneInput (const unsigned char* data, size_t size)
{
    auto document = PreferencesFile::parse (data, size);
    if (document == nullptr)
        return 0;

    FavouritesModel::Node first;
    const auto text = storedAgain (*document, first);
    checkNamed (first, text);

    int trees = 0;
    for (auto* child : document->getChildIterator())
        trees += child->hasTagName ("Node") ? 1 : 0;
    if (trees != 1 || FavouritesModel::storedTree (*document) != document->getFirstChildElement())
        fail ("the stored document does not hold exactly one tree, first", text);

    const auto utf8 = text.toStdString();
    auto reread = PreferencesFile::parse (utf8.data(), utf8.size());
    if (reread == nullptr)
        fail ("the stored document was refused", text);

    FavouritesModel::Node second;
    const auto textAgain = storedAgain (*reread, second);
    if (! (second == first))
        fail ("the stored tree does not read back the same", text + "\n--- again\n" + textAgain);

    // Text the panel never writes may change once (a foreign text node's bare
    // carriage return is written as it is and reads back as a line feed);
    // from the second save on the document is stable.
    const auto utf8Again = textAgain.toStdString();
    auto rereadAgain = PreferencesFile::parse (utf8Again.data(), utf8Again.size());
    FavouritesModel::Node third;
    if (rereadAgain == nullptr || storedAgain (*rereadAgain, third) != textAgain || ! (third == first))
        fail ("a document saved twice does not save the same again", textAgain);

    return 0;
}
