#include "fontlist/jucefacelist.h"

#include "fontlist/facecheck.h"
#include "fontlist/jucefreetype_linux.h"

#include <sys/stat.h>

#include <map>
#include <set>
#include <unordered_set>

using juce::FTTypefaceList;
using FaceArray = juce::OwnedArray<FTTypefaceList::KnownTypeface>;

// JUCE's face list and its font folders, reached through JucePrivate.
struct FaceListFacesTag { using type = FaceArray FTTypefaceList::*; friend type get (FaceListFacesTag); };
struct FaceListFoldersTag { using type = juce::StringArray (*)(); friend type get (FaceListFoldersTag); };

template struct JucePrivate<FaceListFacesTag, &FTTypefaceList::faces>;
template struct JucePrivate<FaceListFoldersTag, &FTTypefaceList::getDefaultFontDirectories>;

namespace
{
FaceArray& knownTypefaces()
{
    return FTTypefaceList::getInstance()->*get (FaceListFacesTag{});
}

// The extensions taken from the font folders: JUCE's own, and collections,
// which JUCE's scan skips although it opens every face of a file it scans.
bool isScannedKind (const juce::File& file)
{
    return file.hasFileExtension ("ttf;pfb;pcf;otf;ttc;otc");
}

// What a file looked like when its faces were checked: a file replaced or
// rewritten since differs in one of these, even within the same second.
struct Stamp
{
    juce::int64 size = -1, inode = 0, seconds = 0, nanoseconds = 0;

    static Stamp of (const juce::File& file)
    {
        struct stat info {};
        if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
            return {};
        return { (juce::int64) info.st_size, (juce::int64) info.st_ino,
                 (juce::int64) info.st_mtim.tv_sec, (juce::int64) info.st_mtim.tv_nsec };
    }

    bool operator== (const Stamp& other) const
    {
        return size == other.size && inode == other.inode && seconds == other.seconds && nanoseconds == other.nanoseconds;
    }
};

// Which faces of JUCE's list have passed the check, and the files checked.
struct Vetting
{
    FaceCheck check;
    std::unordered_set<const FTTypefaceList::KnownTypeface*> passed;
    std::map<juce::String, Stamp> checkedFiles;   // files of listed faces, by full path
    bool initialised = false;
};

Vetting& vetting()
{
    static Vetting v;
    return v;
}

// JUCE deletes its face list when it shuts down, and may build a new one if
// it starts again in this process (new faces may then take the addresses of
// passed ones): what was vetted goes with the list. Made after the list, so
// deleted before it.
struct ForgetVettingAtShutdown : juce::DeletedAtShutdown
{
    ~ForgetVettingAtShutdown() override
    {
        auto& v = vetting();
        v.passed.clear();
        v.checkedFiles.clear();
        v.initialised = false;
        current() = nullptr;
    }

