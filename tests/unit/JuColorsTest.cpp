/*
 * Tests the colour table reached through juColors::instance(): its defaults, how mainColor
 * recomputes entries from theme, accent and grey using the control points that mainCC picks, and
 * the store behind valueI and addValue. The rgb, rgba and grey readers are checked on stored
 * values. Every case goes through FreshColours, so no state carries between tests.
 */
#include "ui/jucolors.h"

#include <gtest/gtest.h>

namespace
{
// A fresh colour table for each case, shut afterwards so other tests get
// a new one too.
struct FreshColours
{
    // Shutting first discards any table another test left, so instance() builds a new one.
    FreshColours() { juColors::shut(); table = juColors::instance(); }
    ~FreshColours() { juColors::shut(); }
    // Lets cases write colours->member as if holding the table pointer.
    juColors* operator->() const { return table; }
    juColors* table;
};

struct Setup
{
    int theme;
    int accent;             // "aeversion"
    int mode;               // control points: 1 -> (35, 64, 75), else (38, 64, 89)
    int grey;
};

struct Expectation
{
    const char* name;
    Setup setup;
    const char* entry;
    int value;
};
}

// The state before any mainColor call: theme 1, control points 38, 64, 89, and entries matching
// grey 64.
TEST (JuColors, ANewTableHasTheDefaultThemeAtGrey64)
{
    FreshColours colours;
    EXPECT_EQ (colours->theme, 1);
    EXPECT_EQ (colours->controlPoints, (juce::Array<int> { 38, 64, 89 }));
    EXPECT_EQ (colours->prefs->getTagName(), "Glyphary");

    const std::pair<const char*, int> entries[] = {
        { "chrome", 64 }, { "listbg", 64 }, { "listsel-r", 154 }, { "listselF-r", 184 }, { "texteditbgF", 159 },
        { "btfr", 19 }, { "aeblack", 19 }, { "maintext", 192 }, { "typetext", 110 },
        { "focus-r", 210 }, { "focus-g", 154 }, { "focus-b", 0 }, { "texthilite-r", 0 }, { "fontname", 60 },
        { "popbg", 220 }, { "focusalpha", 160 }, { "listselF-a", 150 },
    };
    for (auto [entry, value] : entries)
        EXPECT_EQ (colours->valueI (entry), value) << entry;
}

TEST (JuColors, EntriesFollowThemeGreyAndAccent)
{
    // Expressions show the interpolation: maintext runs 164, 192, 222 at 38, 64, 89, so grey 76 is
    // 12 of 25 steps into segment 1 and gives 192 + 360 / 25 = 206, truncated. Below 38 segment 0
    // extends: btfr at 20 is (19 * -18) / 26 = -13.
    const Expectation cases[] = {
        { "ramp start", { 1, 0, 0, 38 }, "maintext", 164 },
        { "ramp end", { 1, 0, 0, 89 }, "maintext", 222 },
        { "segment 1, truncated", { 1, 0, 0, 76 }, "maintext", 192 + (30 * 12) / 25 },
        { "64 is segment 0 and exactly Y1", { 1, 0, 0, 64 }, "outlineH", 78 },
        { "65 is segment 1", { 1, 0, 0, 65 }, "outlineH", 78 + (31 * 1) / 25 },
        { "below X0 extends linearly", { 1, 0, 0, 20 }, "btfr", 0 + (19 * -18) / 26 },
        { "points (35, 64, 75)", { 1, 0, 1, 75 }, "maintext", 222 },
        { "light blue selection", { 2, 1, 0, 120 }, "listsel-g", 119 },
        { "light blue focus", { 2, 1, 0, 30 }, "focus-b", 255 },
        { "light amber match", { 2, 0, 0, 120 }, "listselF-r", 277 },
        { "light fixed list", { 2, 0, 0, 50 }, "listbg", 212 },
        { "light search box", { 2, 0, 0, 50 }, "texteditbgF", 240 },
        { "light text", { 2, 0, 0, 50 }, "listseltxt", 230 },
        { "dark tab below zero", { 0, 0, 0, 20 }, "aetaboff-bgr", -10 },
        { "dark selection", { 0, 0, 0, 50 }, "listsel-b", 130 },
        { "dark list", { 0, 0, 0, 50 }, "listbg", 40 },
        { "default hover", { 1, 0, 0, 50 }, "listover", 30 },
        { "blue slider text", { 1, 1, 0, 89 }, "slidetb-r", 38 },
        { "amber slider highlight", { 1, 0, 0, 89 }, "slidetb-t-g", 69 },
        { "never stored", { 1, 0, 0, 64 }, "btnfr", 0 },
    };

    // Each case sets theme, accent through the aeversion entry and control points before mainColor
    // recomputes, then reads back one entry.
    for (const auto& c : cases)
    {
        FreshColours colours;
        colours->theme = c.setup.theme;
        colours->addValue ("aeversion", c.setup.accent);
        colours->mainCC (c.setup.mode);
        colours->mainColor (c.setup.grey);
        EXPECT_EQ (colours->valueI (c.entry), c.value) << c.name;
    }
}

// The colour readers keep only the low byte of a stored value: 277 gives red 21 and -10 gives 246.
TEST (JuColors, ColoursUseTheLowEightBits)
{
    FreshColours colours;
    colours->theme = 2;
    colours->mainColor (120);
    EXPECT_EQ (colours->rgb ("listselF").getRed(), 277 & 0xff);

    colours->theme = 0;
    colours->mainColor (20);
    EXPECT_EQ (colours->grey ("aetaboff-bgr"), juce::Colour (246, 246, 246));
    EXPECT_EQ (colours->rgba ("listselF", "listselF-a").getAlpha(), 150);
    // An unknown name reads as 0 and so yields opaque black.
    EXPECT_EQ (colours->grey ("btnrf"), juce::Colours::black);
}

// Setting theme alone changes nothing until mainColor runs again, here with the current grey taken
// from chrome.
TEST (JuColors, AThemeChangeShowsOnlyAfterTheNextRecompute)
{
    FreshColours colours;
    colours->theme = 2;
    EXPECT_EQ (colours->valueI ("listbg"), 64);
    colours->mainColor (colours->valueI ("chrome"));
    EXPECT_EQ (colours->valueI ("listbg"), 212);
}

TEST (JuColors, ValuesAreStoredAndReadByName)
{
    FreshColours colours;
    // An unknown name reads as 0 without being added; a second addValue on a name overwrites the
    // first.
    EXPECT_EQ (colours->valueI ("nothing"), 0);
    EXPECT_FALSE (colours->values.contains ("nothing")) << "reading never inserts";
    colours->addValue ("textWhilite-r", 17);
    colours->addValue ("textWhilite-r", 18);
    EXPECT_EQ (colours->valueI ("textWhilite-r"), 18);
}
