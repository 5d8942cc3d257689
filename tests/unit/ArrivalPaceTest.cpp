#include <gtest/gtest.h>

#include "fontlist/arrivalpace.h"

// A step's cost, as the panel's merge shows it: a part that follows the
// catalogue's size, and a part per arrival.
struct StepCost
{
    const char* name;
    double fixedMs, perArrivalMs;
    double of (size_t arrivals) const { return fixedMs + perArrivalMs * (double) arrivals; }
};

// With a backlog that never runs out, the pace settles on steps within the
// budget that are not needlessly small: doubling again would no longer be
// within half of it, or the batch is at its bounds.
TEST (ArrivalPace, SettlesOnTheLargestStepWithinTheBudget)
{
    const StepCost costs[] = {
        { "cheap arrivals, small catalogue", 0.1, 0.0005 },
        { "a 10,000-family catalogue",       0.8, 0.0030 },
        { "slow machine",                    1.5, 0.0120 },
        { "catalogue alone over budget",     5.0, 0.0030 },
    };

    for (const auto& cost : costs)
    {
        ArrivalPace pace;
        for (int step = 0; step < 40; ++step)
            pace.took (pace.batch(), cost.of (pace.batch()));

        for (int step = 0; step < 20; ++step)
        {
            const auto batch = pace.batch();
            ASSERT_GE (batch, ArrivalPace::fewest) << cost.name;
            ASSERT_LE (batch, ArrivalPace::most) << cost.name;
            if (batch > ArrivalPace::fewest)
                EXPECT_LE (cost.of (batch), ArrivalPace::budgetMs) << cost.name << ", batch " << batch;
            if (batch < ArrivalPace::most && cost.of (batch) <= ArrivalPace::budgetMs)
                EXPECT_GE (cost.of (batch), ArrivalPace::budgetMs / 2) << cost.name << ", batch " << batch;
            pace.took (batch, cost.of (batch));
        }
    }
}

// A step that merged less than the batch (the panel caught up) says nothing
// about larger ones; one that overran halves the next at once.
TEST (ArrivalPace, GrowsOnlyOnFullStepsAndShrinksOnAnOverrun)
{
    ArrivalPace pace;
    const auto first = pace.batch();
    pace.took (first / 4, 0.01);
    EXPECT_EQ (pace.batch(), first);
    pace.took (first, 0.01);
    EXPECT_EQ (pace.batch(), first * 2);
    pace.took (10, ArrivalPace::budgetMs * 3);
    EXPECT_EQ (pace.batch(), first);
}
