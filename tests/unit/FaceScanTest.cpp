#include <gtest/gtest.h>

#include "fontlist/facecache.h"
#include "fontlist/facecachereader.h"
#include "fontlist/facescan.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"
#include "support/DamagedFonts.h"
#include "support/FixtureFonts.h"

#include <algorithm>
#include <map>

TEST (ScanProgressText, CountsWithThousandsSeparators)
{
    const struct { int done, total; const char* text; } cases[] = {
        { 4200, 10000, "Scanning fonts\xe2\x80\xa6 4,200 of 10,000" },
        { 0, 0, "Scanning fonts\xe2\x80\xa6 0" },          // the folders are still being walked
        { 999, 1000, "Scanning fonts\xe2\x80\xa6 999 of 1,000" },
        { 100000, 1234567, "Scanning fonts\xe2\x80\xa6 100,000 of 1,234,567" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (FontCatalogue::progressText ({ c.done, c.total, true }), juce::String::fromUTF8 (c.text));
}

#if JUCE_LINUX
namespace
{
// A font folder of copies of fixture fonts, and a cache file of its own.
struct ScanFolder
{
    ScanFolder()
    {
        folder.createDirectory();
        for (auto name : { "Arial-Regular.ttf", "Bar-Bold.ttf", "Bar-Light.ttf", "GaramondArial-Book.ttf", "gamma-Regular.ttf" })
            FixtureFonts::folder().getChildFile (name).copyFileTo (folder.getChildFile (name));
    }
    ~ScanFolder() { root.getFile().deleteRecursively(); }

    std::vector<FileRecord> scan (FaceScan::Progress* progress = nullptr) const
    {
        FaceScan scan ({ folder.getFullPathName() }, cache);
        EXPECT_TRUE (scan.waitUntilFinished (60000));
        if (progress != nullptr)
            *progress = scan.progress();
        return settled (scan.take());
    }

    // The records handed over, applied in their order: a later record for a
    // file replaces the earlier one, a gone one removes it. Sorted by path.
    static std::vector<FileRecord> settled (const std::vector<FileRecord>& stream)
    {
        std::map<juce::String, FileRecord> byPath;
        for (const auto& record : stream)
        {
            if (record.isGone())
                byPath.erase (record.path);
            else
                byPath[record.path] = record;
        }
        std::vector<FileRecord> records;
        for (auto& entry : byPath)
            records.push_back (entry.second);
        return records;
    }

    juce::TemporaryFile root;
    juce::File folder = root.getFile().getChildFile ("fonts");
    juce::File cache = root.getFile().getChildFile ("Glyphary").getChildFile ("facecache.bin");
};

const FileRecord* recordOf (const std::vector<FileRecord>& records, const juce::File& file)
{
    for (auto& r : records)
        if (r.path == file.getFullPathName())
            return &r;
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> namesOf (const std::vector<FileRecord>& records)
{
    std::vector<std::pair<std::string, std::string>> names;
    for (auto& r : records)
        for (auto& f : r.faces)
            names.emplace_back (f.family, f.style);
    std::sort (names.begin(), names.end());
    return names;
}
}

// The scan lists what the vetted JUCE scan lists for the same folder.
TEST (FaceScan, ListsTheFacesJucesVettedScanLists)
{
    FixtureFonts::ensureInstalled();
    ScanFolder fixtures;
    FaceScan scan ({ FixtureFonts::folder().getFullPathName() }, fixtures.cache);
    ASSERT_TRUE (scan.waitUntilFinished (60000));
    const auto records = scan.take();

    std::vector<std::pair<std::string, std::string>> listed;
    const auto files = JuceFaceList::scannedFiles();
    for (auto& face : JuceFaceList::faces())
        listed.emplace_back (face.family.toStdString(), face.style.toStdString());

    auto scanned = namesOf (records);
    for (auto& f : files)
        EXPECT_TRUE (f.startsWith (FixtureFonts::folder().getFullPathName()) || ! juce::File (f).existsAsFile()) << f;
    std::sort (listed.begin(), listed.end());
    EXPECT_EQ (scanned, listed);
    EXPECT_TRUE (scan.progress().finished);
    EXPECT_EQ (scan.progress().filesDone, scan.progress().filesTotal);
}

TEST (FaceScan, LeavesOutEveryDamagedFace)
{
    const auto& damaged = DamagedFonts::corpus();
    ASSERT_TRUE (damaged.error.isEmpty()) << damaged.error;
    ScanFolder scratch;
    FaceScan scan ({ damaged.folder.getFullPathName() }, scratch.cache);
    ASSERT_TRUE (scan.waitUntilFinished (120000));

    const auto records = scan.take();
    int files = 0;
    for (auto& record : records)
    {
        const auto name = juce::File (record.path).getFileName();
        const auto kind = damaged.kindOf.find (name);
        if (kind == damaged.kindOf.end())
            continue;
        ++files;
        if (kind->second == "intact" || kind->second == "symbolcmap")
            EXPECT_EQ (record.faces.size(), 1u) << name;
        if (kind->second == "nocmap" || kind->second == "nofont")
            EXPECT_TRUE (record.faces.empty()) << name;
    }
    EXPECT_GT (files, 200);

    // The collection: its good face only.
    const auto* collection = recordOf (records, damaged.folder.getChildFile ("Dmg-collection.ttc"));
    ASSERT_NE (collection, nullptr);
    ASSERT_EQ (collection->faces.size(), 1u);
    EXPECT_EQ (collection->faces[0].family, "Dmg ttc good");
    EXPECT_EQ (collection->faces[0].index, 0);
}

// A start with an unchanged library reads no font file; changed and added
// files are read, removed ones forgotten, a forged record is not believed.
TEST (FaceScan, WarmStartReadsOnlyWhatChanged)
{
    ScanFolder fonts;
    FaceScan::Progress progress;
    const auto cold = fonts.scan (&progress);
    EXPECT_EQ (progress.filesRead, 5);
    EXPECT_TRUE (progress.cacheWritten);
    ASSERT_EQ (FaceCache::read (fonts.cache).size(), 5u);

    const auto warm = fonts.scan (&progress);
    EXPECT_EQ (progress.filesRead, 0);
    EXPECT_FALSE (progress.cacheWritten);
    EXPECT_TRUE (warm == cold);

    // Changed (replaced by another font), added, removed.
    const auto changed = fonts.folder.getChildFile ("Arial-Regular.ttf");
    ASSERT_TRUE (FixtureFonts::folder().getChildFile ("Quill-Medium.ttf").copyFileTo (changed));
    ASSERT_TRUE (FixtureFonts::lateArrival().copyFileTo (fonts.folder.getChildFile ("Late.ttf")));
    ASSERT_TRUE (fonts.folder.getChildFile ("gamma-Regular.ttf").deleteFile());

    const auto after = fonts.scan (&progress);
    EXPECT_EQ (progress.filesRead, 2);
    EXPECT_EQ (after.size(), 5u);
    ASSERT_NE (recordOf (after, changed), nullptr);
    EXPECT_EQ (recordOf (after, changed)->faces.at (0).family, "Quill");
    EXPECT_EQ (recordOf (after, fonts.folder.getChildFile ("Late.ttf"))->faces.at (0).family, "Late Arrival");
    EXPECT_EQ (recordOf (after, fonts.folder.getChildFile ("gamma-Regular.ttf")), nullptr);
    EXPECT_TRUE (FaceCache::read (fonts.cache) == after || FaceCache::read (fonts.cache).size() == after.size());

    // A record naming the file right but stamped otherwise is read again.
    auto forged = FaceCache::read (fonts.cache);
    for (auto& record : forged)
    {
        record.stamp.nanoseconds = (record.stamp.nanoseconds + 1) % 1000000000;
        for (auto& face : record.faces)
            face.family = "Forged";
    }
    ASSERT_TRUE (FaceCache::write (fonts.cache, forged));
    const auto reread = fonts.scan (&progress);
    EXPECT_EQ (progress.filesRead, 5);
    EXPECT_TRUE (reread == after);
}

// The cache lists its records about as JUCE's list orders the faces, so a
// warm start hands them over nearly sorted; a cache in another order is
// written again in it, once, without reading a font.
TEST (FaceScan, TheCacheKeepsTheListsOrder)
{
    ScanFolder fonts;
    const auto familiesInOrder = [&]
    {
        const auto records = FaceCache::read (fonts.cache);
        std::vector<std::string> families;
        for (auto& record : records)
            if (! record.faces.empty())
                families.push_back (record.faces.front().family);
        return families.size() == 5 && std::is_sorted (families.begin(), families.end());
    };

    FaceScan::Progress progress;
    const auto cold = fonts.scan (&progress);
    EXPECT_TRUE (familiesInOrder());

    auto reversed = FaceCache::read (fonts.cache);
    std::reverse (reversed.begin(), reversed.end());
    ASSERT_TRUE (FaceCache::write (fonts.cache, reversed));
    EXPECT_FALSE (familiesInOrder());
    EXPECT_TRUE (fonts.scan (&progress) == cold);
    EXPECT_EQ (progress.filesRead, 0);
    EXPECT_TRUE (progress.cacheWritten);
    EXPECT_TRUE (familiesInOrder());

    fonts.scan (&progress);
    EXPECT_FALSE (progress.cacheWritten);
}

// A warm start hands over the files named like JUCE's defaults first, then
// the others in the list's order, so that its first rows come first.
TEST (FaceScan, AWarmStartHandsOverDefaultsThenTheListInOrder)
{
    ScanFolder fonts;
    ASSERT_TRUE (fonts.folder.getChildFile ("gamma-Regular.ttf").copyFileTo (fonts.folder.getChildFile ("zz-DejaVu-gamma.ttf")));
    fonts.scan();

    FaceScan warm ({ fonts.folder.getFullPathName() }, fonts.cache);
    ASSERT_TRUE (warm.waitUntilFinished (60000));
    EXPECT_EQ (warm.progress().filesRead, 0);
    EXPECT_EQ (warm.progress().filesCached, 6);
    const auto stream = warm.take();
    ASSERT_EQ (stream.size(), 6u);
    EXPECT_TRUE (stream[0].path.endsWith ("zz-DejaVu-gamma.ttf")) << stream[0].path;

    std::vector<std::pair<std::string, std::string>> rest;
    for (size_t i = 1; i < stream.size(); ++i)
        rest.emplace_back (stream[i].faces.at (0).family, stream[i].faces.at (0).style);
    EXPECT_TRUE (std::is_sorted (rest.begin(), rest.end(), [] (const auto& a, const auto& b) { return a.first < b.first; }));
    EXPECT_EQ (rest.front().first, "Arial");
    // Within a family, regular styles first, Bold before other styles.
    const auto bold = std::find (rest.begin(), rest.end(), std::make_pair (std::string ("Bar"), std::string ("Bold")));
    ASSERT_NE (bold, rest.end());
    EXPECT_EQ ((bold + 1)->first, "Bar");
}

// A cache of the earlier version (the same layout, the files named like
// defaults not first) is still used, handed over defaults first, and then
// written again in this version's order.
TEST (FaceScan, AnEarlierVersionsCacheIsUsedThenWrittenAgain)
{
    ScanFolder fonts;
    ASSERT_TRUE (fonts.folder.getChildFile ("gamma-Regular.ttf").copyFileTo (fonts.folder.getChildFile ("zz-DejaVu-gamma.ttf")));
    const auto cold = fonts.scan();

    auto records = FaceCache::read (fonts.cache);
    std::stable_sort (records.begin(), records.end(), [] (const FileRecord& a, const FileRecord& b)
                      { return a.faces.at (0).family < b.faces.at (0).family; });
    ASSERT_FALSE (records.front().path.endsWith ("zz-DejaVu-gamma.ttf"));
    auto bytes = FaceCache::serialise (records);
    bytes[8] = 1;
    ASSERT_TRUE (fonts.cache.replaceWithData (bytes.getData(), bytes.getSize()));

    FaceScan warm ({ fonts.folder.getFullPathName() }, fonts.cache);
    ASSERT_TRUE (warm.waitUntilFinished (60000));
    const auto stream = warm.take();
    EXPECT_EQ (warm.progress().filesRead, 0);
    EXPECT_TRUE (warm.progress().cacheWritten);
    ASSERT_EQ (stream.size(), 6u);
    EXPECT_TRUE (stream[0].path.endsWith ("zz-DejaVu-gamma.ttf")) << stream[0].path;
    EXPECT_TRUE (ScanFolder::settled (stream) == cold);

    const auto rewritten = FaceCache::load (fonts.cache);
    FaceCacheReader reader (rewritten.getData(), rewritten.getSize());
    FileRecord first;
    EXPECT_TRUE (reader.listsDefaultsFirst());
    ASSERT_TRUE (reader.next (first));
    EXPECT_TRUE (first.path.endsWith ("zz-DejaVu-gamma.ttf")) << first.path;
}

// A cache is handed over as it is read; a fault found at its end (the hash)
// withdraws every record it gave, and the library comes out as a cold scan
// finds it: a record of a file outside the font folders does not stay.
TEST (FaceScan, AFaultAtTheCachesEndWithdrawsWhatItGave)
{
    ScanFolder fonts;
    const auto cold = fonts.scan();

    const auto outside = fonts.root.getFile().getChildFile ("Outside.ttf");
    ASSERT_TRUE (FixtureFonts::lateArrival().copyFileTo (outside));
    auto records = FaceCache::read (fonts.cache);
    records.push_back ({ outside.getFullPathName(), FileStamp::of (outside), { { "Outside", "Regular", 0, false } } });
    auto bytes = FaceCache::serialise (records);
    bytes[bytes.getSize() - 2] ^= 1;   // in the last style name: well formed, but not what was hashed
    ASSERT_TRUE (fonts.cache.replaceWithData (bytes.getData(), bytes.getSize()));

    FaceScan scan ({ fonts.folder.getFullPathName() }, fonts.cache);
    ASSERT_TRUE (scan.waitUntilFinished (60000));
    const auto stream = scan.take();
    EXPECT_NE (recordOf (stream, outside), nullptr);
    EXPECT_TRUE (ScanFolder::settled (stream) == cold);
    EXPECT_EQ (scan.progress().filesRead, 5);
    EXPECT_TRUE (scan.progress().cacheWritten);
}

// "Refresh fonts" for a list the scan made: only what differs from the list
// is handed over (a changed file's record after a gone one, an added file's,
// a removed file's gone record), at once ready; applied to the list it gives
// what a cold scan gives, and the cache is kept. A listed file the cache
// does not hold as it is now is read again, its record replacing the listed one.
TEST (FaceScan, ARefreshHandsOverOnlyWhatDiffersFromTheList)
{
    ScanFolder fonts;
    const auto before = fonts.scan();
    StampsByPath listed;
    for (auto& record : before)
        listed.emplace (record.path, record.stamp);

    const auto changed = fonts.folder.getChildFile ("Arial-Regular.ttf");
    const auto added = fonts.folder.getChildFile ("Late.ttf");
    const auto removed = fonts.folder.getChildFile ("gamma-Regular.ttf");
    ASSERT_TRUE (FixtureFonts::folder().getChildFile ("Quill-Medium.ttf").copyFileTo (changed));
    ASSERT_TRUE (FixtureFonts::lateArrival().copyFileTo (added));
    ASSERT_TRUE (removed.deleteFile());

    FaceScan refresh ({ fonts.folder.getFullPathName() }, fonts.cache, StampsByPath (listed));
    ASSERT_TRUE (refresh.waitUntilFinished (60000));
    // The list's files come back as lent, once.
    const auto lent = refresh.takeListedBack();
    ASSERT_TRUE (lent.has_value());
    EXPECT_TRUE (*lent == listed);
    EXPECT_FALSE (refresh.takeListedBack().has_value());
    const auto stream = refresh.take();
    EXPECT_EQ (refresh.progress().filesRead, 2);
    EXPECT_TRUE (refresh.progress().cacheWritten);

    std::vector<std::pair<juce::String, bool>> handed;   // path, gone
    for (auto& record : stream)
        handed.emplace_back (record.path, record.isGone());
    const auto at = [&] (const juce::File& file, bool gone)
    {
        return std::find (handed.begin(), handed.end(), std::make_pair (file.getFullPathName(), gone)) - handed.begin();
    };
    EXPECT_EQ (stream.size(), 4u);
    EXPECT_LT (at (changed, true), at (changed, false));
    EXPECT_LT (at (changed, false), (std::ptrdiff_t) handed.size());
    EXPECT_LT (at (added, false), (std::ptrdiff_t) handed.size());
    EXPECT_LT (at (removed, true), (std::ptrdiff_t) handed.size());

    auto applied = before;
    applied.insert (applied.end(), stream.begin(), stream.end());
    const auto cold = ScanFolder::settled (applied);
    EXPECT_TRUE (cold == fonts.scan());
    EXPECT_TRUE (FaceCache::read (fonts.cache).size() == cold.size());

    // Nothing changed, but the cache is gone: every listed file is read
    // again and replaces itself; nothing leaves.
    ASSERT_TRUE (fonts.cache.deleteFile());
    listed.clear();
    for (auto& record : cold)
        listed.emplace (record.path, record.stamp);
    FaceScan again ({ fonts.folder.getFullPathName() }, fonts.cache, StampsByPath (listed));
    ASSERT_TRUE (again.waitUntilFinished (60000));
    const auto reread = again.take();
    EXPECT_EQ (reread.size(), cold.size());
    EXPECT_TRUE (std::none_of (reread.begin(), reread.end(), [] (const FileRecord& r) { return r.isGone(); }));
    EXPECT_TRUE (ScanFolder::settled (reread) == cold);
    EXPECT_TRUE (FaceCache::read (fonts.cache).size() == cold.size());

    // Stopped at once, a refresh still gives the list's files back unchanged.
    for (int i = 0; i < 5; ++i)
    {
        FaceScan stopped ({ fonts.folder.getFullPathName() }, fonts.cache, StampsByPath (listed));
        stopped.stop();
        const auto back = stopped.takeListedBack();
        ASSERT_TRUE (back.has_value());
        EXPECT_TRUE (*back == listed);
    }
}

// Records taken and given back are taken again first, in their order, also
// once everything had been taken.
TEST (FaceScan, RecordsGivenBackComeFirst)
{
    ScanFolder fonts;
    const auto paths = [] (const std::vector<FileRecord>& records)
    {
        juce::StringArray result;
        for (auto& r : records)
            result.add (r.path);
        return result;
    };
    fonts.scan();
    FaceScan reference ({ fonts.folder.getFullPathName() }, fonts.cache);
    ASSERT_TRUE (reference.waitUntilFinished (60000));
    const auto all = paths (reference.take());
    ASSERT_EQ (all.size(), 5);

    FaceScan scan ({ fonts.folder.getFullPathName() }, fonts.cache);
    ASSERT_TRUE (scan.waitUntilFinished (60000));
    auto first = scan.take (3);
    ASSERT_EQ (first.size(), 3u);
    scan.giveBack ({ first.begin() + 1, first.end() });
    auto rest = scan.take();
    EXPECT_TRUE (scan.drained());
    juce::StringArray taken { first[0].path };
    taken.addArray (paths (rest));
    EXPECT_EQ (taken, all);

    scan.giveBack (std::move (rest));
    EXPECT_FALSE (scan.drained());
    EXPECT_EQ (paths (scan.take()), juce::StringArray (all.begin() + 1, all.size() - 1));
}

TEST (FaceScan, ADamagedCacheIsIgnoredAndRebuilt)
{
    ScanFolder fonts;
    const auto cold = fonts.scan();

    // Read as it is handed over (this version) or whole first (the earlier one).
    for (const char version : { 2, 1 })
    {
        auto bytes = FaceCache::serialise (cold);
        bytes[8] = version;
        bytes[bytes.getSize() / 2] ^= 0x40;
        ASSERT_TRUE (fonts.cache.replaceWithData (bytes.getData(), bytes.getSize()));

        FaceScan::Progress progress;
        EXPECT_TRUE (fonts.scan (&progress) == cold) << (int) version;
        EXPECT_EQ (progress.filesRead, 5) << (int) version;
        EXPECT_TRUE (progress.cacheWritten) << (int) version;
        EXPECT_TRUE (FaceCache::read (fonts.cache).size() == cold.size()) << (int) version;
    }
}

TEST (FaceScan, StopsAndJoinsMidScan)
{
    const auto& damaged = DamagedFonts::corpus();
    ScanFolder scratch;
    for (int i = 0; i < 20; ++i)
    {
        FaceScan scan ({ damaged.folder.getFullPathName(), FixtureFonts::folder().getFullPathName() }, scratch.cache);
        if (i % 2 == 1)
            scan.waitUntilReady (50);
    }
    EXPECT_FALSE (scratch.cache.exists() && FaceCache::read (scratch.cache).empty());
}

// Links back up the tree (a loop of two links per level doubles a naive
// walk at each of its levels) end: every file is listed once.
TEST (FaceScan, FolderLinksThatLoopEnd)
{
    ScanFolder fonts;
    for (auto name : { "up", "again" })
        ASSERT_TRUE (fonts.folder.getChildFile ("inner").getChildFile (name).getParentDirectory().createDirectory()
                     && fonts.folder.createSymbolicLink (fonts.folder.getChildFile ("inner").getChildFile (name), true));

    FaceScan::Progress progress;
    const auto records = fonts.scan (&progress);
    EXPECT_TRUE (progress.finished);
    EXPECT_EQ (records.size(), 5u);
    EXPECT_EQ (progress.filesTotal, 5);
}

// Faces put into JUCE's list from records sit where JUCE's own sort puts
// them, and draw exactly as the same file scanned by JUCE.
TEST (FaceScan, RecordsJoinJucesListInItsOrderAndDrawAsScanned)
{
    FixtureFonts::ensureInstalled();
    ScanFolder fonts;
    ASSERT_TRUE (FixtureFonts::lateArrival().copyFileTo (fonts.folder.getChildFile ("LateArrival.ttf")));
    const auto records = fonts.scan();

    const auto generation = JuceFaceList::generation();
    EXPECT_GT (JuceFaceList::addRecords (records), 5);
    juce::Typeface::clearTypefaceCache();
    EXPECT_NE (JuceFaceList::generation(), generation);

    const auto facesAdded = JuceFaceList::faces();
    const auto filesAdded = JuceFaceList::scannedFiles();
    juce::Array<juce::Font> literal;
    juce::Font::findFonts (literal);
    EXPECT_TRUE (FontCatalogue::installedFamilies() == literal);

    juce::MemoryBlock data;
    ASSERT_TRUE (FixtureFonts::lateArrival().loadFileAsData (data));
    auto fromFile = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    auto fromList = juce::Font ("Late Arrival", 20.0f, juce::Font::plain).getTypefacePtr();
    ASSERT_NE (fromList, nullptr);
    EXPECT_EQ (fromList->getName(), "Late Arrival");
    for (auto text : { "Ag", "Late 0" })
    {
        juce::GlyphArrangement a, b;
        a.addLineOfText (juce::Font (fromList).withHeight (20.0f), text, 0, 0);
        b.addLineOfText (juce::Font (fromFile).withHeight (20.0f), text, 0, 0);
        juce::Path pa, pb;
        a.createPath (pa);
        b.createPath (pb);
        EXPECT_FALSE (pa.isEmpty());
        EXPECT_EQ (pa.toString(), pb.toString()) << text;
    }

    // JUCE's own sort (a scan of an empty folder re-sorts the list) changes nothing.
    juce::TemporaryFile empty;
    empty.getFile().createDirectory();
    juce::Typeface::scanFolderForFonts (empty.getFile());
    EXPECT_EQ (JuceFaceList::scannedFiles(), filesAdded);
    const auto resorted = JuceFaceList::faces();
    ASSERT_EQ (resorted.size(), facesAdded.size());
    for (size_t i = 0; i < resorted.size(); ++i)
        EXPECT_TRUE (resorted[i].family == facesAdded[i].family && resorted[i].style == facesAdded[i].style) << i;

    // Their files gone, a refresh forgets them.
    fonts.folder.deleteRecursively();
    empty.getFile().deleteRecursively();
    FontCatalogue::findNewFonts();
    EXPECT_FALSE (JuceFaceList::faces().size() == facesAdded.size());
    EXPECT_FALSE (FontCatalogue::isInstalled ("Late Arrival"));
    literal.clear();
    juce::Font::findFonts (literal);
    EXPECT_TRUE (FontCatalogue::installedFamilies() == literal);
}

// Records apply in their order within one take too: a file's record then its
// withdrawal leaves nothing; a withdrawal then a new record leaves the new
// faces; a record for a listed file replaces its faces.
TEST (FaceScan, RecordsOfOneFileApplyInTheirOrderWithinATake)
{
    ScanFolder fonts;
    const auto file = fonts.folder.getChildFile ("Arial-Regular.ttf");
    const auto recordNamed = [&] (const char* family)
    {
        FileRecord record { file.getFullPathName(), FileStamp::of (file), { { family, "Regular", 0, false } } };
        return record;
    };
    const auto installed = [] (const char* family) { return FontCatalogue::isInstalled (family); };

    JuceFaceList::addRecords ({ recordNamed ("Take One"), FileRecord::goneAt (file.getFullPathName()) });
    EXPECT_FALSE (installed ("Take One"));

    JuceFaceList::addRecords ({ recordNamed ("Take Two"), FileRecord::goneAt (file.getFullPathName()), recordNamed ("Take Three") });
    EXPECT_FALSE (installed ("Take Two"));
    EXPECT_TRUE (installed ("Take Three"));

    const auto generation = JuceFaceList::generation();
    JuceFaceList::addRecords ({ recordNamed ("Take Four") });
    EXPECT_NE (JuceFaceList::generation(), generation);
    EXPECT_FALSE (installed ("Take Three"));
    EXPECT_TRUE (installed ("Take Four"));

    JuceFaceList::addRecords ({ FileRecord::goneAt (file.getFullPathName()) });
    EXPECT_FALSE (installed ("Take Four"));
    juce::Array<juce::Font> literal;
    juce::Font::findFonts (literal);
    EXPECT_TRUE (FontCatalogue::installedFamilies() == literal);
}
#endif
