#include "fontlist/facescan.h"

#include "fontlist/facecache.h"
#include "fontlist/facecachereader.h"
#include "fontlist/facecheck.h"
#include "fontlist/stylenormalcy.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace
{
// JUCE's extensions, and collections, which JUCE's own scan skips; in any case.
bool isScannedKind (const char* name)
{
    const auto* dot = std::strrchr (name, '.');
    if (dot == nullptr)
        return false;
    for (auto* kind : { ".ttf", ".pfb", ".pcf", ".otf", ".ttc", ".otc" })
        if (strcasecmp (dot, kind) == 0)
            return true;
    return false;
}

// About the order of JUCE's face list (the list itself sorts exactly):
// records by their first face's family, then style (regular styles first),
// face index and path; records without a face last. The cache is written in
// it, so that a warm start hands records over nearly in the list's order.
bool inListOrder (const FileRecord& a, const FileRecord& b)
{
    if (a.faces.empty() || b.faces.empty())
        return a.faces.empty() != b.faces.empty() ? b.faces.empty() : a.path < b.path;
    const auto& fa = a.faces.front();
    const auto& fb = b.faces.front();
    if (fa.family != fb.family)
        return fa.family < fb.family;
    if (fa.style != fb.style)
    {
        const auto na = styleNormalcy (juce::String::fromUTF8 (fa.style.data(), (int) fa.style.size()));
        const auto nb = styleNormalcy (juce::String::fromUTF8 (fb.style.data(), (int) fb.style.size()));
        return na != nb ? na < nb : fa.style < fb.style;
    }
    if (fa.index != fb.index)
        return fa.index < fb.index;
    return a.path < b.path;
}

struct Found
{
    std::string path;
    FileStamp stamp;
};

// Deeper than any font folder: a symbolic link that loops ends here.
constexpr int maxFolderDepth = 32;

// The font files under a folder with their stamps, as JUCE's recursive
// iterator finds them (hidden entries too, symbolic links followed), each
// path once. One stat per entry, which is all a warm start costs a file.
// Each folder is walked once however many links lead to it: two links back
// to a parent would otherwise double the walk at every level.
struct FolderId
{
    dev_t device;
    ino_t inode;
    bool operator== (const FolderId& other) const { return device == other.device && inode == other.inode; }
};

struct FolderIdHash
{
    size_t operator() (const FolderId& id) const { return std::hash<unsigned long long>() ((unsigned long long) id.inode * 31u + (unsigned long long) id.device); }
};

using FoldersWalked = std::unordered_set<FolderId, FolderIdHash>;

void walk (const std::string& folder, int depth, std::vector<Found>& found, std::unordered_set<std::string>& seen,
           FoldersWalked& walked, const std::atomic<bool>& stopping)
{
    if (depth > maxFolderDepth || stopping)
        return;
    struct stat self {};
    if (::stat (folder.c_str(), &self) != 0 || ! walked.insert ({ self.st_dev, self.st_ino }).second)
        return;
    auto* dir = ::opendir (folder.c_str());
    if (dir == nullptr)
        return;

    while (const auto* entry = ::readdir (dir))
    {
        if (stopping)
            break;
        if (std::strcmp (entry->d_name, ".") == 0 || std::strcmp (entry->d_name, "..") == 0)
            continue;
        auto path = folder + (folder.back() == '/' ? "" : "/") + entry->d_name;
        struct stat info {};
        if (::stat (path.c_str(), &info) != 0)
            continue;
        if (S_ISDIR (info.st_mode))
            walk (path, depth + 1, found, seen, walked, stopping);
        else if (isScannedKind (entry->d_name) && seen.insert (path).second)
            found.push_back ({ std::move (path), { (juce::int64) info.st_size, (juce::int64) info.st_ino,
                                                   (juce::int64) info.st_mtim.tv_sec, (juce::int64) info.st_mtim.tv_nsec } });
    }
    ::closedir (dir);
}

// Files that likely hold a face JUCE picks as its default sans, serif or
// monospaced family: handed over first, so that JUCE's defaults, settled
// once per process at the first text drawn, are the ones the whole library
// gives.
bool namedLikeADefault (const char* path)
{
    static const char* const names[] = { "verdana", "vera", "luxi", "liberation", "dejavu",
                                         "times", "nimbus", "courier" };
    const auto* slash = std::strrchr (path, '/');
    const auto* name = slash != nullptr ? slash + 1 : path;
    for (auto* n : names)
        if (strcasestr (name, n) != nullptr)
            return true;
    return false;
}

bool namedLikeADefault (const FileRecord& record)
{
    return namedLikeADefault (record.path.toRawUTF8());
}

// The cache's order: the files named like defaults, then the others, each
// part in the list's order.
void putInCacheOrder (std::vector<FileRecord>& records)
{
    std::sort (records.begin(), records.end(), inListOrder);
    std::stable_partition (records.begin(), records.end(), [] (const FileRecord& r) { return namedLikeADefault (r); });
}

bool inCacheOrder (const std::vector<FileRecord>& records)
{
    const auto others = std::find_if_not (records.begin(), records.end(), [] (const FileRecord& r) { return namedLikeADefault (r); });
    return std::none_of (others, records.end(), [] (const FileRecord& r) { return namedLikeADefault (r); })
           && std::is_sorted (records.begin(), others, inListOrder) && std::is_sorted (others, records.end(), inListOrder);
}

struct Library
{
    Library()  { if (FT_Init_FreeType (&library) != 0) library = nullptr; }
    ~Library() { if (library != nullptr) FT_Done_FreeType (library); }
    FT_Library library = nullptr;
};

// The faces JUCE would list of a file (scalable ones) that pass the check.
FileRecord readFile (const juce::File& file, const FileStamp& stamp, const FaceCheck& check, FT_Library library)
{
    FileRecord record { file.getFullPathName(), stamp, {} };
    if (library == nullptr)
        return record;

    const auto count = juce::jmin (check.faceCount (file), (int) FaceCache::maxFacesPerFile);
    for (int index = 0; index < count; ++index)
    {
        if (check.check (file, index) != FaceCheck::Verdict::usable)
            continue;

        FT_Face face = nullptr;
        if (FT_New_Face (library, file.getFullPathName().toRawUTF8(), index, &face) != 0)
            continue;

        if ((face->face_flags & FT_FACE_FLAG_SCALABLE) != 0 && face->family_name != nullptr)
            record.faces.push_back ({ face->family_name, face->style_name != nullptr ? face->style_name : "",
                                      index, (face->face_flags & FT_FACE_FLAG_FIXED_WIDTH) != 0 });
        FT_Done_Face (face);
    }
    return record;
}
}

