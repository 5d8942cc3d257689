#pragma once

#include <juce_core/juce_core.h>
#include "mainform/PreferenceKeys.h"

// Reading values back from the preferences document, which may come from a
// file anyone could have written: every value is brought into the range the
// panel's own controls can produce. (The favourites tree is read by
// FavouritesModel.)
struct StoredValues
{
    // An integer key: its leading number (TextNumber), clamped to
    // minimum..maximum; the fallback when the key is missing.
    static int readInt (const juce::XmlElement& prefs, const juce::String& key,
                        int fallback, int minimum, int maximum);

    // "colortheme": 0 Dark, 1 Default, 2 Light, 3 Automatic; any other value
    // gives Default.
    static int readTheme (const juce::XmlElement& prefs);

    // The ranges of the controls the integer keys belong to.
    struct Range { const char* key; int fallback, minimum, maximum; };
    static constexpr Range listSize { PreferenceKeys::listSize, 20, 10, 100 };
    static constexpr Range detailSize { PreferenceKeys::detailSize, 20, 10, 200 };
    static constexpr Range tracking { PreferenceKeys::tracking, 0, -500, 1000 };
    static constexpr Range heightScale { PreferenceKeys::heightScale, 100, 0, 500 };
    static constexpr Range widthScale { PreferenceKeys::widthScale, 100, 0, 500 };

    static int read (const juce::XmlElement& prefs, const Range& range)
    {
        return readInt (prefs, range.key, range.fallback, range.minimum, range.maximum);
    }
};
