/*
 * Keeps the shared colour table: a single, lazily created instance whose named integer entries
 * mainColor fills from a grey level, the chosen theme and the "aeversion" accent flag. Entries
 * that depend on the grey level come from three-point ramps interpolated at the "chrome" level, so
 * each recompute stores chrome first. Readers get entries through valueI, grey, rgb and rgba, and
 * a missing name reads as 0. chooseTheme and mainCC only record settings; the table changes at the
 * next mainColor.
 */
#include "ui/jucolors.h"
#include "mainform/PreferenceKeys.h"
#include "ui/themecontrast.h"

juColors* juColors::g_instance = nullptr;

juColors* juColors::instance()
{
    // Created on the first call; after shut, the next call builds a fresh table with default
    // values.
    if (g_instance == nullptr)
        g_instance = new juColors();
    return g_instance;
}

void juColors::shut()
{
    delete g_instance;
    g_instance = nullptr;
}

juColors::juColors()
{
    values.clear();
    prefs = std::make_unique<juce::XmlElement> (PreferenceKeys::documentTag);

    controlPoints = { 38, 64, 89 };
    maintextRamp = { 164, 192, 222 };
    editRamp = { 153, 159, 166 };
    outlineRamp = { 46, 78, 109 };
    frameRamp = { 0, 19, 37 };
    blackRamp = { 0, 19, 38 };
    accentRedRamp = { 191, 210, 229 };
    accentGreenRamp = { 140, 154, 168 };

    // Fills the table for grey 64 under the standard theme; there is no "aeversion" entry yet, so
    // the red-green accent is used.
    mainColor (64);
    // Set after the recompute, because computeEntries never writes this triple.
    setTriple ("texthilite", 0, 0, 0);
}

juColors::~juColors()
{
    values.clear();
    controlPoints.clear();
}

int juColors::valueI (const juce::String& name) const
{
    return values.contains (name) ? values[name] : 0;
}

void juColors::addValue (const juce::String& name, int value)
{
    values.set (name, value);
}

void juColors::mainCC (int mode)
{
    controlPoints = mode == 1 ? juce::Array<int> { 35, 64, 75 } : juce::Array<int> { 38, 64, 89 };
}

int juColors::findX (int x, const juce::Array<int>& series) const
{
    // Levels up to 64 use the first segment and levels from 65 use the second; levels beyond the
    // outer control points are extrapolated.
    const int i = x >= 65 ? 1 : 0;
    const int x0 = controlPoints[i], x1 = controlPoints[i + 1];
    const int y0 = series[i], y1 = series[i + 1];
    // Integer division truncates: with the default points and the maintext ramp (164, 192, 222),
    // level 50 gives 164 + 28*12/26 = 176, and level 89 gives 222.
    return y0 + ((y1 - y0) * (x - x0)) / (x1 - x0);
}

int juColors::ramp (const juce::Array<int>& series) const
{
    return findX (valueI ("chrome"), series);
}

void juColors::setTriple (const juce::String& prefix, int r, int g, int b)
{
    addValue (prefix + "-r", r);
    addValue (prefix + "-g", g);
    addValue (prefix + "-b", b);
}

int juColors::themeChoice() const
{
    return automaticTheme ? automatic : theme;
}

void juColors::chooseTheme (int choice)
{
    automaticTheme = choice == automatic;
    // Choosing automatic leaves the last fixed theme in `theme`; a choice of -1 or 7 gives
    // Default.
    if (! automaticTheme)
        theme = choice >= dark && choice <= light ? choice : standard;
}

void juColors::mainColor (int g)
{
    if (automaticTheme)
    {
        // Tries the standard values first and keeps them only if the contrast check passes;
        // otherwise it recomputes for the light theme.
        theme = standard;
        computeEntries (g);
        if (ThemeContrast::textReadable (*this))
            return;
        theme = light;
    }

    computeEntries (g);
}