FaceScan::FaceScan (const juce::StringArray& foldersToScan, const juce::File& cache)
    : folders (foldersToScan), cacheFile (cache)
{
    thread = std::thread ([this] { run(); });
}

FaceScan::FaceScan (const juce::StringArray& foldersToScan, const juce::File& cache, StampsByPath&& lent)
    : folders (foldersToScan), cacheFile (cache), refreshing (true), listed (std::move (lent))
{
    thread = std::thread ([this] { run(); });
}

std::optional<StampsByPath> FaceScan::takeListedBack()
{
    const std::lock_guard<std::mutex> guard (lock);
    if (! listedReturned || std::exchange (listedTaken, true))
        return std::nullopt;
    return std::move (listed);
}

FaceScan::~FaceScan()
{
    stop();
}

void FaceScan::stop()
{
    stopping = true;
    if (thread.joinable())
        thread.join();
}

std::vector<FileRecord> FaceScan::take (size_t maxFiles)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto count = std::min (maxFiles, pending.size() - pendingFrom);
    const auto from = pending.begin() + (std::ptrdiff_t) pendingFrom;
    std::vector<FileRecord> batch (std::make_move_iterator (from), std::make_move_iterator (from + (std::ptrdiff_t) count));
    // What was taken stays behind, moved from, until all is taken: then the
    // list is emptied with nothing to free.
    pendingFrom += count;
    if (pendingFrom == pending.size())
    {
        pending.clear();
        pendingFrom = 0;
    }
    return batch;
}

