#include "fontlist/arrivalpace.h"

#include <algorithm>

void ArrivalPace::took (size_t arrivals, double ms) noexcept
{
    if (ms > budgetMs)
        size = std::max (fewest, size / 2);
    else if (arrivals >= size && ms < budgetMs / 2)
        size = std::min (most, size * 2);
    // A step that was not full says nothing about a larger one.
}
