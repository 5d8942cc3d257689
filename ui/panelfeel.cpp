#include "ui/panelfeel.h"
#include "fontlist/fontcatalogue.h"

// Asks FontCatalogue first; a null result falls back to the V3 lookup.
juce::Typeface::Ptr PanelFeel::getTypefaceForFont (const juce::Font& font)
{
    if (auto typeface = FontCatalogue::typefaceFor (font))
        return typeface;

    return juce::LookAndFeel_V3::getTypefaceForFont (font);
}
