#pragma once

// The attribute names of the preferences document, each spelled once. A
// misspelt key would compile and silently lose a setting; a misspelt constant
// does not compile.
namespace PreferenceKeys
{
    constexpr const char* documentTag = "Glyphary";   // the document element's name

    constexpr const char* version = "iver";           // "2.0", written at every save
    constexpr const char* colourTheme = "colortheme"; // 0 Dark, 1 Default, 2 Light, 3 Automatic
    constexpr const char* detailSlotPrefix = "fstr";  // "fstr1" to "fstr5": the detail editor's slots
    constexpr const char* sampleSlotPrefix = "ustr";  // "ustr1" to "ustr5": the sample field's slots
    constexpr const char* listSize = "mTh";           // the font list's text size
    constexpr const char* detailSize = "fTh";         // the detail panel's text size
    constexpr const char* tracking = "fsK";           // the detail panel's tracking
    constexpr const char* heightScale = "fsH";        // the detail panel's vertical scale
    constexpr const char* widthScale = "fsW";         // the detail panel's horizontal scale
    constexpr const char* previewText = "lastText";   // the detail editor's text
    constexpr const char* sampleText = "PBtext";      // the sample field's text
    constexpr const char* searchShown = "seV";        // flag: the search bar is shown
    constexpr const char* detailHidden = "vdB";       // flag: the detail panel is hidden
    constexpr const char* layerText = "aTX";          // flag: the sample field shows layer text

    // The families applied last, newest first: a child element kept after the
    // favourites tree (always the first child), one child per family.
    constexpr const char* recentFonts = "Recent";
    constexpr const char* recentFont = "Family";      // one family of the list
    constexpr const char* recentFontName = "name";    // its name, as an attribute

    constexpr const char* versionText = "2.0";
}
