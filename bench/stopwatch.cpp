/*
 * Wall-clock timing in milliseconds with JUCE's high-resolution counter, and the median of several
 * timings.
 */
#include "bench/stopwatch.h"

#include <juce_core/juce_core.h>

#include <algorithm>

double Stopwatch::time (const std::function<void()>& action)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    action();
    return juce::Time::getMillisecondCounterHiRes() - start;
}

double Stopwatch::median (std::vector<double> values)
{
    if (values.empty())
        return 0.0;

    std::sort (values.begin(), values.end());
    const auto middle = values.size() / 2;
    // values is a copy, so sorting it leaves the caller's order alone. For 4, 1, 3, 2 the middle
    // pair 2 and 3 gives 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) * 0.5;
}
