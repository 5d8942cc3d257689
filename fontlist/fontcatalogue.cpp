/*
 * Answers questions about the installed font families, each with a platform branch. On Linux most
 * calls forward to JuceFaceList, whose background scan runs from startScan, hands faces over
 * through takeScanned and ends with stopScan. A reader's Cursor (epoch and faces seen) lets
 * familiesArrived return only the families added since. Elsewhere JUCE's own list is read whole.
 * On Windows, families without a usable character map are dropped, and each answer is kept until
 * findNewFonts forgets it.
 */
#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"

#include <algorithm>

#if JUCE_WINDOWS
 #include "fontlist/familyanswers.h"
 #include "fontlist/gdicharactermap.h"

namespace
{
// Whether a family's face has a usable character map: a device context, a
// GDI font and a read of its map each, so asked once per family until
// "Refresh fonts".
FamilyAnswers& usableFamilies()
{
    // Built on first use. Only the family name matters, since GdiCharacterMap::isUsable passes GDI
    // the name, bold and italic, and the plain style keeps both off.
    static FamilyAnswers answers ([] (const juce::String& family)
    {
        return GdiCharacterMap::isUsable (juce::Font (family, 12.0f, juce::Font::plain));
    });
    return answers;
}
}
#endif

void FontCatalogue::checkFaces()
{
   #if JUCE_LINUX
    JuceFaceList::checkFaces();
   #endif
}

juce::Array<juce::Font> FontCatalogue::installedFamilies()
{
   #if JUCE_LINUX
    return familiesOf (JuceFaceList::faces());
   #else
    juce::Array<juce::Font> fonts;
    juce::Font::findFonts (fonts);
   #if JUCE_WINDOWS
    fonts.removeIf ([] (const juce::Font& font) { return ! usableFamilies().answer (font.getTypefaceName()); });
   #endif
    return fonts;
   #endif
}

bool FontCatalogue::isInstalled (const juce::String& family)
{
    if (family.isEmpty())
        return false;

   #if JUCE_LINUX
    return JuceFaceList::hasFamily (family);
   #else
    // Exact, case-sensitive match; it is cheaper than the GDI probe, so unknown names never reach
    // that probe.
    if (! juce::Font::findAllTypefaceNames().contains (family))
        return false;
   #if JUCE_WINDOWS
    return usableFamilies().answer (family);
   #else
    return true;
   #endif
   #endif
}

juce::Typeface::Ptr FontCatalogue::typefaceFor (const juce::Font& font)
{
   #if JUCE_LINUX
    return JuceFaceList::typefaceFor (font);
   #else
    juce::ignoreUnused (font);
    return nullptr;
   #endif
}

bool FontCatalogue::remakeTypefaces (const juce::StringArray& families)
{
   #if JUCE_LINUX
    // Returns false with nothing cleared when no named family would now be made from another face,
    // so cached glyphs survive.
    if (std::none_of (families.begin(), families.end(), [] (const juce::String& family) { return JuceFaceList::typefaceStale (family); }))
        return false;
    JuceFaceList::clearTypefaces();
   #else
    juce::ignoreUnused (families);
    juce::Typeface::clearTypefaceCache();
   #endif
    return true;
}

int FontCatalogue::findNewFonts()
{
   #if JUCE_LINUX
    return JuceFaceList::rescan();
   #else
   #if JUCE_WINDOWS
    // A file of the same family name may have been replaced.
    usableFamilies().forget();
   #endif
    return 0;
   #endif
}

bool FontCatalogue::findNewFontsInBackground()
{
   #if JUCE_LINUX
    return JuceFaceList::startRefresh();
   #else
    return false;
   #endif
}

