#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// Families that arrive while the fonts are scanned, merged into the panel's
// sorted lists (the catalogue's order: by family name, as JUCE sorts them).
// Each arrived family is placed by halving; the lists' other entries are
// only moved along, never looked at again.
class FamilyMerge
{
public:
    struct Placed
    {
        int index = 0;        // where the arrived font is now
        bool isNew = false;   // false: it replaced the family's earlier font
    };

    // Merges fonts (one per family, in order, no repeats) into the catalogue
    // (in order): a family already there takes its arrived font (its chosen
    // style may have changed), the others are inserted in order. Returns
    // where each arrived font went, in order.
    static std::vector<Placed> intoCatalogue (juce::Array<juce::Font>& catalogue, const juce::Array<juce::Font>& fonts);

    // Merges names (in order, no repeats) into names shown (in order); a
    // name already shown stays once.
    static void intoNames (juce::StringArray& shown, const juce::StringArray& names);

    // The index of a name among names in order; -1 when it is not there.
    static int find (const juce::StringArray& names, const juce::String& name);
};
