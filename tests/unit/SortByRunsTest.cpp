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
