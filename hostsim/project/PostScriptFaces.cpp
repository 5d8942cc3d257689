#include "hostsim/project/PostScriptFaces.h"

#if JUCE_LINUX
 #include "fontlist/jucefreetype_linux.h"

 #include <map>

// JUCE's face list, with the file and face index of every face.
struct HostKnownFacesTag
{
    using type = juce::OwnedArray<juce::FTTypefaceList::KnownTypeface> juce::FTTypefaceList::*;
    friend type get (HostKnownFacesTag);
};

template struct JucePrivate<HostKnownFacesTag, &juce::FTTypefaceList::faces>;

namespace
{
// PostScript name to face, read from every face JUCE scanned; read again
// when JUCE's list changes size.
const std::map<juce::String, PostScriptFaces::Face>& namedFaces()
{
    static std::map<juce::String, PostScriptFaces::Face> byName;
    static int facesRead = -1;

    auto& faces = juce::FTTypefaceList::getInstance()->*get (HostKnownFacesTag{});
    if (faces.size() == facesRead)
        return byName;

    byName.clear();
    facesRead = faces.size();
    const juce::FTLibWrapper::Ptr library (new juce::FTLibWrapper());

    for (auto* known : faces)
    {
        const juce::FTFaceWrapper face (library, known->file, known->faceIndex);
        const char* const name = face.face != nullptr ? FT_Get_Postscript_Name (face.face) : nullptr;
        if (name != nullptr && *name != 0)
            byName.emplace (juce::String (juce::CharPointer_UTF8 (name)), PostScriptFaces::Face { known->family, known->style });
    }

    return byName;
}
}
#elif JUCE_WINDOWS
 #include "fontlist/postscriptname.h"

 #include <map>

namespace
{
// PostScript name to face, from GDI's 'name' table of every family and style
// JUCE lists; read again when the number of families changes.
const std::map<juce::String, PostScriptFaces::Face>& namedFaces()
{
    static std::map<juce::String, PostScriptFaces::Face> byName;
    static int familiesRead = -1;

    const auto families = juce::Font::findAllTypefaceNames();
    if (families.size() == familiesRead)
        return byName;

    byName.clear();
    familiesRead = families.size();

    for (const auto& family : families)
        for (const auto& style : juce::Font::findAllTypefaceStyles (family))
            if (const auto name = PostScriptName::of (family, style); name.isNotEmpty())
                byName.emplace (name, PostScriptFaces::Face { family, style });

    return byName;
}
}
#endif

namespace PostScriptFaces
{
Face find (const juce::String& postScriptName)
{
   #if JUCE_LINUX || JUCE_WINDOWS
    const auto& byName = namedFaces();
    const auto found = byName.find (postScriptName);
    if (found != byName.end())
        return found->second;
   #else
    juce::ignoreUnused (postScriptName);
   #endif
    return {};
}

juce::Font fontFor (const juce::String& fontName, float height)
{
    const auto face = find (fontName);
    if (face.family.isEmpty())
        return juce::Font (fontName, height, juce::Font::plain);
    return juce::Font (face.family, face.style, height);
}
}