FaceScan::Progress FaceScan::progress() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return state;
}

bool FaceScan::drained() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return state.finished && pendingFrom == pending.size();
}

template <typename Predicate>
bool FaceScan::waitFor (int milliseconds, Predicate done)
{
    std::unique_lock<std::mutex> guard (lock);
    if (milliseconds < 0)
    {
        changed.wait (guard, [&] { return done (state); });
        return true;
    }
    return changed.wait_for (guard, std::chrono::milliseconds (milliseconds), [&] { return done (state); });
}

bool FaceScan::waitUntilReady (int milliseconds)
{
    return waitFor (milliseconds, [] (const Progress& p) { return p.ready || p.finished; });
}

bool FaceScan::waitForRecordsOrReady (int milliseconds)
{
    std::unique_lock<std::mutex> guard (lock);
    const auto isReady = [this] { return state.ready || state.finished; };
    changed.wait_for (guard, std::chrono::milliseconds (juce::jmax (0, milliseconds)),
                      [&] { return isReady() || pendingFrom < pending.size(); });
    return isReady();
}

bool FaceScan::waitUntilFinished (int milliseconds)
{
    return waitFor (milliseconds, [] (const Progress& p) { return p.finished; });
}

void FaceScan::publish (std::vector<FileRecord>& batch, int filesReadNow)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        for (auto& record : batch)
        {
            state.filesDone += record.isGone() ? 0 : 1;
            pending.push_back (std::move (record));
        }
        state.filesRead += filesReadNow;
    }
    batch.clear();
    changed.notify_all();
}

void FaceScan::giveBack (std::vector<FileRecord>&& records)
{
    const std::lock_guard<std::mutex> guard (lock);
    if (records.size() <= pendingFrom)
    {
        pendingFrom -= records.size();
        std::move (records.begin(), records.end(), pending.begin() + (std::ptrdiff_t) pendingFrom);
    }
    else
    {
        pending.insert (pending.begin() + (std::ptrdiff_t) pendingFrom,
                        std::make_move_iterator (records.begin()), std::make_move_iterator (records.end()));
    }
}

void FaceScan::markReady()
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        state.ready = true;
    }
    changed.notify_all();
}

