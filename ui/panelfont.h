#pragma once

#include <juce_graphics/juce_graphics.h>

// The one place that decides which typeface the panel's own controls use:
// "Lucida Grande" on macOS, "Tahoma" on Windows, and on Linux an installed
// sans face ("DejaVu Sans" when present, else JUCE's default sans).
class PanelFont
{
public:
    // The face of buttons, labels and the About box.
    static juce::String typefaceName();

    // The face of combo-box texts: "Tahoma" wherever it exists.
    static juce::String comboTypefaceName();

    // A font of the panel face at the given height (JUCE's pixel height).
    static juce::Font withHeight (float height, int styleFlags = juce::Font::plain);

    // A font of the panel face at the given point height.
    static juce::Font withPointHeight (float pointHeight, int styleFlags = juce::Font::plain);

private:
    static juce::String linuxSansName();
};
