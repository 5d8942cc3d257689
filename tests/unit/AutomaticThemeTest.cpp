#include "fontlist/boxitem.h"
#include "ui/greylevel.h"
#include "ui/jucolors.h"
#include "ui/themecontrast.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace
{
// A fresh colour table, shut afterwards so other tests get a new one too.
struct FreshColours
{
    FreshColours() { juColors::shut(); table = juColors::instance(); }
    ~FreshColours() { juColors::shut(); }
    juColors* operator->() const { return table; }
    juColors& operator*() const { return *table; }
    juColors* table;
};

std::map<juce::String, int> tableOf (const juColors& colours)
{
    std::map<juce::String, int> entries;
    for (juce::HashMap<juce::String, int>::Iterator it (colours.values); it.next();)
        entries[it.getKey()] = it.getValue();
    return entries;
}

// The whole table a fixed theme gives for grey g (accent and points as set).
std::map<juce::String, int> tableFor (juColors& colours, int theme, int g)
{
    const int choice = colours.themeChoice();
    colours.chooseTheme (theme);
    colours.mainColor (g);
    auto entries = tableOf (colours);
    colours.chooseTheme (choice);
    return entries;
}

// Grey levels the watcher can report: the red channel / 255 runs to 257.
constexpr int highestGrey = 257;

// The worst contrast of text that no theme recolours (or that only follows
// the theme without a readability rule), collected over a sweep and printed
// for the record: only the main text is held to 4.5:1.
struct UnchangedTextFigures
{
    struct Figure
    {
        const char* what;
        std::function<double (const juColors&)> contrast;
        double worst = 100.0;
        int worstGrey = -1, below = 0, cases = 0;
        std::vector<bool> belowAt = std::vector<bool> (256);
    };

    static double greys (const juColors& c, const char* text, const char* background)
    {
        return ThemeContrast::ratio (c.grey (text), c.grey (background));
    }

    std::vector<Figure> figures {
        { "labels, button text (maintext on chrome)", [] (const juColors& c) { return greys (c, "maintext", "chrome"); } },
        { "captions (caption grey on listbg)", [] (const juColors& c) { return ThemeContrast::ratio (BoxItemZ::captionColour (c, false), c.grey ("listbg")); } },
        { "selected captions (on listsel)", [] (const juColors& c) { return ThemeContrast::ratio (BoxItemZ::captionColour (c, true), c.rgb ("listsel")); } },
        { "selected rows (listseltxt on listsel)", [] (const juColors& c) { return ThemeContrast::ratio (c.grey ("listseltxt"), c.rgb ("listsel")); } },
        { "sample field text (btfr on texteditbg)", [] (const juColors& c) { return greys (c, "btfr", "texteditbg"); } },
        { "sample field prompt (typetext on texteditbg)", [] (const juColors& c) { return greys (c, "typetext", "texteditbg"); } },
    };

    void add (const juColors& colours, int g)
    {
        for (auto& f : figures)
        {
            const double r = f.contrast (colours);
            ++f.cases;
            if (r < ThemeContrast::minimumRatio)
            {
                ++f.below;
                f.belowAt[(size_t) g] = true;
            }
            if (r < f.worst)
            {
                f.worst = r;
                f.worstGrey = g;
            }
        }
    }

    // "a-b, c-d": the runs of greys where the flag is set.
    static std::string runs (const std::vector<bool>& flags)
    {
        std::string out;
        for (size_t g = 0; g < flags.size();)
        {
            if (! flags[g]) { ++g; continue; }
            size_t end = g;
            while (end + 1 < flags.size() && flags[end + 1])
                ++end;
            out += (out.empty() ? "" : ", ") + std::to_string (g) + (end > g ? "-" + std::to_string (end) : "");
            g = end + 1;
        }
        return out.empty() ? "none" : out;
    }

    void print() const
    {
        for (const auto& f : figures)
            std::cout << "[ figures  ] " << std::left << std::setw (46) << f.what << std::fixed << std::setprecision (2)
                      << " worst " << f.worst << ":1 at grey " << f.worstGrey << "; under 4.5:1 in " << f.below
                      << " of " << f.cases << " cases, at greys " << runs (f.belowAt) << "\n";
    }
};
}

