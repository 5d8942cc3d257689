#pragma once

#include "fontlist/facerecord.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Reads the font files of the font folders on a thread of its own (Linux).
// The face cache's records are handed over first, in batches, each record
// once its file is stat'ed and found as recorded, so that a warm start lists
// its families before any folder is walked. Then every file is stamped
// again: a file whose stamp matches its record stays as handed over; a
// record whose file is gone or changed is withdrawn (a gone record), and
// changed and added files are opened and their faces checked (FaceCheck,
// FreeType of its own) and handed over in small batches. At the end the
// cache is rewritten when anything differed. Applied in the order handed
// over, the records give the library as it is. It never calls into JUCE's
// font classes.
class FaceScan
{
public:
    struct Progress
    {
        int filesDone = 0, filesTotal = 0;   // done: handed over and still there
        int filesRead = 0;          // opened with FreeType (not taken from the cache)
        int filesCached = 0;        // files the cache lists (before any is checked)
        bool listed = false;        // the folders have been walked: filesTotal is known
        bool ready = false;         // the first faces are there (see waitUntilReady)
        bool finished = false;
        bool cacheWritten = false;
    };

    // Starts at once.
    FaceScan (const juce::StringArray& folders, const juce::File& cacheFile);

    // Looks at the library again for a list that holds `listed` ("Refresh
    // fonts"): hands over only what differs from it (gone records of files
    // removed or changed, then the records of changed and added files, read
    // as on a cold scan) and keeps the cache as the first scan does. Ready
    // at once: the list is there. The list's files are lent, not copied (a
    // copy of 120,000 held the UI thread for 60 ms): takeListedBack gives
    // them back, unchanged, before any record is handed over.
    FaceScan (const juce::StringArray& folders, const juce::File& cacheFile, StampsByPath&& listed);

    // Stops and joins the thread.
    ~FaceScan();

    // On a refresh, the files lent, once the scan no longer reads them (at
    // the latest when it has finished or been stopped); nothing before
    // that, or once given back.
    std::optional<StampsByPath> takeListedBack();

    // The records handed over since the last call, at most `maxFiles` of them.
    std::vector<FileRecord> take (size_t maxFiles = SIZE_MAX);
    // Puts records taken but not used back in front, in their order.
    void giveBack (std::vector<FileRecord>&& records);
    Progress progress() const;
    // Finished, and every record taken.
    bool drained() const;

    // Waits until the records that settle the default families are in: the
    // files named like JUCE's default sans, serif and monospaced faces, and
    // on a start with a cache the first `firstRowsFiles` of its others (the
    // cache keeps the list's order: the first rows of the list). False when
    // time ran out first.
    bool waitUntilReady (int milliseconds);
    // Waits until records are waiting to be taken or the scan is ready (as
    // waitUntilReady says), at most that long; true once it is ready.
    bool waitForRecordsOrReady (int milliseconds);
    // Waits until every file has been handed over; -1 waits for ever.
    bool waitUntilFinished (int milliseconds);

    // Asks the thread to stop after the file it is reading and joins it.
    void stop();

    // Files handed over in one batch: read ones go in small batches, so that
    // the first ones arrive early.
    static constexpr size_t cachedBatchFiles = 1024;
    static constexpr size_t firstRowsFiles = 256;
    static constexpr size_t readBatchFiles = 16;

private:
    void run();
    void publish (std::vector<FileRecord>& batch, int filesReadNow);
    void markReady();
    template <typename Predicate>
    bool waitFor (int milliseconds, Predicate);

    const juce::StringArray folders;
    const juce::File cacheFile;
    const bool refreshing = false;
    StampsByPath listed;                  // read by the scan's thread until handed back
    bool listedReturned = false, listedTaken = false;   // under the lock

    mutable std::mutex lock;
    std::condition_variable changed;
    // Handed over and not yet taken: the records from pendingFrom on. A take
    // frees nothing of the list: freeing a deque's blocks there, while the
    // scan's thread was busy allocating, took up to 60 ms at 120,000 files.
    std::vector<FileRecord> pending;
    size_t pendingFrom = 0;
    Progress state;
    std::atomic<bool> stopping { false };
    std::thread thread;
};
