/*
 * Merges sorted arrivals into a sorted array of fonts or names through one routine. Each arrival
 * is placed by binary search starting just after the previous placement. The entries before it are
 * moved over without being read, and the rebuilt array is swapped in. find looks a name up in the
 * same order.
 */
#include "fontlist/familymerge.h"

#include <algorithm>

namespace
{
juce::String nameOf (const juce::Font& font) { return font.getTypefaceName(); }
const juce::String& nameOf (const juce::String& name) { return name; }

// Merges the arrived items into the sorted list in one pass of moves,
// finding each one's place by halving from the last place found.
template <typename Item>
std::vector<FamilyMerge::Placed> mergeSorted (juce::Array<Item>& list, const juce::Array<Item>& arrived)
{
    std::vector<FamilyMerge::Placed> placed;
    if (arrived.isEmpty())
        return placed;

    placed.reserve ((size_t) arrived.size());
    juce::Array<Item> merged;
    merged.ensureStorageAllocated (list.size() + arrived.size());

    auto* from = list.begin();
    const auto before = [] (const Item& item, const juce::String& name) { return nameOf (item) < name; };

    for (const auto& item : arrived)
    {
        const auto name = nameOf (item);
        // The search never looks before from, which is why the arrivals must come in order.
        auto* at = std::lower_bound (from, list.end(), name, before);
        for (; from != at; ++from)
            merged.add (std::move (*from));

        // An equal name is skipped rather than copied, so the arrival takes its place: list [A, C]
        // with arrivals [B, C] gives [A, B, C], placed at 1 (new) and 2 (not new).
        const bool known = from != list.end() && nameOf (*from) == name;
        placed.push_back ({ merged.size(), ! known });
        merged.add (item);
        if (known)
            ++from;
    }

    for (; from != list.end(); ++from)
        merged.add (std::move (*from));

    list.swapWith (merged);
    return placed;
}
}

std::vector<FamilyMerge::Placed> FamilyMerge::intoCatalogue (juce::Array<juce::Font>& catalogue, const juce::Array<juce::Font>& fonts)
{
    return mergeSorted (catalogue, fonts);
}

void FamilyMerge::intoNames (juce::StringArray& shown, const juce::StringArray& names)
{
    mergeSorted (shown.strings, names.strings);
}

int FamilyMerge::find (const juce::StringArray& names, const juce::String& name)
{
    const auto* at = std::lower_bound (names.begin(), names.end(), name);
    return at != names.end() && *at == name ? (int) (at - names.begin()) : -1;
}
