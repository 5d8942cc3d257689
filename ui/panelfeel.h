#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The panel's default look-and-feel: JUCE's V3 look, with the typeface of
// an installed family found by a search of the catalogue's sorted face list
// (JUCE's own lookup passes over every face, which a page of rows in a
// library of 100,000 families pays for at every new row).
class PanelFeel : public juce::LookAndFeel_V3
{
public:
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
};