    // Held here too, so that it stays reachable when JUCE never shuts down.
    static ForgetVettingAtShutdown*& current()
    {
        static ForgetVettingAtShutdown* made = nullptr;
        return made;
    }
};

// Checks every face of the list not checked yet and takes out those that
// fail. Returns the number of faces taken out.
int removeUnvetted()
{
    auto& v = vetting();
    auto& faces = knownTypefaces();
    int removed = 0;

    for (int i = faces.size(); --i >= 0;)
    {
        auto* face = faces.getUnchecked (i);
        if (v.passed.count (face) > 0)
            continue;

        const auto path = face->file.getFullPathName();
        if (v.checkedFiles.count (path) == 0)
            v.checkedFiles[path] = Stamp::of (face->file);

        if (v.check.check (face->file, face->faceIndex) == FaceCheck::Verdict::usable)
        {
            v.passed.insert (face);
        }
        else
        {
            faces.remove (i);
            ++removed;
        }
    }

    return removed;
}

// Takes out every face of these files.
void removeFacesOf (const std::set<juce::String>& paths)
{
    auto& v = vetting();
    auto& faces = knownTypefaces();

    for (int i = faces.size(); --i >= 0;)
    {
        auto* face = faces.getUnchecked (i);
        if (paths.count (face->file.getFullPathName()) > 0)
        {
            v.passed.erase (face);
            faces.remove (i);
        }
    }
}

// More faces than any real collection holds: a damaged header claiming
// millions would otherwise keep the scan busy for hours.
constexpr int maxFacesPerFile = 256;

// Adds the faces of the files that pass the check to JUCE's list, as JUCE's
// own scan records them (only scalable faces), and returns how many files
// added a face.
int scanAndVet (const juce::Array<juce::File>& files)
{
    auto& v = vetting();
    auto& faces = knownTypefaces();
    const juce::FTLibWrapper::Ptr library (new juce::FTLibWrapper());
    int added = 0;

    for (auto& file : files)
    {
        v.checkedFiles[file.getFullPathName()] = Stamp::of (file);
        const auto count = juce::jmin (v.check.faceCount (file), maxFacesPerFile);
        bool any = false;

        for (int index = 0; index < count; ++index)
        {
            if (v.check.check (file, index) != FaceCheck::Verdict::usable)
                continue;

            const juce::FTFaceWrapper face (library, file, index);
            if (face.face == nullptr || (face.face->face_flags & FT_FACE_FLAG_SCALABLE) == 0)
                continue;

            v.passed.insert (faces.add (new FTTypefaceList::KnownTypeface (file, index, face)));
            any = true;
        }

        added += any ? 1 : 0;
    }

    return added;
}

// The scan JUCE made at its first font use, vetted, with the collections it
// skipped added; once per process.
void ensureVetted()
{
    auto& v = vetting();
    if (v.initialised)
    {
        removeUnvetted();
        return;
    }

    v.initialised = true;
    FTTypefaceList::getInstance();
    ForgetVettingAtShutdown::current() = new ForgetVettingAtShutdown();
    const auto removed = removeUnvetted();
    if (JuceFaceList::rescan() == 0 && removed > 0)
        juce::Typeface::clearTypefaceCache();
}
}

std::vector<KnownFace> JuceFaceList::faces()
{
    ensureVetted();

    const auto& known = knownTypefaces();
    std::vector<KnownFace> result;
    result.reserve ((size_t) known.size());

    for (auto* face : known)
        result.push_back ({ face->family, face->style });

    return result;
}

juce::StringArray JuceFaceList::scannedFiles()
{
    ensureVetted();

    juce::StringArray files;

    for (auto* face : knownTypefaces())
        files.add (face->file.getFullPathName());

    files.removeDuplicates (false);
    return files;
}

juce::StringArray JuceFaceList::fontFolders()
{
    return get (FaceListFoldersTag{}) ();
}

void JuceFaceList::checkFaces()
{
    ensureVetted();
}

int JuceFaceList::rescan()
{
    auto& v = vetting();
    if (! v.initialised)
    {
        ensureVetted();
        return 0;
    }

    removeUnvetted();

    // Files gone since they were checked, and files changed since: their faces
    // leave the list (JUCE would crash opening a file that is gone); a changed
    // file is checked again below.
    std::set<juce::String> listed, stale;
    for (auto* face : knownTypefaces())
    {
        const auto path = face->file.getFullPathName();
        if (listed.count (path) > 0 || stale.count (path) > 0)
            continue;

        const auto checked = v.checkedFiles.find (path);
        if (! face->file.existsAsFile() || (checked != v.checkedFiles.end() && ! (checked->second == Stamp::of (face->file))))
            stale.insert (path);
        else
            listed.insert (path);
    }
    removeFacesOf (stale);

    // Folders are resolved the way JUCE's own scan resolves them. Every file
    // not listed is checked again: new files, changed files, and files left
    // out before (they are few, and one may have been repaired in place).
    juce::Array<juce::File> fresh;
    for (auto& folder : fontFolders())
    {
        for (const auto& entry : juce::RangedDirectoryIterator (juce::File::getCurrentWorkingDirectory().getChildFile (folder), true))
        {
            const auto& file = entry.getFile();
            const auto path = file.getFullPathName();
            if (isScannedKind (file) && listed.count (path) == 0)
                fresh.addIfNotAlreadyThere (file);
        }
    }

    for (auto it = v.checkedFiles.begin(); it != v.checkedFiles.end();)
        it = listed.count (it->first) > 0 ? std::next (it) : v.checkedFiles.erase (it);

    const auto added = fresh.isEmpty() ? 0 : scanAndVet (fresh);

    if (added > 0 || ! stale.empty())
    {
        // Scanning no folder only re-sorts the list into JUCE's order; typefaces
        // made from files that changed are made afresh.
        FTTypefaceList::getInstance()->scanFontPaths ({});
        juce::Typeface::clearTypefaceCache();
    }

    return added;
}
