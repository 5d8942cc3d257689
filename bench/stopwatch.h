#pragma once

#include <functional>
#include <vector>

// Wall-clock timing of one action, and the median of several.
class Stopwatch
{
public:
    // Milliseconds taken by the action.
    static double time (const std::function<void()>& action);

    // The median of the values (0 for none).
    static double median (std::vector<double> values);
};
