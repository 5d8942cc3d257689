#include "fontlist/jucefacelist.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>

// JUCE keeps its face list in a class private to its FreeType back end. Its
// definition is compiled in here once more, token for token, so that the one
// list built by JUCE can be read; the list object itself (the singleton
// holder) stays JUCE's, defined inside the JUCE library.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma push_macro ("JUCE_IMPLEMENT_SINGLETON")
#undef JUCE_IMPLEMENT_SINGLETON
#define JUCE_IMPLEMENT_SINGLETON(Classname)
#include <juce_graphics/native/juce_freetype_Fonts.cpp>
#pragma pop_macro ("JUCE_IMPLEMENT_SINGLETON")
#pragma GCC diagnostic pop

namespace
{
using juce::FTTypefaceList;
using FaceArray = juce::OwnedArray<FTTypefaceList::KnownTypeface>;

// Reaching private members through an explicit instantiation, the one place
// where C++ does not check access.
template <typename Tag, typename Tag::type Member>
struct PrivateAccess
{
    friend typename Tag::type get (Tag) { return Member; }
};

struct FacesTag { using type = FaceArray FTTypefaceList::*; friend type get (FacesTag); };
struct ScanFontTag { using type = void (FTTypefaceList::*) (const juce::File&); friend type get (ScanFontTag); };
struct FoldersTag { using type = juce::StringArray (*)(); friend type get (FoldersTag); };

template struct PrivateAccess<FacesTag, &FTTypefaceList::faces>;
template struct PrivateAccess<ScanFontTag, &FTTypefaceList::scanFont>;
template struct PrivateAccess<FoldersTag, &FTTypefaceList::getDefaultFontDirectories>;

FaceArray& knownTypefaces()
{
    return FTTypefaceList::getInstance()->*get (FacesTag{});
}

// The extensions JUCE's scan accepts.
bool isScannedKind (const juce::File& file)
{
    return file.hasFileExtension ("ttf;pfb;pcf;otf");
}
}

std::vector<KnownFace> JuceFaceList::faces()
{
    const auto& known = knownTypefaces();
    std::vector<KnownFace> result;
    result.reserve ((size_t) known.size());

    for (auto* face : known)
        result.push_back ({ face->family, face->style });

    return result;
}

juce::StringArray JuceFaceList::scannedFiles()
{
    juce::StringArray files;

    for (auto* face : knownTypefaces())
        files.add (face->file.getFullPathName());

    files.removeDuplicates (false);
    return files;
}

juce::StringArray JuceFaceList::fontFolders()
{
    return get (FoldersTag{}) ();
}

int JuceFaceList::rescan()
{
    auto* list = FTTypefaceList::getInstance();
    auto& faces = knownTypefaces();

    std::set<juce::String> known, gone;
    for (auto* face : faces)
    {
        const auto path = face->file.getFullPathName();
        if (known.count (path) == 0 && gone.count (path) == 0)
            (face->file.existsAsFile() ? known : gone).insert (path);
    }

    for (int i = faces.size(); --i >= 0;)
        if (gone.count (faces.getUnchecked (i)->file.getFullPathName()) > 0)
            faces.remove (i);

    // Folders are resolved the way JUCE's own scan resolves them.
    juce::Array<juce::File> fresh;
    for (auto& folder : fontFolders())
        for (const auto& entry : juce::RangedDirectoryIterator (juce::File::getCurrentWorkingDirectory().getChildFile (folder), true))
            if (isScannedKind (entry.getFile()) && known.count (entry.getFile().getFullPathName()) == 0)
                fresh.add (entry.getFile());

    if (fresh.isEmpty())
        return 0;

    const auto scanFont = get (ScanFontTag{});
    for (auto& file : fresh)
        (list->*scanFont) (file);

    // Scanning no folder only re-sorts the list into JUCE's order.
    list->scanFontPaths ({});
    return fresh.size();
}
