/*
 * Decides whether typed text selects a family name, and splits a name around that text for
 * highlighting, both by its first case-blind occurrence.
 */
#include "fontlist/familyfilter.h"

bool FamilyFilter::matches (const juce::String& name, const juce::String& filter)
{
    const int index = name.indexOfIgnoreCase (filter);

    if (index == 0)
        return true;

    // Later occurrences are never looked at: "XSans Sans" fails for "sans".
    return index > 0 && juce::CharacterFunctions::isWhitespace (name[index - 1]);
}

FamilyFilter::Parts FamilyFilter::split (const juce::String& name, const juce::String& filter)
{
    const int index = name.indexOfIgnoreCase (filter);

    if (index < 0)
        return { name, {}, {} };

    const int end = index + filter.length();
    return { name.substring (0, index), name.substring (index, end), name.substring (end) };
}
