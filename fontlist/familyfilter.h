#pragma once

#include <juce_core/juce_core.h>

// The rule by which typed text selects family names, and the split of a name
// around the typed text for highlighting.
class FamilyFilter
{
public:
    // True when the first case-insensitive occurrence of filter in name starts
    // the name or follows white space. An empty filter matches every name.
    // The filter is used as typed: not trimmed, its spaces must match too.
    static bool matches (const juce::String& name, const juce::String& filter);

    struct Parts
    {
        juce::String prefix, match, suffix;
    };

    // The name before, at and after the first case-insensitive occurrence of
    // filter. A name without one is all prefix.
    static Parts split (const juce::String& name, const juce::String& filter);
};
