#include <gtest/gtest.h>

#include "fontlist/sortbyruns.h"

#include <random>

// Whatever runs the range holds, the result is std::sort's; a range in order
// is checked with one comparison per neighbour and left as it is.
TEST (SortByRuns, SortsAsStdSortDoes)
{
    std::mt19937 random (7);
    std::vector<int> shuffled (500);
    for (int i = 0; i < (int) shuffled.size(); ++i)
        shuffled[(size_t) i] = i;
    std::shuffle (shuffled.begin(), shuffled.end(), random);

    std::vector<int> inOrder (300), reversed (300), twoRuns, displaced, threeRuns;
    for (int i = 0; i < 300; ++i)
    {
        inOrder[(size_t) i] = i;
        reversed[(size_t) i] = 300 - i;
    }
    for (int i = 0; i < 200; ++i)
        twoRuns.push_back (i % 100 * 2 + i / 100);          // evens, then odds
    displaced = inOrder;
    displaced.insert (displaced.begin() + 40, 250);           // a collection's far face
    displaced.insert (displaced.begin() + 200, 3);
    for (int run = 0; run < 3; ++run)
        for (int i = 0; i < 50; ++i)
            threeRuns.push_back (i * 3 + (2 - run));

    const std::vector<std::pair<const char*, std::vector<int>>> cases {
        { "empty", {} }, { "one", { 5 } }, { "in order", inOrder }, { "reversed", reversed },
        { "two runs", twoRuns }, { "two displaced", displaced }, { "three runs", threeRuns }, { "shuffled", shuffled },
    };
    for (const auto& [name, values] : cases)
    {
        auto expected = values, sorted = values;
        std::sort (expected.begin(), expected.end());
        sortByRuns (sorted.begin(), sorted.end(), std::less<int>());
        EXPECT_EQ (sorted, expected) << name;
    }

    int comparisons = 0;
    auto sorted = inOrder;
    sortByRuns (sorted.begin(), sorted.end(), [&] (int a, int b) { ++comparisons; return a < b; });
    EXPECT_EQ (sorted, inOrder);
    EXPECT_EQ (comparisons, (int) inOrder.size() - 1);
}

// The few merged into the many as std::inplace_merge merges them, equal keys
// included (the many's first); both ways it takes, by halving or the
// standard merge.
TEST (SortByRuns, MergesFewIntoManyAsInplaceMergeDoes)
{
    using Item = std::pair<int, char>;   // key, and which range it came from
    const auto byKey = [] (const Item& a, const Item& b) { return a.first < b.first; };
    const auto items = [] (std::initializer_list<int> keys, char from)
    {
        std::vector<Item> result;
        for (auto key : keys)
            result.emplace_back (key, from);
        return result;
    };
    std::vector<int> manyKeys;
    for (int i = 0; i < 400; i += 2)
        manyKeys.push_back (i);

    const std::vector<std::pair<const char*, std::vector<int>>> fewCases {
        { "none", {} }, { "all before", { -5, -3 } }, { "all after", { 900, 901 } },
        { "between", { 1, 51, 51, 397 } }, { "equal keys", { 0, 10, 10, 398 } },
        { "as many", manyKeys },   // the standard merge's side
    };
    for (const auto& [name, fewKeys] : fewCases)
    {
        std::vector<Item> range;
        for (auto key : manyKeys)
            range.emplace_back (key, 'm');
        for (auto key : fewKeys)
            range.emplace_back (key, 'f');
        const auto mid = (std::ptrdiff_t) manyKeys.size();

        auto expected = range, merged = range;
        std::inplace_merge (expected.begin(), expected.begin() + mid, expected.end(), byKey);
        mergeFewIntoMany (merged.begin(), merged.begin() + mid, merged.end(), byKey);
        EXPECT_EQ (merged, expected) << name;
    }

    auto single = items ({ 5 }, 'f');
    auto into = items ({ 1, 5, 9 }, 'm');
    into.insert (into.end(), single.begin(), single.end());
    mergeFewIntoMany (into.begin(), into.begin() + 3, into.end(), byKey);
    EXPECT_EQ (into, (std::vector<Item> { { 1, 'm' }, { 5, 'm' }, { 5, 'f' }, { 9, 'm' } }));
}
