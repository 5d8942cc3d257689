#pragma once

#include <juce_graphics/juce_graphics.h>

#include <limits>
#include <vector>

struct KnownFace;

// The installed font families, one font each: the same list, in the same
// order and with the same chosen style, as juce::Font::findFonts, built
// without its per-family search over every face.
class FontCatalogue
{
public:
    // Leaves out of JUCE's list every installed face that could crash it
    // (on Linux; elsewhere the system vets its own fonts). Call it before
    // anything draws or measures text; every query below calls it too.
    static void checkFaces();

    // One font per installed family. On Windows a family whose face has no
    // usable character map is left out (GdiCharacterMap, asked once per
    // family until findNewFonts).
    static juce::Array<juce::Font> installedFamilies();

    // Whether a family of that exact name is installed now (as far as JUCE
    // knows: on Linux, since its last scan or findNewFonts) and, on Windows,
    // has a usable character map.
    static bool isInstalled (const juce::String& family);

    // The typeface JUCE would make for a font of an installed family, found
    // without JUCE's passes over every face (Linux); null where JUCE is to
    // answer itself (elsewhere, and for names it resolves itself).
    static juce::Typeface::Ptr typefaceFor (const juce::Font& font);

    // Has JUCE make afresh the typefaces of these families (which gained
    // faces) if any it made would be made from another face now: its
    // typeface cache is cleared then, and with it every glyph drawn so far.
    // True when it was.
    static bool remakeTypefaces (const juce::StringArray& families);

    // Makes JUCE aware of font files installed or removed since it first
    // scanned the machine (JUCE scans its folders once per process on Linux;
    // elsewhere the system is asked afresh every time; on Windows the kept
    // answers about character maps are dropped). Returns the number of font
    // files added.
    static int findNewFonts();
    // The same on the background scan's thread, where one made the list
    // (Linux): the families follow as a scan's do (familiesArrived,
    // scanProgress). False, with nothing done, elsewhere: findNewFonts then.
    static bool findNewFontsInBackground();

    // The families of a face list sorted by family: each family once, its
    // style "Regular" when one of its faces is called so (in any case),
    // else the style of its first face.
    static juce::Array<juce::Font> familiesOf (const std::vector<KnownFace>& faces);

    // Raises JUCE's typeface cache once per process so that a page of rows,
    // each drawn in its own family, does not reload its typefaces at every paint.
    static void enlargeTypefaceCache();

    static constexpr int typefaceCacheSize = 128;

    // Starts reading the installed fonts off the calling (UI) thread: on
    // Linux a background scan whose faces join the catalogue as
    // takeScanned hands them over; elsewhere the system's own list, at once.
    static void startScan();
    // Hands over what the background scan has read since; cheap, for every
    // idle call: files are added for at most addMs. Returns the number of
    // faces added.
    static int takeScanned (double addMs = takeMs);
    // How long a take adds files: at most, and when a panel that follows the
    // scan takes for itself (no idle calls came), merging and painting too.
    static constexpr double takeMs = 4.5, takeMsWhileFollowed = 2.5;
    // An idle call takes last, in what its other work left of this much
    // time, but always for at least leastTakeMs, so the scan moves on.
    static constexpr double idleCallMs = 10.0, leastTakeMs = 0.5;
    // Whether the scan's records were taken within the last `ms` (by the
    // host's idle calls): a follower then takes nothing itself.
    static bool takenWithin (double ms);
    // Stops a background scan and joins its thread (before the module goes).
    static void stopScan();

    struct ScanProgress
    {
        int done = 0, total = 0;
        bool running = false;
    };
    static ScanProgress scanProgress();

    // Changes whenever the installed families may have changed.
    static int generation();

    // Where a reader of installedFamilies stands while families arrive.
    struct Cursor
    {
        int epoch = -1;
        size_t seen = 0;
    };
    // The cursor of a reader that has just read installedFamilies whole.
    static Cursor cursorNow();
    // The families that gained faces since the cursor, one font each as
    // installedFamilies gives them now and in its order, and the cursor moved
    // on; the cost follows those families, not the catalogue. False when the
    // catalogue must be read whole instead (families left, or a new cursor).
    // At most `maxArrivals` arrivals are read at once; arrivalsWaiting tells
    // whether more are.
    static bool familiesArrived (Cursor& cursor, juce::Array<juce::Font>& fonts,
                                 size_t maxArrivals = std::numeric_limits<size_t>::max());
    // Whether a reader at the cursor has anything to read: arrivals, or the
    // whole catalogue again.
    static bool arrivalsWaiting (const Cursor& cursor);

    // The bottom row's text while a scan runs: "Scanning fonts… 4,200 of
    // 10,000" (or without "of …" while the folders are still being walked).
    static juce::String progressText (const ScanProgress& progress);
};
