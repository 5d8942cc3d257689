/*
 * Finds the PostScript name of an installed face on Linux. It walks JUCE's private FreeType face
 * list, takes the first face whose family and style match ignoring case, and asks FreeType for its
 * name.
 */
#include "fontlist/postscriptname.h"
#include "fontlist/jucefacelist.h"
#include "fontlist/jucefreetype_linux.h"

// JUCE's face list, with the file and face index of every face.
struct KnownTypefacesTag
{
    using type = juce::OwnedArray<juce::FTTypefaceList::KnownTypeface> juce::FTTypefaceList::*;
    friend type get (KnownTypefacesTag);
};

// Instantiating JucePrivate with the private member pointer is what gives get, for this tag,
// access to the faces list.
template struct JucePrivate<KnownTypefacesTag, &juce::FTTypefaceList::faces>;

namespace PostScriptName
{
juce::String of (const juce::String& family, const juce::String& style)
{
    if (family.isEmpty() || style.isEmpty())
        return {};

    // Only faces that passed the check are opened.
    JuceFaceList::checkFaces();
    auto& faces = juce::FTTypefaceList::getInstance()->*get (KnownTypefacesTag{});

    for (auto* known : faces)
    {
        if (! (known->family.equalsIgnoreCase (family) && known->style.equalsIgnoreCase (style)))
            continue;

        // A fresh FreeType library is made for each lookup. A matching face that fails to open
        // ends the search with no name; later matches are not tried.
        const juce::FTLibWrapper::Ptr library (new juce::FTLibWrapper());
        const juce::FTFaceWrapper face (library, known->file, known->faceIndex);
        if (face.face == nullptr)
            return {};

        const char* const name = FT_Get_Postscript_Name (face.face);
        const auto text = name != nullptr ? juce::String (juce::CharPointer_UTF8 (name)) : juce::String();
        return isUsable (text) ? text : juce::String();
    }

    return {};
}
}
