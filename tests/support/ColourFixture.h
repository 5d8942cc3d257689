#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "ui/jucolors.h"

// One combination of the inputs of the colour table.
struct ThemeCase
{
    int theme;
    int grey;
    int aeversion;
    const char* name;
};

inline void PrintTo (const ThemeCase& c, std::ostream* os) { *os << c.name; }

// Puts the shared colour table back into its start-up state: Default theme,
// grey 64, amber accent, standard control points, no stored theme choice.
inline void restoreColourTable()
{
    auto& colours = *juColors::instance();
    colours.chooseTheme (juColors::standard);
    colours.mainCC (0);
    colours.addValue ("aeversion", 0);
    colours.mainColor (64);
    colours.prefs->removeAttribute ("colortheme");
}

// Base for tests that change the shared colour table; restores it afterwards.
class ColourFixture : public ::testing::Test
{
protected:
    void TearDown() override { restoreColourTable(); }

    void useTheme (int theme, int grey, int aeversion)
    {
        colours.theme = theme;
        colours.addValue ("aeversion", aeversion);
        colours.mainColor (grey);
    }

    void useTheme (const ThemeCase& c) { useTheme (c.theme, c.grey, c.aeversion); }

    juce::Colour grey (const char* name) const { return colours.grey (name); }
    juce::Colour rgb (const char* prefix) const { return colours.rgb (prefix); }
    int chrome() const { return colours.valueI ("chrome"); }

    juColors& colours = *juColors::instance();
};

// A ColourFixture run once per theme case, the theme applied before the test.
class ThemedFixture : public ColourFixture,
                      public ::testing::WithParamInterface<ThemeCase>
{
protected:
    void SetUp() override { useTheme (GetParam()); }
};

// Dark, Default and Light, amber and blue accents, greys below, at and above
// the middle control point.
inline std::vector<ThemeCase> themeCases()
{
    return { { juColors::dark,     50, 0, "DarkAmberGrey50" },
             { juColors::standard, 64, 0, "DefaultAmberGrey64" },
             { juColors::standard, 80, 1, "DefaultBlueGrey80" },
             { juColors::light,    90, 1, "LightBlueGrey90" },
             { juColors::light,    40, 0, "LightAmberGrey40" } };
}

inline std::string themeCaseName (const ::testing::TestParamInfo<ThemeCase>& info)
{
    return info.param.name;
}
