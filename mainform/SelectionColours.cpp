/*
 * Converts the system's colour components to 0..255 channels and stores them in the colour table
 * as three values named after a prefix, so selection colours can be looked up like other theme
 * entries.
 */
#include "mainform/SelectionColours.h"
#include "ui/jucolors.h"

#include <cfenv>
#include <cmath>

namespace SelectionColours
{
int channelFromComponent (double component)
{
    // nearbyint follows the rounding mode; round-to-nearest rounds halves to even.
    const int previousMode = std::fegetround();
    std::fesetround (FE_TONEAREST);
    const auto channel = std::nearbyint (255.0 * component);
    std::fesetround (previousMode);
    return (int) std::fmin (255.0, std::fmax (0.0, channel));
}

void store (juColors& colours, const char* prefix, Rgb colour)
{
    const juce::String name (prefix);
    colours.addValue (name + "-r", colour.red);
    colours.addValue (name + "-g", colour.green);
    colours.addValue (name + "-b", colour.blue);
}
}
