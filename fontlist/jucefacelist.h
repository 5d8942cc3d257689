#pragma once

#include "fontlist/facerecord.h"

#include <juce_graphics/juce_graphics.h>

#include <limits>
#include <vector>

// One face of an installed font file, as JUCE's font scan recorded it.
struct KnownFace
{
    juce::String family;
    juce::String style;
};

// Direct access to the face list that JUCE builds when it scans the machine's
// fonts itself (Linux). JUCE's public queries answer one family at a time,
// each by a pass over every face, which makes a catalogue of thousands of
// families quadratic; reading the list once keeps it linear. JUCE scans its
// folders only once per process, so this is also where files installed later
// are added.
class JuceFaceList
{
public:
    // Every face JUCE knows, in its own order: by family, then the regular
    // style first (the order its per-family style query reports).
    static std::vector<KnownFace> faces();

    // Whether JUCE lists a face of a family of exactly that name: a search of
    // the sorted list, not a pass over it.
    static bool hasFamily (const juce::String& family);

    // The typeface JUCE would make for the font (the same face, the same
    // style chosen when the font's is not one of the family's), found by a
    // search of the sorted list where JUCE makes two to four passes over
    // every face. Null, for JUCE to answer itself, for its default-family
    // names, a family it does not list, or before the list is vetted.
    static juce::Typeface::Ptr typefaceFor (const juce::Font& font);
    // Whether JUCE holds a typeface of the family, asked for through
    // typefaceFor (as the panel's look-and-feel asks) since the list last
    // cleared JUCE's typeface cache, that would be made from another face
    // now: one asked for before the family's faces came, or before the face
    // of the style it asked for (a Regular that came after a Bold).
    static bool typefaceStale (const juce::String& family);
    // Clears JUCE's typeface cache, and what typefaceStale knew.
    static void clearTypefaces();
    // Such a typeface makes JUCE's typeface cache be cleared, at most once
    // in this long while faces come.
    static constexpr juce::uint32 typefaceClearIntervalMs = 400;

    // The full paths of the files JUCE took those faces from.
    static juce::StringArray scannedFiles();

    // The folders JUCE takes fonts from: JUCE_FONT_PATH (";" or ","
    // separated) when set, else the folders named in fonts.conf.
    static juce::StringArray fontFolders();

    // Takes every face that fails FaceCheck out of the list, before JUCE can
    // draw or measure it, and adds the faces of the collections (.ttc, .otc)
    // that JUCE's scan skips. The first call does the work; later calls check
    // only faces JUCE has added since. Every query above calls it.
    static void checkFaces();

    // Brings the list up to date with the font folders: adds the faces of
    // every font file not listed (new, or left out before: a damaged file
    // replaced by a good one comes back) and of every listed file changed
    // since it was checked, keeping JUCE's order, and forgets the faces whose
    // files are gone (JUCE would crash opening them) or changed. Every face
    // added is checked first. Returns the number of files that added a face.
    static int rescan();

    // Reads the font files on a background thread (FaceScan) instead of
    // letting JUCE scan them at its first font use: JUCE's list starts empty
    // and fills as takeScanned hands the scan's records over. Only before
    // anything has used JUCE's fonts; returns false (and vets JUCE's own scan
    // at once) otherwise.
    static bool startScan();

    // "Refresh fonts" for a list the background scan made: looks at the
    // library again on a thread of its own (FaceScan's refresh), whose
    // records takeScanned then hands over like a scan's: files added or
    // changed join, files removed or changed leave. A scan still running
    // finishes first, and the refresh follows it. False when the list came
    // from JUCE's own scan: rescan() then does it at once.
    static bool startRefresh();

    // Puts what the scan has read since into JUCE's list, in JUCE's order: a
    // bounded amount per call, so that an idle call stays short. Returns the
    // number of faces added. checkFaces does this too, and the first time
    // waits (briefly) for the faces that settle JUCE's default families.
    static int takeScanned (double addMs);

    struct ScanState
    {
        int filesDone = 0, filesTotal = 0, filesRead = 0;
        bool running = false;
        bool listed = false;   // filesTotal is known
    };
    // The scan's progress; once it has ended, how it ended (not running).
    static ScanState scanState();

    // Waits for the scan to end and takes in everything it read.
    static void finishScan();
    // Stops the scan and joins its thread (module shutdown); what it handed
    // over stays listed.
    static void stopScan();

    // Changes whenever faces come into or leave JUCE's list.
    static int generation();

    // Where a reader of the list stands: what it has read of the families
    // that gained faces since the list last changed in another way.
    struct ArrivalCursor
    {
        int epoch = -1;
        size_t seen = 0;
    };
    // The cursor of a reader that has just read the whole list.
    static ArrivalCursor cursorNow();
    // Every face of each family that gained faces since the cursor, in
    // JUCE's order, and the cursor moved on: in time proportional to those
    // families' faces, not the list. False (faces left unchanged) when the
    // list changed in another way since, or the cursor is new: the reader
    // then reads the whole list and takes cursorNow. At most `maxArrivals`
    // arrivals are read (a family that gained faces twice may come twice);
    // the cursor stops after them.
    static bool arrivedSince (ArrivalCursor& cursor, std::vector<KnownFace>& faces,
                              size_t maxArrivals = std::numeric_limits<size_t>::max());

    // Adds these files' faces to JUCE's list, without opening the files, in
    // JUCE's order, as passed faces. Records must come from a scan. A record
    // for a file listed already replaces its faces, a gone one removes them
    // (the list is reshaped). Stops after the file at which the deadline
    // (a getMillisecondCounterHiRes time) has passed; `used` tells how many
    // records were added. JUCE's typeface cache is left to the caller
    // (takeScanned clears it a few times a second while faces arrive).
    static int addRecords (const std::vector<FileRecord>& records,
                           double deadline = std::numeric_limits<double>::max(), size_t* used = nullptr);

    // How long ago the scan's records were last taken (by anyone).
    static double msSinceLastTake();
};
