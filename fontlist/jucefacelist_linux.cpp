#include "fontlist/jucefacelist.h"

#include "fontlist/defaultfamilypick.h"
#include "fontlist/facecache.h"
#include "fontlist/facecheck.h"
#include "fontlist/facescan.h"
#include "fontlist/jucefreetype_linux.h"
#include "fontlist/sortbyruns.h"
#include "fontlist/stylenormalcy.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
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

using Stamp = FileStamp;

// A face of JUCE's list, by value (faces may go while a typeface lives on).
struct FaceKey
{
    juce::String path;
    int index = -1;

    bool operator== (const FaceKey& other) const { return index == other.index && path == other.path; }
    bool operator!= (const FaceKey& other) const { return ! operator== (other); }
};

// A typeface JUCE asked for: the style it asked for, and the face it was made
// from (none: JUCE drew the family in its own fallback).
struct MadeTypeface
{
    juce::String style;
    FaceKey face;
};

// Which faces of JUCE's list have passed the check, and the files checked.
struct Vetting
{
    FaceCheck check;
    std::unordered_set<const FTTypefaceList::KnownTypeface*> passed;
    // Files of listed faces, by full path. Lent to a refresh's scan while it
    // compares them with the folders (see takeFromScan).
    StampsByPath checkedFiles;
    bool checkedFilesLent = false;
    bool initialised = false;
    std::unique_ptr<FaceScan> scan;               // the background scan, while it runs
    bool listFromScan = false;                    // the list was made by startScan
    bool refreshAfterScan = false;                // "Refresh fonts" came while it ran
    double lastTake = 0;                          // when its records were last taken
    bool scanReady = false;                       // its first faces have been taken
    JuceFaceList::ScanState lastScan;             // how the last scan ended
    // JUCE keeps the typefaces it made in its cache, by family and style:
    // one made before its family's faces came (or before the face it would
    // pick now) is stale once they come.
    std::unordered_map<juce::String, std::vector<MadeTypeface>, PathHash> typefacesMade;   // by family, since the last clear
    bool typefacesStale = false;                  // a typeface of typefacesMade would be made from another face now
    bool facesSinceClear = false;                 // any face came since the last clear
    juce::uint32 lastTypefaceClear = 0;
    int generation = 0;
    // The families that gained faces, in the order they came, since the
    // list last changed otherwise (faces left or were re-sorted): epoch.
    std::vector<juce::String> arrivals;
    int epoch = 0;
    // While records are added before the first paint (addUntilReady), the
    // faces from unsortedFrom on are sorted in once, at the end, instead of
    // being merged into the whole list at every batch.
    bool deferSort = false;
    int unsortedFrom = -1;

