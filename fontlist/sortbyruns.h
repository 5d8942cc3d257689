#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// Sorts [first, last) by merging the ascending runs it already holds: a range
// in order costs one comparison per element, one with a few runs out of place
// (the faces of a collection among faces in order) little more. A range of
// many short runs is left to std::sort. Stable, unlike std::sort: with a
// total order both give the same result.
template <typename Iterator, typename Less>
void sortByRuns (Iterator first, Iterator last, Less less)
{
    const auto size = std::distance (first, last);
    if (size < 2)
        return;

    std::vector<Iterator> runStarts { first };
    for (auto it = std::next (first); it != last; ++it)
        if (less (*it, *std::prev (it)))
            runStarts.push_back (it);

    if (runStarts.size() == 1)
        return;
    if ((decltype (size)) runStarts.size() > size / 8)
    {
        std::sort (first, last, less);
        return;
    }

    // Neighbouring runs merged, pass after pass, until one is left.
    runStarts.push_back (last);
    while (runStarts.size() > 2)
    {
        std::vector<Iterator> merged;
        size_t i = 0;
        for (; i + 2 < runStarts.size(); i += 2)
        {
            std::inplace_merge (runStarts[i], runStarts[i + 1], runStarts[i + 2], less);
            merged.push_back (runStarts[i]);
        }
        for (; i < runStarts.size(); ++i)
            merged.push_back (runStarts[i]);
        runStarts.swap (merged);
    }
}
