#pragma once

#include <juce_graphics/juce_graphics.h>

class juColors;

// Contrast between text and its background as WCAG 2 defines it: relative
// luminance from linearised sRGB channels, ratio (L1 + 0.05) / (L2 + 0.05).
// The Automatic theme uses it to decide whether Default's greys keep the
// panel's main text readable.
struct ThemeContrast
{
    static constexpr double minimumRatio = 4.5;

    // A text entry and the entry of the background it is drawn on.
    struct Pair
    {
        const char* what;
        const char* text;
        const char* background;
    };

    // The text that must stay readable: font-list rows, favourites-tree rows
    // and the detail preview, each over the list background.
    static const Pair readableText[3];

    static double luminance (juce::Colour colour);
    // 1 (identical luminance) to 21 (black on white); order does not matter.
    static double ratio (juce::Colour a, juce::Colour b);
    static double ratio (const juColors& colours, const Pair& pair);
    // Every pair of readableText at minimumRatio or more in the current table.
    static bool textReadable (const juColors& colours);
};