    void reshaped()
    {
        ++epoch;
        arrivals.clear();
    }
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
        v.scan.reset();
        v.listFromScan = v.refreshAfterScan = v.checkedFilesLent = false;
        v.passed.clear();
        v.checkedFiles.clear();
        v.initialised = false;
        v.reshaped();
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

// JUCE's order of its face list (FTTypefaceList::scanFontPaths sorts by the
// tuple family, style normalcy, style, sans serif, monospaced, face index,
// file), compared field by field without copying the names.

bool inJuceOrder (const FTTypefaceList::KnownTypeface* a, const FTTypefaceList::KnownTypeface* b)
{
    if (a->family != b->family)
        return a->family < b->family;
    if (const auto na = styleNormalcy (a->style), nb = styleNormalcy (b->style); na != nb)
        return na < nb;
    if (a->style != b->style)
        return a->style < b->style;
    if (a->isSansSerif != b->isSansSerif)
        return a->isSansSerif < b->isSansSerif;
    if (a->isMonospaced != b->isMonospaced)
        return a->isMonospaced < b->isMonospaced;
    if (a->faceIndex != b->faceIndex)
        return a->faceIndex < b->faceIndex;
    return a->file < b->file;
}

// A face JUCE lists, made from its record without opening the file: JUCE's
// constructor takes the names and flags from an FT_FaceRec, so a wrapper
// whose own face never opened points at one filled from the record for that
// moment only.
FTTypefaceList::KnownTypeface* knownTypefaceOf (const juce::File& file, const FaceRecord& record,
                                                juce::FTFaceWrapper& wrapper)
{
    FT_FaceRec filled {};
    filled.family_name = const_cast<FT_String*> (record.family.c_str());
    filled.style_name = const_cast<FT_String*> (record.style.c_str());
    filled.face_flags = FT_FACE_FLAG_SCALABLE | (record.monospaced ? FT_FACE_FLAG_FIXED_WIDTH : 0);

    wrapper.face = &filled;
    auto* known = new FTTypefaceList::KnownTypeface (file, record.index, wrapper);
    wrapper.face = nullptr;
    return known;
}

// JUCE settles its default sans, serif and monospaced families once per
// process, at the first text drawn, by searching the families of each kind
// with StringArray::addIfNotAlreadyThere: quadratic, most of a second at
// 10,000 families. The same choice (JUCE's pickBestFont) is made here in
// linear time, and JUCE then settles its defaults on a list of only the
// chosen families' faces, where its search gives the same answers: every
// earlier match in the short list would be one in the whole list too.
void settleJuceDefaults()
{
    static bool settled = false;
    auto& faces = knownTypefaces();
    if (settled || faces.isEmpty())
        return;
    settled = true;

    // The list is in JUCE's order, family first: a family's faces are one
    // run, so a family is new to a kind when it differs from the kind's last.
    juce::StringArray sans, serif, mono;
    const auto addOnce = [] (juce::StringArray& names, const juce::String& family)
    {
        if (names.isEmpty() || names.strings.getReference (names.size() - 1) != family)
            names.add (family);
    };
    for (auto* face : faces)
    {
        if (face->isMonospaced)
            addOnce (mono, face->family);
        if (face->isSansSerif)
            addOnce (sans, face->family);
        if (! (face->isSansSerif || face->isMonospaced))
            addOnce (serif, face->family);
    }

    const juce::StringArray chosen {
        DefaultFamilyPick::asJuceDoes (sans, { "Verdana", "Bitstream Vera Sans", "Luxi Sans", "Liberation Sans", "DejaVu Sans", "Sans" }),
        DefaultFamilyPick::asJuceDoes (serif, { "Bitstream Vera Serif", "Times", "Nimbus Roman", "Liberation Serif", "DejaVu Serif", "Serif" }),
        DefaultFamilyPick::asJuceDoes (mono, { "DejaVu Sans Mono", "Bitstream Vera Sans Mono", "Sans Mono", "Liberation Mono", "Courier",
                                "DejaVu Mono", "Mono" })
    };

    FaceArray whole;
    whole.swapWith (faces);
    for (auto* face : whole)
        for (auto& name : chosen)
            if (name.isNotEmpty() && face->family.equalsIgnoreCase (name))
            {
                faces.add (face);
                break;
            }

    juce::Font::getDefaultTypefaceForFont (juce::Font());

    faces.clearQuick (false);
    faces.swapWith (whole);
}

// The scan in progress hands over files in batches of this many; a call
// from the host's idle time adds them for the time it is given (the clock
// read after every file) and then sorts them into the list, so that no call
// holds the host for long.
constexpr size_t filesTakenPerBatch = 1024;
// How long the first text the panel draws may wait for the faces that settle
// JUCE's default families: settled on an empty list they would be no family
// at all for the rest of the process. A start with 100,000 files stats them
// all first, which takes seconds on a slow disk.
constexpr int readyWaitMs = 5000;
// What else waits once those faces are there is taken for this long at most:
// the panel follows the rest of the scan, and the call that opens it (the
// host's UI thread) is not held for a library's worth of records.
constexpr double readyTakeMs = 4.5;

// Room made ahead, doubling: a reserve of just the size needed would rehash
// every face and file at every take.
template <typename Table>
void makeRoom (Table& table, size_t needed)
{
    if ((float) needed > (float) table.bucket_count() * table.max_load_factor())
        table.reserve (needed * 2);
}

// A family asked for before its faces came has a typeface without their
// glyphs in JUCE's cache, and one asked for before its Regular came was made
// from another face. Clearing the cache throws away every glyph drawn so far,
// which the rows then draw again: it is cleared only when a typeface JUCE
// holds would now be made from another face, a few times a second at most,
// and once a scan has ended for any face that came (a typeface made some
// other way than typefaceFor).
void clearStaleTypefaces (bool scanEnded)
{
    const auto& v = vetting();
    const auto now = juce::Time::getMillisecondCounter();
    if ((v.typefacesStale && now - v.lastTypefaceClear >= JuceFaceList::typefaceClearIntervalMs) || (scanEnded && v.facesSinceClear))
        JuceFaceList::clearTypefaces();
}

// Takes what the background scan has handed over into JUCE's list, until
// the deadline passes (checked after every file); what was taken but not
// added goes back to the scan. The scan goes when it is done.
int takeFromScan (size_t maxFiles, double deadline = std::numeric_limits<double>::max())
{
    auto& v = vetting();
    if (v.scan == nullptr)
        return 0;

    v.lastTake = juce::Time::getMillisecondCounterHiRes();
    // A refresh has the list's files until it has compared them with the
    // folders; its records come after that, and need them.
    if (v.checkedFilesLent)
    {
        auto back = v.scan->takeListedBack();
        if (! back.has_value())
            return 0;
        v.checkedFiles = std::move (*back);
        v.checkedFilesLent = false;
    }
    // The tables of what was checked grow to the library's size once it is
    // known, while they are small: rehashing thousands of paths in a take
    // would hold the host for milliseconds.
    if (const auto progress = v.scan->progress(); progress.listed)
    {
        const auto total = (size_t) progress.filesTotal;
        makeRoom (v.checkedFiles, total);
        makeRoom (v.passed, total + total / 4);
    }
    auto records = v.scan->take (maxFiles);
    size_t used = 0;
    const auto added = JuceFaceList::addRecords (records, deadline, &used);
    if (used < records.size())
        v.scan->giveBack ({ std::make_move_iterator (records.begin() + (std::ptrdiff_t) used),
                            std::make_move_iterator (records.end()) });
    // Before any face of the list can be drawn: JUCE would settle its
    // defaults itself at the first text, in quadratic time.
    settleJuceDefaults();
    const bool drained = v.scan->drained();
    clearStaleTypefaces (drained);

    if (drained)
    {
        const auto progress = v.scan->progress();
        v.lastScan = { progress.filesDone, progress.filesTotal, progress.filesRead, false, progress.listed };
        v.scan.reset();
        if (std::exchange (v.refreshAfterScan, false))
            JuceFaceList::startRefresh();
    }

    return added;
}

// Adds the records the scan hands over while it gets ready (a warm start
// stats the cached files in batches), so that adding them overlaps the
// scan's work; JUCE's defaults are settled only once it is ready.
void addUntilReady()
{
    auto& v = vetting();
    const juce::ScopedValueSetter<bool> deferred (v.deferSort, true);
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) readyWaitMs;
    for (;;)
    {
        const auto now = juce::Time::getMillisecondCounter();
        const bool ready = now >= deadline || v.scan->waitForRecordsOrReady ((int) (deadline - now));
        // The tables of what was checked grow to about the cache's size: made
        // so while they are small, instead of rehashed in later takes.
        const auto cachedFiles = (size_t) v.scan->progress().filesCached;
        makeRoom (v.checkedFiles, cachedFiles);
        makeRoom (v.passed, cachedFiles + cachedFiles / 4);
        if (ready)
            return;
        JuceFaceList::addRecords (v.scan->take());
    }
}

