/*
 * Computes WCAG contrast for theme checks. Each channel is linearised and weighted into a
 * luminance, and two luminances give a ratio. textReadable tests each readableText pair of
 * juColors grey entries against minimumRatio.
 */
#include "ui/themecontrast.h"
#include "ui/jucolors.h"

#include <cmath>

const ThemeContrast::Pair ThemeContrast::readableText[3] = {
    { "font-list rows", "listtext", "listbg" },
    { "favourites tree", "listtext", "listbg" },
    { "detail preview", "listtext", "listbg" },
};

namespace
{
double linear (juce::uint8 channel)
{
    const double c = channel / 255.0;
    // Channels up to 0.04045 are scaled linearly; larger ones follow the 2.4 power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow ((c + 0.055) / 1.055, 2.4);
}
}

double ThemeContrast::luminance (juce::Colour colour)
{
    return 0.2126 * linear (colour.getRed()) + 0.7152 * linear (colour.getGreen()) + 0.0722 * linear (colour.getBlue());
}

double ThemeContrast::ratio (juce::Colour a, juce::Colour b)
{
    const double la = luminance (a), lb = luminance (b);
    // Example: white (1.0) on black (0.0) gives 1.05 / 0.05 = 21.
    return (juce::jmax (la, lb) + 0.05) / (juce::jmin (la, lb) + 0.05);
}

double ThemeContrast::ratio (const juColors& colours, const Pair& pair)
{
    return ratio (colours.grey (pair.text), colours.grey (pair.background));
}

bool ThemeContrast::textReadable (const juColors& colours)
{
    for (const auto& pair : readableText)
        if (ratio (colours, pair) < minimumRatio)
            return false;
    return true;
}
