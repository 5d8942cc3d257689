#include <gtest/gtest.h>

#include "fontlist/familyfilter.h"
#include "fontlist/familymerge.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"

#include <algorithm>
#include <set>

namespace
{
// A face and its place within its family in the face list's order (JUCE's
// order sorts by family first; rank stands for the rest of its tuple).
struct Face
{
    const char* family;
    const char* style;
    int rank;
};

struct Case
{
    const char* name;
    std::vector<Face> faces;
    const char* filter;
};

juce::String describe (const juce::Array<juce::Font>& fonts)
{
    juce::StringArray lines;
    for (auto& f : fonts)
        lines.add (f.getTypefaceName() + " / " + f.getTypefaceStyle());
    return lines.joinIntoString ("\n");
}

std::vector<KnownFace> inListOrder (std::vector<Face> faces)
{
    std::sort (faces.begin(), faces.end(), [] (const Face& a, const Face& b)
    {
        const juce::String fa (a.family), fb (b.family);
        return fa != fb ? fa < fb : a.rank < b.rank;
    });
    std::vector<KnownFace> known;
    for (auto& face : faces)
        known.push_back ({ face.family, face.style });
    return known;
}

juce::StringArray shownOf (const juce::Array<juce::Font>& fonts, const juce::String& filter)
{
    juce::StringArray shown;
    for (auto& font : fonts)
        if (FamilyFilter::matches (font.getTypefaceName(), filter))
            shown.add (font.getTypefaceName());
    return shown;
}

// Follows faces arriving in the given batches the way the panel does: the
// faces listed so far of the families a batch touched give their fonts
// (familiesOf), which are merged into the catalogue, and the new families
// that pass the filter into the rows. After every batch both must equal a
// rebuild from the whole list so far.
void followBatches (const Case& c, const std::vector<std::vector<Face>>& batches, const juce::String& order)
{
    std::vector<Face> listed;
    juce::Array<juce::Font> catalogue;
    juce::StringArray shown;

    for (const auto& batch : batches)
    {
        listed.insert (listed.end(), batch.begin(), batch.end());
        std::set<juce::String> touched;
        for (auto& face : batch)
            touched.insert (face.family);

        std::vector<KnownFace> touchedFaces;
        for (auto& face : inListOrder (listed))
            if (touched.count (face.family) > 0)
                touchedFaces.push_back (face);

        const auto arrived = FontCatalogue::familiesOf (touchedFaces);
        const auto placed = FamilyMerge::intoCatalogue (catalogue, arrived);
        ASSERT_EQ (placed.size(), (size_t) arrived.size());

        juce::StringArray matching;
        for (size_t i = 0; i < placed.size(); ++i)
        {
            const auto& font = catalogue.getReference (placed[i].index);
            EXPECT_EQ (font.getTypefaceName(), arrived[(int) i].getTypefaceName());
            if (placed[i].isNew && FamilyFilter::matches (font.getTypefaceName(), c.filter))
                matching.add (font.getTypefaceName());
        }
        FamilyMerge::intoNames (shown, matching);

        const auto whole = FontCatalogue::familiesOf (inListOrder (listed));
        ASSERT_EQ (describe (catalogue), describe (whole)) << c.name << ", arrival order " << order;
        ASSERT_EQ (shown, shownOf (whole, c.filter)) << c.name << ", arrival order " << order;
    }
}
}

// The catalogue and rows built batch by batch equal the ones rebuilt from the
// whole list, whatever order the faces arrive in, one by one or in pairs.
TEST (FamilyMerge, BatchesInAnyOrderGiveTheWholeRebuild)
{
    const std::vector<Case> cases {
        { "a family's Regular arriving after its other styles",
          { { "Bravo", "Bold", 1 }, { "Bravo", "Regular", 0 }, { "Alpha", "Italic", 0 }, { "Charlie", "Light", 0 } }, "" },
        { "a family's first face in list order arriving last",
          { { "Delta", "Light", 2 }, { "Delta", "Condensed", 0 }, { "Delta", "Wide", 1 }, { "Echo", "Book", 0 } }, "" },
        { "names that prefix others, and case order",
          { { "Arial", "Regular", 0 }, { "Arial Black", "Regular", 0 }, { "arial", "Bold", 0 }, { "Ar", "Oblique", 0 },
            { "Zed", "regular", 0 } }, "" },
        { "the search text applied to the families that arrive",
          { { "Big Arial", "Bold", 0 }, { "Arial", "Regular", 0 }, { "Barial", "Regular", 0 }, { "Arial", "Italic", 1 },
            { "Courier", "Regular", 0 } }, "Arial" },
        { "a search nothing matches", { { "Bravo", "Regular", 0 }, { "Alpha", "Regular", 0 }, { "Alpha", "Bold", 1 } }, "Q" },
    };

    for (const auto& c : cases)
    {
        std::vector<int> order (c.faces.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = (int) i;

        do
        {
            juce::String described;
            for (auto i : order)
                described << i << " ";

            std::vector<std::vector<Face>> single, pairs;
            for (size_t i = 0; i < order.size(); ++i)
            {
                single.push_back ({ c.faces[(size_t) order[i]] });
                if (i % 2 == 0)
                    pairs.emplace_back();
                pairs.back().push_back (c.faces[(size_t) order[i]]);
            }

            followBatches (c, single, described + "(one by one)");
            followBatches (c, pairs, described + "(in pairs)");
            if (testing::Test::HasFatalFailure())
                return;
        } while (std::next_permutation (order.begin(), order.end()));
    }
}

// A family already listed takes the font that arrives for it, in its place;
// new ones go where the order puts them, and each place is reported.
TEST (FamilyMerge, ReportsWhereEachFontWent)
{
    juce::Array<juce::Font> catalogue { juce::Font ("B", "Bold", 12.0f), juce::Font ("D", "Regular", 12.0f) };
    const juce::Array<juce::Font> arrived { juce::Font ("A", "Regular", 12.0f), juce::Font ("B", "Regular", 12.0f),
                                            juce::Font ("C", "Italic", 12.0f), juce::Font ("E", "Regular", 12.0f) };

    const auto placed = FamilyMerge::intoCatalogue (catalogue, arrived);

    EXPECT_EQ (describe (catalogue), "A / Regular\nB / Regular\nC / Italic\nD / Regular\nE / Regular");
    ASSERT_EQ (placed.size(), 4u);
    const std::vector<std::pair<int, bool>> expected { { 0, true }, { 1, false }, { 2, true }, { 4, true } };
    for (size_t i = 0; i < placed.size(); ++i)
    {
        EXPECT_EQ (placed[i].index, expected[i].first) << i;
        EXPECT_EQ (placed[i].isNew, expected[i].second) << i;
    }

    const juce::StringArray names ("A", "B", "C", "D", "E");
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ (FamilyMerge::find (names, names[i]), i);
    EXPECT_EQ (FamilyMerge::find (names, "BB"), -1);
    EXPECT_EQ (FamilyMerge::find (names, "F"), -1);
    EXPECT_EQ (FamilyMerge::find ({}, "A"), -1);
}