// The scan JUCE made at its first font use, vetted, with the collections it
// skipped added; once per process.
void ensureVetted()
{
    auto& v = vetting();
    if (v.initialised)
    {
        if (removeUnvetted() > 0)
        {
            ++v.generation;
            v.reshaped();
        }
        return;
    }

    v.initialised = true;
    FTTypefaceList::getInstance();
    ForgetVettingAtShutdown::current() = new ForgetVettingAtShutdown();
    const auto removed = removeUnvetted();
    if (JuceFaceList::rescan() == 0 && removed > 0)
        JuceFaceList::clearTypefaces();
    settleJuceDefaults();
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

namespace
{
// The run of faces of one family: the list is kept in JUCE's order, family first.
std::pair<FTTypefaceList::KnownTypeface**, FTTypefaceList::KnownTypeface**> facesOfFamily (const juce::String& family)
{
    auto& faces = knownTypefaces();
    const auto byFamily = [] (const FTTypefaceList::KnownTypeface* face, const juce::String& name) { return face->family < name; };
    auto* from = std::lower_bound (faces.begin(), faces.end(), family, byFamily);
    auto* to = from;
    while (to != faces.end() && (*to)->family == family)
        ++to;
    return { from, to };
}

// The style a typeface for this family and style is made in, as
// Font::getDefaultTypefaceForFont picks it: a style the family lacks becomes
// its first (the list has regular styles first); empty for no faces.
juce::String styleChosenFor (const juce::String& style, FTTypefaceList::KnownTypeface** from, FTTypefaceList::KnownTypeface** to)
{
    juce::StringArray styles;
    for (auto* face = from; face != to; ++face)
        styles.addIfNotAlreadyThere ((*face)->style);
    return styles.contains (style) ? style : styles[0];
}

// The face JUCE makes that typeface from: the first of the family's run in
// that style (its own pass over the list).
FaceKey faceChosenFor (const juce::String& family, const juce::String& style)
{
    const auto run = facesOfFamily (family);
    const auto chosen = styleChosenFor (style, run.first, run.second);
    for (auto* face = run.first; face != run.second; ++face)
        if ((*face)->style.equalsIgnoreCase (chosen))
            return { (*face)->file.getFullPathName(), (*face)->faceIndex };
    return {};
}

// Whether a family that gained faces has a typeface in JUCE's cache that
// would now be made from another face.
bool madeFromAnotherFaceNow (const juce::String& family)
{
    const auto& made = vetting().typefacesMade;
    const auto it = made.find (family);
    if (it == made.end())
        return false;
    for (const auto& typeface : it->second)
        if (faceChosenFor (family, typeface.style) != typeface.face)
            return true;
    return false;
}
}

bool JuceFaceList::hasFamily (const juce::String& family)
{
    // Vetting again would pass over every face: the answer opens no file.
    if (! vetting().initialised)
        ensureVetted();
    const auto run = facesOfFamily (family);
    return run.first != run.second;
}

juce::Typeface::Ptr JuceFaceList::typefaceFor (const juce::Font& font)
{
    const auto family = font.getTypefaceName();
    if (! vetting().initialised || family.isEmpty() || family.startsWithChar ('<'))
        return nullptr;

    // JUCE asks once, then keeps what it is given, or what it makes itself,
    // until its cache lets the typeface go and it asks again.
    const auto& style = font.getTypefaceStyle();
    auto& made = vetting().typefacesMade[family];
    auto known = std::find_if (made.begin(), made.end(), [&] (const MadeTypeface& t) { return t.style == style; });
    if (known == made.end())
        known = made.insert (made.end(), { style, {} });
    known->face = faceChosenFor (family, style);

    const auto run = facesOfFamily (family);
    if (run.first == run.second)
        return nullptr;

    juce::Font chosen (font);
    chosen.setTypefaceStyle (styleChosenFor (font.getTypefaceStyle(), run.first, run.second));

    // JUCE's typeface picks its face by a pass over the list: for that call
    // the list is the family's faces alone, in their order.
    struct Borrowed
    {
        FaceArray faces;   // still owned by JUCE's list
        ~Borrowed() { faces.clearQuick (false); }
    } familyFaces;
    familyFaces.faces.ensureStorageAllocated ((int) (run.second - run.first));
    for (auto* face = run.first; face != run.second; ++face)
        familyFaces.faces.add (*face);

    struct Swapped
    {
        Swapped (FaceArray& a, FaceArray& b) : first (a), second (b) { first.swapWith (second); }
        ~Swapped() { first.swapWith (second); }
        FaceArray& first;
        FaceArray& second;
    };
    const Swapped swapped (knownTypefaces(), familyFaces.faces);
    return juce::Typeface::createSystemTypefaceFor (chosen);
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
    auto& v = vetting();
    if (v.scan != nullptr && ! v.scanReady)
    {
        v.scanReady = true;
        addUntilReady();
        takeFromScan (SIZE_MAX, juce::Time::getMillisecondCounterHiRes() + readyTakeMs);
        if (v.unsortedFrom >= 0)
            JuceFaceList::addRecords ({});   // sorts in what came before
        settleJuceDefaults();
    }
    ensureVetted();
}

bool JuceFaceList::startScan()
{
    auto& v = vetting();
    if (v.initialised || FTTypefaceList::getInstanceWithoutCreating() != nullptr)
    {
        ensureVetted();
        return false;
    }

    // JUCE's list is made empty: its constructor scans the folders that
    // JUCE_FONT_PATH names, here one that does not exist. The variable is
    // put back at once, so the folders are still found as JUCE finds them.
    const auto folders = fontFolders();
    const auto* previous = std::getenv ("JUCE_FONT_PATH");
    const std::string kept = previous != nullptr ? previous : "";
    setenv ("JUCE_FONT_PATH", "/nonexistent/glyphary-scans-in-background", 1);
    FTTypefaceList::getInstance();
    if (previous != nullptr)
        setenv ("JUCE_FONT_PATH", kept.c_str(), 1);
    else
        unsetenv ("JUCE_FONT_PATH");

    v.initialised = true;
    v.scanReady = false;
    v.listFromScan = true;
    ForgetVettingAtShutdown::current() = new ForgetVettingAtShutdown();
    v.scan = std::make_unique<FaceScan> (folders, FaceCache::file());
    return true;
}

bool JuceFaceList::startRefresh()
{
    auto& v = vetting();
    if (! v.initialised || ! v.listFromScan)
        return false;
    if (v.scan != nullptr)
    {
        // It may have walked the folders already: a refresh follows it.
        v.refreshAfterScan = true;
        return true;
    }

    // The list's files as they were when listed are lent to the scan.
    v.scanReady = true;
    v.checkedFilesLent = true;
    v.scan = std::make_unique<FaceScan> (fontFolders(), FaceCache::file(), std::move (v.checkedFiles));
    v.checkedFiles.clear();
    return true;
}

int JuceFaceList::takeScanned (double addMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + addMs;
    int added = 0;
    while (vetting().scan != nullptr)
    {
        const auto before = vetting().generation;
        added += takeFromScan (filesTakenPerBatch, deadline);
        if (vetting().generation == before || juce::Time::getMillisecondCounterHiRes() >= deadline)
            break;
    }
    return added;
}

double JuceFaceList::msSinceLastTake()
{
    return juce::Time::getMillisecondCounterHiRes() - vetting().lastTake;
}

JuceFaceList::ScanState JuceFaceList::scanState()
{
    auto& v = vetting();
    if (v.scan == nullptr)
        return v.lastScan;

    const auto progress = v.scan->progress();
    return { progress.filesDone, progress.filesTotal, progress.filesRead, true, progress.listed };
}

void JuceFaceList::finishScan()
{
    auto& v = vetting();
    if (v.scan == nullptr)
        return;

    v.scanReady = true;
    // A refresh asked for meanwhile starts as the scan ends, and is waited for too.
    while (v.scan != nullptr)
    {
        v.scan->waitUntilFinished (-1);
        takeFromScan (SIZE_MAX);
    }
}

void JuceFaceList::stopScan()
{
    auto& v = vetting();
    v.refreshAfterScan = false;
    if (v.scan != nullptr && v.checkedFilesLent)
    {
        v.scan->stop();
        if (auto back = v.scan->takeListedBack())
            v.checkedFiles = std::move (*back);
        v.checkedFilesLent = false;
    }
    v.scan.reset();
}

int JuceFaceList::generation()
{
    return vetting().generation;
}

JuceFaceList::ArrivalCursor JuceFaceList::cursorNow()
{
    const auto& v = vetting();
    return { v.epoch, v.arrivals.size() };
}

bool JuceFaceList::typefaceStale (const juce::String& family)
{
    return madeFromAnotherFaceNow (family);
}

void JuceFaceList::clearTypefaces()
{
    auto& v = vetting();
    juce::Typeface::clearTypefaceCache();
    v.typefacesMade.clear();
    v.typefacesStale = v.facesSinceClear = false;
    v.lastTypefaceClear = juce::Time::getMillisecondCounter();
}

bool JuceFaceList::arrivedSince (ArrivalCursor& cursor, std::vector<KnownFace>& result, size_t maxArrivals)
{
    const auto& v = vetting();
    if (! v.initialised || cursor.epoch != v.epoch || cursor.seen > v.arrivals.size())
        return false;

    const auto end = cursor.seen + std::min (maxArrivals, v.arrivals.size() - cursor.seen);
    std::vector<juce::String> families (v.arrivals.begin() + (std::ptrdiff_t) cursor.seen,
                                        v.arrivals.begin() + (std::ptrdiff_t) end);
    cursor.seen = end;
    std::sort (families.begin(), families.end());
    families.erase (std::unique (families.begin(), families.end()), families.end());

    // The list is in JUCE's order, family first: each family's faces are
    // one run, found by halving.
    const auto& faces = knownTypefaces();
    const auto byFamily = [] (const FTTypefaceList::KnownTypeface* face, const juce::String& family) { return face->family < family; };
    const auto* from = faces.begin();
    for (const auto& family : families)
    {
        from = std::lower_bound (from, faces.end(), family, byFamily);
        for (; from != faces.end() && (*from)->family == family; ++from)
            result.push_back ({ (*from)->family, (*from)->style });
    }
    return true;
}

int JuceFaceList::addRecords (const std::vector<FileRecord>& records, double deadline, size_t* used)
{
    auto& v = vetting();
    auto& faces = knownTypefaces();
    const juce::FTLibWrapper::Ptr library (new juce::FTLibWrapper());
    juce::FTFaceWrapper wrapper (library, nullptr, 0, 0);

    // The faces added since `before` are sorted, then merged in: JUCE's
    // order in linear time.
    int added = 0;
    auto before = v.unsortedFrom >= 0 ? v.unsortedFrom : faces.size();
    v.unsortedFrom = -1;
    const auto mergeAdded = [&]
    {
        juce::StringArray madeAndArrived;
        for (int i = before; i < faces.size(); ++i)
        {
            const auto& family = faces.getUnchecked (i)->family;
            if (v.arrivals.empty() || v.arrivals.back() != family)
            {
                v.arrivals.push_back (family);
                if (! v.typefacesStale && v.typefacesMade.count (family) > 0)
                    madeAndArrived.add (family);
            }
        }

        // The scan hands records over in about this order (the face cache
        // keeps it): the new faces mostly come sorted, and after the old.
        auto* first = faces.begin();
        sortByRuns (first + before, faces.end(), inJuceOrder);
        mergeFewIntoMany (first, first + before, faces.end(), inJuceOrder);

        // A Bold that joins a family drawn in its Regular changes nothing drawn.
        for (const auto& family : madeAndArrived)
            v.typefacesStale = v.typefacesStale || madeFromAnotherFaceNow (family);
        added += faces.size() - before;
        before = faces.size();
    };

    makeRoom (v.passed, v.passed.size() + records.size());
    makeRoom (v.checkedFiles, v.checkedFiles.size() + records.size());
    size_t count = 0;
    for (auto record = records.begin(); record != records.end();)
    {
        if (v.checkedFiles.count (record->path) > 0)
        {
            // Files listed already (records the cache handed over, found
            // gone or changed since; they come in a run) leave together,
            // and the list is reshaped.
            mergeAdded();
            std::set<juce::String> leaving;
            for (auto next = record; next != records.end() && v.checkedFiles.count (next->path) > 0; ++next)
                leaving.insert (next->path);
            removeFacesOf (leaving);
            for (const auto& path : leaving)
                v.checkedFiles.erase (path);
            before = faces.size();
            // Typefaces made from those files are made afresh (or not at all).
            JuceFaceList::clearTypefaces();
            ++v.generation;
            v.reshaped();
        }

        if (! record->isGone())
        {
            const juce::File file (record->path);
            v.checkedFiles[record->path] = record->stamp;
            for (const auto& face : record->faces)
                v.passed.insert (faces.add (knownTypefaceOf (file, face, wrapper)));
        }
        ++count;
        ++record;
        if (juce::Time::getMillisecondCounterHiRes() >= deadline)
            break;
    }
    if (used != nullptr)
        *used = count;

    if (v.deferSort)
    {
        v.unsortedFrom = before;
        return added;
    }
    mergeAdded();
    if (added > 0)
    {
        v.facesSinceClear = true;
        ++v.generation;
    }
    clearStaleTypefaces (false);
    return added;
}

int JuceFaceList::rescan()
{
    auto& v = vetting();
    if (! v.initialised)
    {
        ensureVetted();
        return 0;
    }

    finishScan();
    v.refreshAfterScan = false;
    if (removeUnvetted() > 0)
        v.reshaped();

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
        JuceFaceList::clearTypefaces();
        ++v.generation;
        v.reshaped();
    }

    return added;
}