void juColors::computeEntries (int g)
{
    // Stored first, because every ramp call below reads "chrome".
    addValue ("chrome", g);
    addValue ("texteditbgF", ramp (editRamp));

    const bool blue = valueI ("aeversion") != 0;

    switch (theme)
    {
        case dark:
            setTriple ("listsel", g + 80, g + 80, g + 80);
            setTriple ("listselF", g + 110, g + 110, g + 110);
            addValue ("listselF-a", 150);
            addValue ("listover", g - 30);
            addValue ("aetaboff-bgr", g - 30);
            addValue ("aetaboff-bgrover", g - 20);
            addValue ("listbg", g - 10);
            addValue ("dots", g - 10);
            break;

        case light:
            // Overrides the ramp value set above; the light theme's neutral entries are constants
            // that do not depend on g.
            addValue ("texteditbgF", 240);
            if (blue)
            {
                setTriple ("listsel", 0, 119, 179);
                setTriple ("listselF", 87, 175, 200);
            }
            else
            {
                setTriple ("listsel", ramp (accentRedRamp), ramp (accentGreenRamp), 0);
                setTriple ("listselF", ramp (accentRedRamp) + 25, ramp (accentGreenRamp) + 27, 33);
            }
            addValue ("listselF-a", 150);
            addValue ("listover", 192);
            addValue ("aetaboff-bgr", 162);
            addValue ("aetaboff-bgrover", 182);
            addValue ("listbg", 212);
            addValue ("dots", 212);
            break;

        default:
            // With g = 64 this gives a selection of 154, a focused selection of 184, a hover of 44
            // and a background of 64.
            setTriple ("listsel", g + 90, g + 90, g + 90);
            setTriple ("listselF", g + 120, g + 120, g + 120);
            addValue ("listselF-a", 150);
            addValue ("listover", g - 20);
            addValue ("aetaboff-bgr", g - 20);
            addValue ("aetaboff-bgrover", g - 10);
            addValue ("listbg", g);
            addValue ("dots", g);
            break;
    }

    const bool lightText = theme == light;
    // In the light theme the text entries are 0 or 40 and the selected-row text is 230; in the
    // other themes the texts are 198 or 158 and the selected-row text is 0.
    addValue ("listseltxt", lightText ? 230 : 0);
    addValue ("aetabtxt", lightText ? 0 : 198);
    addValue ("listtext", lightText ? 0 : 198);
    addValue ("aetabofftxt", lightText ? 40 : 158);
    addValue ("tri", lightText ? 128 : 198);

    addValue ("btfr", ramp (frameRamp));
    addValue ("maintext", ramp (maintextRamp));
    addValue ("texteditbg", ramp (editRamp));
    addValue ("zbarover", ramp (outlineRamp));
    addValue ("outlineH", ramp (outlineRamp));
    addValue ("fontname", 60);
    addValue ("typetext", ramp (editRamp) - 49);
    addValue ("popbg", 220);
    const int comboSel = ramp (outlineRamp);
    setTriple ("combosel", comboSel, comboSel, comboSel);
    addValue ("focusalpha", 160);
    addValue ("aeblack", ramp (blackRamp));

    if (blue)
    {
        const int dark = ramp (blackRamp);
        setTriple ("slidetb", dark, dark, dark);
        setTriple ("slidetb-t", 51, 187, 255);
        setTriple ("focus", 51, 187, 255);
    }
    else
    {
        const int red = ramp (accentRedRamp), green = ramp (accentGreenRamp);
        setTriple ("slidetb", red, green, 0);
        setTriple ("slidetb-t", g - 20, g - 20, g - 20);
        setTriple ("focus", red, green, 0);
    }
}

juce::Colour juColors::grey (const juce::String& name) const
{
    // Only the low byte counts, so an entry of 300 gives grey 44.
    const auto v = (juce::uint8) (valueI (name) & 0xff);
    return juce::Colour (v, v, v);
}

juce::Colour juColors::rgb (const juce::String& prefix) const
{
    return juce::Colour ((juce::uint8) (valueI (prefix + "-r") & 0xff),
                         (juce::uint8) (valueI (prefix + "-g") & 0xff),
                         (juce::uint8) (valueI (prefix + "-b") & 0xff));
}

juce::Colour juColors::rgba (const juce::String& prefix, const juce::String& alphaName) const
{
    return rgb (prefix).withAlpha ((juce::uint8) (valueI (alphaName) & 0xff));
}
