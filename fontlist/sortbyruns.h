#pragma once

#include <algorithm>
#include <cmath>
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

// Merges the sorted [mid, last) into the sorted [first, mid), as
// std::inplace_merge does (stable: an element of the first range goes before
// an equal one of the second), in comparisons that grow with the few: each
// of them finds its place by halving, and the many are only moved. A second
// range not much shorter than the first is left to std::inplace_merge. A
// second range that starts where the first ends costs one comparison.
template <typename Iterator, typename Less>
void mergeFewIntoMany (Iterator first, Iterator mid, Iterator last, Less less)
{
    const auto many = std::distance (first, mid);
    const auto few = std::distance (mid, last);
    if (many == 0 || few == 0 || ! less (*mid, *std::prev (mid)))
        return;   // already in order
    if ((double) few * std::log2 ((double) many + 1.0) >= (double) many)
    {
        std::inplace_merge (first, mid, last, less);
        return;
    }

    using Value = typename std::iterator_traits<Iterator>::value_type;
    std::vector<Value> added (std::make_move_iterator (mid), std::make_move_iterator (last));
    auto out = last;
    auto oldEnd = mid;
    for (auto next = added.rbegin(); next != added.rend(); ++next)
    {
        const auto place = std::upper_bound (first, oldEnd, *next, less);
        out = std::move_backward (place, oldEnd, out);
        *--out = std::move (*next);
        oldEnd = place;
    }
}
