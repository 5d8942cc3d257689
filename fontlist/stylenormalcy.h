#pragma once

#include <juce_core/juce_core.h>

// Where a style comes among a family's faces in JUCE's face list
// (FTTypefaceList::scanFontPaths sorts by family, then this, then the style):
// regular styles first, then bold ones, italic ones and the rest.
inline int styleNormalcy (const juce::String& style)
{
    if (style == "Regular")                  return 0;
    if (style == "Roman")                    return 1;
    if (style == "Book")                     return 2;
    if (style.containsIgnoreCase ("Bold"))   return 3;
    if (style.containsIgnoreCase ("Italic")) return 4;
    return 5;
}
