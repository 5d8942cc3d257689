#pragma once

#include <cstddef>

// How many arrivals the panel merges in one step while it follows a scan, so
// that a step stays within a small part of a frame: as many as the steps
// before suggest fit the budget. A full step well under the budget doubles
// the next; a step over it halves the next, down to a floor that keeps the
// panel moving when the catalogue alone costs more than the budget.
class ArrivalPace
{
public:
    static constexpr double budgetMs = 4.0;
    static constexpr size_t fewest = 128, first = 512, most = size_t (1) << 16;

    size_t batch() const noexcept { return size; }

    // A step read `arrivals` (at most batch()) and took `ms`.
    void took (size_t arrivals, double ms) noexcept;

private:
    size_t size = first;
};
