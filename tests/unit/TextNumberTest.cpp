/*
 * Checks TextNumber::leading against a table. Leading spaces and a sign directly before the digits
 * are accepted, reading stops at the first non-digit, no digits give 0, and values beyond int
 * saturate at its limits.
 */
#include "ui/textnumber.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
TEST (TextNumber, ReadsTheLeadingNumberAsAtoiWithoutOverflow)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();

    struct Case { const char* text; int value; };
    // Leading zeros do not count towards overflow, as the last case shows.
    const Case cases[] = {
        { "", 0 },
        { "abc", 0 },
        { "20", 20 },
        { "  42px", 42 },
        { "+7", 7 },
        { "-500", -500 },
        { "- 5", 0 },
        { "12x3", 12 },
        { "0x10", 0 },
        { "2147483647", most },
        { "2147483648", most },
        { "-2147483648", least },
        { "-2147483649", least },
        { "200000000", 200000000 },
        { "99999999999", most },
        { "-99999999999999999999999", least },
        { "000000000000000000000000000012", 12 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (TextNumber::leading (c.text), c.value) << '"' << c.text << '"';
}
}
