// A system colour component (0 to 1) becomes a theme channel: 255 x the
// component, rounded to the nearest integer with halves to even, whatever
// rounding mode the host left the thread in.

#include "mainform/SelectionColours.h"

#include <gtest/gtest.h>

#include <cfenv>

TEST (SelectionColours, ComponentsBecomeRoundedChannels)
{
    struct Case { double component; int channel; };
    const Case cases[] = {
        { 0.0, 0 }, { 1.0, 255 },
        { 0.5, 128 },                       // 127.5: the even neighbour
        { 179.0 / 255.0, 179 },             // a system colour given in bytes comes back exactly
        { 127.49 / 255.0, 127 }, { 127.51 / 255.0, 128 },
        { -0.2, 0 }, { 1.3, 255 },          // extended-range components are clamped
    };
    for (const int mode : { FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO })
    {
        std::fesetround (mode);
        for (const auto& c : cases)
            EXPECT_EQ (SelectionColours::channelFromComponent (c.component), c.channel)
                << c.component << " in rounding mode " << mode;
        EXPECT_EQ (std::fegetround(), mode) << "the caller's rounding mode is left alone";
    }
    std::fesetround (FE_TONEAREST);
}
