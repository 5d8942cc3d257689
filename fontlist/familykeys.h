#pragma once

#include <juce_graphics/juce_graphics.h>

#include <string>
#include <vector>

// The family names of a catalogue kept beside it in upper case, so that the
// search of 100,000 families at every keystroke reads one array of short
// strings instead of every font's name through its font.
class FamilyKeys
{
public:
    // Takes the names of these fonts, in their order.
    void assign (const juce::Array<juce::Font>& fonts);

    // Whether the keys were taken from a list of that many fonts.
    bool hasSize (int count) const noexcept { return names.size() == count; }

    // Adds to shown, in order, the names FamilyFilter::matches keeps for
    // the filter.
    void select (const juce::String& filter, juce::StringArray& shown) const;

private:
    juce::StringArray names;
    // Each name with every character upper-cased as JUCE's case-blind
    // comparisons do, in UTF-8.
    std::vector<std::string> upper;
};