TEST (ThemeContrast, MatchesTheWcagFormula)
{
    const struct { juce::Colour a, b; double ratio; } cases[] = {
        { juce::Colours::black, juce::Colours::white, 21.0 },
        { juce::Colours::white, juce::Colours::black, 21.0 },
        { juce::Colour (0x77, 0x77, 0x77), juce::Colours::white, 4.48 },   // the well-known just-failing grey
        { juce::Colour (0x76, 0x76, 0x76), juce::Colours::white, 4.54 },
        { juce::Colour (198, 198, 198), juce::Colour (200, 200, 200), 1.02 },
        { juce::Colour (50, 50, 50), juce::Colour (50, 50, 50), 1.0 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (ThemeContrast::ratio (c.a, c.b), c.ratio, 0.01) << c.a.toString() << " on " << c.b.toString();
}

TEST (AutomaticTheme, IsStoredAsAChoiceBesideTheThreeThemes)
{
    FreshColours colours;
    const struct { int chosen, choice, theme; } cases[] = {
        { 3, 3, 1 },    // nothing computed yet: the table still holds Default
        { 2, 2, 2 },
        { 0, 0, 0 },
        { 7, 1, 1 },    // out of range
        { -1, 1, 1 },
    };
    for (const auto& c : cases)
    {
        colours->chooseTheme (c.chosen);
        EXPECT_EQ (colours->themeChoice(), c.choice) << c.chosen;
        EXPECT_EQ (colours->theme, c.theme) << c.chosen;
    }
}

// Every grey the host can report, both accents and both sets of control
// points: under Automatic the rows, the tree and the preview keep 4.5:1, and
// the table is exactly Default's where Default manages that, else exactly Light's.
TEST (AutomaticTheme, KeepsTheMainTextReadableAtEveryHostGrey)
{
    FreshColours colours;
    std::vector<bool> defaultAt (256);
    UnchangedTextFigures unchanged;

    for (int mode : { 0, 1 })
        for (int accent : { 0, 1 })
        {
            colours->mainCC (mode);
            colours->addValue ("aeversion", accent);

            for (int g = 0; g <= highestGrey; ++g)
            {
                SCOPED_TRACE (juce::String ("grey ") + juce::String (g) + " accent " + juce::String (accent)
                              + " mode " + juce::String (mode));
                const auto standard = tableFor (*colours, juColors::standard, g);
                const auto light = tableFor (*colours, juColors::light, g);

                colours->chooseTheme (juColors::automatic);
                colours->mainColor (g);

                for (const auto& pair : ThemeContrast::readableText)
                    EXPECT_GE (ThemeContrast::ratio (*colours, pair), ThemeContrast::minimumRatio) << pair.what;

                const bool defaultReadable = ThemeContrast::ratio (greyLevel (standard.at ("listtext")),
                                                                   greyLevel (standard.at ("listbg")))
                                             >= ThemeContrast::minimumRatio;
                EXPECT_EQ (colours->theme, defaultReadable ? juColors::standard : juColors::light);
                EXPECT_EQ (tableOf (*colours), defaultReadable ? standard : light);
                EXPECT_EQ (colours->themeChoice(), juColors::automatic);

                if (g <= 255)
                {
                    unchanged.add (*colours, g);
                    defaultAt[(size_t) g] = defaultReadable;
                }
            }
        }

    // Default from black up to a mid grey, Light above: the host's own 64
    // stays Default, the 200 of a bright host is Light.
    const int firstLight = (int) (std::find (defaultAt.begin(), defaultAt.end(), false) - defaultAt.begin());
    const int lastDefault = firstLight - 1;
    EXPECT_EQ (std::find (defaultAt.begin() + firstLight, defaultAt.end(), true), defaultAt.end());
    EXPECT_GT (lastDefault, 64);
    EXPECT_LT (firstLight, 200);
    std::cout << "[ figures  ] Automatic: Default for greys 0.." << lastDefault << ", Light for "
              << firstLight << "..255\n";
    unchanged.print();
}
