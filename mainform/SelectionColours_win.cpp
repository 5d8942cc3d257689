// Windows: the system highlight colour and highlight-text colour.
#include "mainform/SelectionColours.h"

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

namespace
{
// Reads one system colour by index and splits the COLORREF into its red, green and blue bytes,
// each already within 0..255.
SelectionColours::Rgb fromSystemColour (int index)
{
    const COLORREF colour = GetSysColor (index);
    return { (int) GetRValue (colour), (int) GetGValue (colour), (int) GetBValue (colour) };
}
}

namespace SelectionColours
{
// Both functions always return a colour here; the optional is never empty on Windows.
std::optional<Rgb> systemBackground()   { return fromSystemColour (COLOR_HIGHLIGHT); }
std::optional<Rgb> systemText()         { return fromSystemColour (COLOR_HIGHLIGHTTEXT); }
}
