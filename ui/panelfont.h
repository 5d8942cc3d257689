#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The one place that decides which typeface the panel's own controls use:
// "Lucida Grande" on macOS, "Tahoma" on Windows, and on Linux an installed
// face that has the labels' letters: "DejaVu Sans" when present, else JUCE's
// default sans, unless that face lacks them (a face of another script only),
// in which case the first family that has them, sans families first.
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

    // Makes text in JUCE's default font use the panel face where JUCE's own
    // default sans lacks the labels' letters (Linux); elsewhere nothing.
    static void applyTo (juce::LookAndFeel& lookAndFeel);

    // Whether the family's face has every character of the panel's labels.
    static bool drawsLabels (const juce::String& family);

private:
    static juce::String linuxSansName();
    // The family JUCE's default sans placeholder resolves to.
    static juce::String juceSansName();
};