void FaceScan::run()
{
    // However the scan ends, stopped or done, whoever waits is released.
    struct Finish
    {
        ~Finish()
        {
            {
                const std::lock_guard<std::mutex> guard (scan.lock);
                // Stopped before they were given back: the list's files go back unchanged.
                scan.listedReturned = scan.refreshing;
                scan.state.ready = true;
                scan.state.finished = true;
                scan.state.cacheWritten = written;
            }
            scan.changed.notify_all();
        }
        FaceScan& scan;
        bool written = false;
    } finish { *this };

    // A cached record is handed over once its file is stat'ed and found as
    // recorded, before the walk, so that a warm start lists every family
    // early. Never before: JUCE may open a listed face as soon as a row draws
    // it, and a file replaced since the cache was written has not been checked.
    // The files named like defaults go first, then the others in the cache's
    // order, the list's: the scan is ready (the panel draws its first rows)
    // once those and the first rows' files are in, and the rest follows.
    // A cache that is written so is handed over as it is read, while the rest
    // is still being read; a fault found later withdraws every record it
    // gave. An older cache is read whole first, then handed over in that order.
    const auto bytes = FaceCache::load (cacheFile);
    FaceCacheReader reader (bytes.getData(), bytes.getSize());
    {
        const std::lock_guard<std::mutex> guard (lock);
        state.filesCached = (int) reader.fileCount();
    }
    std::vector<FileRecord> cached;
    std::vector<bool> handedOver;
    cached.reserve (reader.fileCount());
    handedOver.reserve (reader.fileCount());
    bool anyFace = false, ready = false;
    std::vector<FileRecord> batch;

    const auto handOver = [&] (size_t i)
    {
        const auto& record = cached[i];
        const auto now = FileStamp::at (record.path.toRawUTF8());
        if (now.known() && now == record.stamp)
        {
            handedOver[i] = true;
            anyFace = anyFace || ! record.faces.empty();
            batch.push_back (record);
        }
    };
    // After the n-th record handed over: a batch goes when full or at a
    // boundary, and the scan is ready once the first rows are in.
    const auto handedOverUpTo = [&] (size_t n, size_t defaults)
    {
        const auto readyAfter = defaults == SIZE_MAX ? SIZE_MAX : defaults + firstRowsFiles;
        if (batch.size() >= cachedBatchFiles || n == defaults || n == readyAfter)
            publish (batch, 0);
        if (! ready && anyFace && n >= readyAfter)
        {
            publish (batch, 0);
            ready = true;
            markReady();
        }
    };

    // A refresh hands nothing over from the cache: the list holds the
    // library as it was, and the walk below finds what differs from it.
    const bool streamed = reader.listsDefaultsFirst() && ! refreshing;
    if (refreshing)
    {
        ready = true;
        markReady();
    }
    if (streamed)
    {
        size_t defaults = SIZE_MAX;   // known at the first record not named like one
        for (FileRecord record; reader.next (record);)
        {
            if (stopping)
                return;
            if (defaults == SIZE_MAX && ! namedLikeADefault (record))
                defaults = cached.size();
            cached.push_back (std::move (record));
            handedOver.push_back (false);
            handOver (cached.size() - 1);
            handedOverUpTo (cached.size(), defaults);
        }
    }
    else
    {
        for (FileRecord record; reader.next (record);)
        {
            if (stopping)
                return;
            cached.push_back (std::move (record));
        }
    }

    if (! reader.complete())
    {
        // Only a streamed read has handed records over (handedOver is theirs).
        for (size_t i = 0; i < handedOver.size(); ++i)
            if (handedOver[i])
                batch.push_back (FileRecord::goneAt (cached[i].path));
        cached.clear();
        handedOver.clear();
        anyFace = false;
    }
    if (! streamed)
        handedOver.assign (cached.size(), false);
    if (! streamed && ! refreshing)
    {
        std::vector<size_t> order (cached.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const auto defaults = (size_t) (std::stable_partition (order.begin(), order.end(), [&] (size_t i)
                                                               { return namedLikeADefault (cached[i]); })
                                        - order.begin());
        for (size_t n = 0; n < order.size(); ++n)
        {
            if (stopping)
                return;
            handOver (order[n]);
            handedOverUpTo (n + 1, defaults);
        }
    }
    publish (batch, 0);
    if (! ready && anyFace)
    {
        ready = true;
        markReady();
    }
    const bool cacheInOrder = reader.listsDefaultsFirst() && inCacheOrder (cached);

    std::unordered_map<std::string, size_t> cachedAt;
    cachedAt.reserve (cached.size());
    for (size_t i = 0; i < cached.size(); ++i)
        cachedAt.emplace (cached[i].path.toStdString(), i);

    // The files of every folder, each once, resolved as JUCE resolves them.
    std::vector<Found> files;
    std::unordered_set<std::string> seen;
    FoldersWalked walked;
    for (auto& folder : folders)
        walk (juce::File::getCurrentWorkingDirectory().getChildFile (folder).getFullPathName().toStdString(),
              0, files, seen, walked, stopping);
    if (stopping)
        return;

    // What the list holds: the records handed over above, or on a refresh
    // the files lent with it. A file listed as it is now stays; one listed
    // but gone or changed since is withdrawn, all in one batch; changed and
    // new files are read.
    const auto listedAs = [&] (const std::string& path, size_t index) -> std::optional<FileStamp>
    {
        if (! refreshing)
            return index != SIZE_MAX && handedOver[index] ? std::optional<FileStamp> (cached[index].stamp) : std::nullopt;
        const auto found = listed.find (juce::String::fromUTF8 (path.data(), (int) path.size()));
        return found != listed.end() ? std::optional<FileStamp> (found->second) : std::nullopt;
    };

    std::vector<FileRecord> kept, withdrawn;
    std::vector<bool> stillThere (cached.size(), false);
    std::vector<std::pair<juce::File, FileStamp>> toRead;
    for (auto& file : files)
    {
        const auto found = cachedAt.find (file.path);
        const auto index = found != cachedAt.end() ? found->second : SIZE_MAX;
        if (index != SIZE_MAX)
            stillThere[index] = true;
        const auto before = listedAs (file.path, index);
        const bool unchanged = before.has_value() && file.stamp.known() && *before == file.stamp;
        if (unchanged && index != SIZE_MAX && cached[index].stamp == file.stamp)
        {
            kept.push_back (std::move (cached[index]));
            continue;
        }
        // Listed as it is but not cached so (a refresh): read again, and its
        // record replaces the listed one.
        const juce::String path (juce::String::fromUTF8 (file.path.data(), (int) file.path.size()));
        if (before.has_value() && ! unchanged)
            withdrawn.push_back (FileRecord::goneAt (path));
        toRead.emplace_back (juce::File (path), file.stamp);
    }
    for (size_t i = 0; i < cached.size(); ++i)
        if (! stillThere[i] && handedOver[i])
            withdrawn.push_back (FileRecord::goneAt (cached[i].path));
    for (auto& entry : listed)
        if (seen.count (entry.first.toStdString()) == 0)
            withdrawn.push_back (FileRecord::goneAt (entry.first));
    seen.clear();

    const bool cacheChanged = ! toRead.empty() || kept.size() != cached.size() || ! cacheFile.existsAsFile()
                              || ! reader.complete() || ! cacheInOrder;
    cached.clear();
    cachedAt.clear();

    {
        const std::lock_guard<std::mutex> guard (lock);
        state.filesTotal = (int) files.size();
        state.filesDone = (int) kept.size();
        state.listed = true;
        // The list's files go back before any record it is to apply.
        listedReturned = refreshing;
        for (auto& record : withdrawn)
            pending.push_back (std::move (record));
    }
    changed.notify_all();

    const auto likelyDefaults = std::stable_partition (toRead.begin(), toRead.end(),
                                                       [] (const auto& entry) { return namedLikeADefault (entry.first.getFullPathName().toRawUTF8()); });
    // Ready once the likely defaults are read and some face is there (an
    // empty list would make JUCE's defaults no family at all).
    anyFace = anyFace || std::any_of (kept.begin(), kept.end(), [] (const auto& r) { return ! r.faces.empty(); });
    if (! ready && anyFace)
    {
        ready = true;
        markReady();
    }

    // Changed, added and uncached files: read with FreeType.
    FaceCheck check;
    Library library;
    int readNow = 0;
    for (auto entry = toRead.begin(); entry != toRead.end(); ++entry)
    {
        if (stopping)
            return;
        batch.push_back (readFile (entry->first, entry->second, check, library.library));
        kept.push_back (batch.back());
        anyFace = anyFace || ! batch.back().faces.empty();
        ++readNow;
        const bool defaultsRead = std::next (entry) >= likelyDefaults;
        if (batch.size() == readBatchFiles || (! ready && defaultsRead && anyFace))
        {
            publish (batch, std::exchange (readNow, 0));
            if (! ready && defaultsRead && anyFace)
            {
                ready = true;
                markReady();
            }
        }
    }
    publish (batch, readNow);

    if (cacheChanged && ! stopping)
    {
        putInCacheOrder (kept);
        finish.written = FaceCache::write (cacheFile, kept);
    }
}