juce::Array<juce::Font> FontCatalogue::familiesOf (const std::vector<KnownFace>& faces)
{
    const juce::String regular ("Regular");
    // Every family gets the default font's height; only name and style come from the faces.
    const auto height = juce::Font().getHeight();

    juce::Array<juce::Font> fonts;
    size_t first = 0;

    // Folds runs of equal family names, so faces must come grouped by family: Arial Bold, Arial
    // Regular, Courier Italic give Arial in Regular and Courier in Italic.
    while (first < faces.size())
    {
        const auto& family = faces[first].family;
        auto style = faces[first].style;
        auto end = first;

        for (; end < faces.size() && faces[end].family == family; ++end)
            if (faces[end].style.equalsIgnoreCase (regular))
                style = regular;

        fonts.add (juce::Font (family, style, height));
        first = end;
    }

    return fonts;
}

void FontCatalogue::enlargeTypefaceCache()
{
    static bool done = false;

    // exchange hands back the old flag, so only the first call resizes the cache.
    if (! std::exchange (done, true))
        juce::Typeface::setTypefaceCacheSize (typefaceCacheSize);
}

void FontCatalogue::startScan()
{
   #if JUCE_LINUX
    JuceFaceList::startScan();
   #else
    juce::Font::findAllTypefaceNames();
   #endif
}

int FontCatalogue::takeScanned (double addMs)
{
   #if JUCE_LINUX
    return JuceFaceList::takeScanned (addMs);
   #else
    return 0;
   #endif
}

bool FontCatalogue::takenWithin (double ms)
{
   #if JUCE_LINUX
    return JuceFaceList::msSinceLastTake() < ms;
   #else
    juce::ignoreUnused (ms);
    return false;
   #endif
}

void FontCatalogue::stopScan()
{
   #if JUCE_LINUX
    JuceFaceList::stopScan();
   #endif
}

FontCatalogue::ScanProgress FontCatalogue::scanProgress()
{
   #if JUCE_LINUX
    const auto state = JuceFaceList::scanState();
    // Total stays 0 until the folders are listed, so progressText leaves out its "of" part.
    return { state.filesDone, state.listed ? state.filesTotal : 0, state.running };
   #else
    return {};
   #endif
}

int FontCatalogue::generation()
{
   #if JUCE_LINUX
    return JuceFaceList::generation();
   #else
    return 0;
   #endif
}

FontCatalogue::Cursor FontCatalogue::cursorNow()
{
   #if JUCE_LINUX
    const auto now = JuceFaceList::cursorNow();
    return { now.epoch, now.seen };
   #else
    return { 0, 0 };
   #endif
}

bool FontCatalogue::familiesArrived (Cursor& cursor, juce::Array<juce::Font>& fonts, size_t maxArrivals)
{
   #if JUCE_LINUX
    JuceFaceList::ArrivalCursor at { cursor.epoch, cursor.seen };
    std::vector<KnownFace> faces;
    if (! JuceFaceList::arrivedSince (at, faces, maxArrivals))
        return false;

    cursor = { at.epoch, at.seen };
    fonts.addArray (familiesOf (faces));
    return true;
   #else
    // The system's list is read whole, once: nothing arrives later.
    juce::ignoreUnused (maxArrivals);
    // Elsewhere cursorNow is always {0, 0}. A fresh cursor (epoch -1) gets false, so the reader
    // reads the list whole. Later calls find the stored epoch 0 and return true with no fonts
    // added.
    return std::exchange (cursor, cursorNow()).epoch == cursorNow().epoch;
   #endif
}

bool FontCatalogue::arrivalsWaiting (const Cursor& cursor)
{
    const auto now = cursorNow();
    return cursor.epoch != now.epoch || cursor.seen != now.seen;
}

juce::String FontCatalogue::progressText (const ScanProgress& progress)
{
    const auto grouped = [] (int value)
    {
        auto digits = juce::String (juce::jmax (0, value));
        // Commas go in from the right so earlier positions stay put: 1234567 becomes 1234,567 then
        // 1,234,567; under 1,000 nothing is inserted.
        for (int at = digits.length() - 3; at > 0; at -= 3)
            digits = digits.substring (0, at) + "," + digits.substring (at);
        return digits;
    };

    auto text = juce::String::fromUTF8 ("Scanning fonts\xe2\x80\xa6 ") + grouped (progress.done);
    if (progress.total > 0)
        text << " of " << grouped (progress.total);
    return text;
}
