#include "ui/panelfont.h"

juce::String PanelFont::linuxSansName()
{
    static const juce::String name = []
    {
        const auto installed = juce::Font::findAllTypefaceNames();
        if (installed.contains ("DejaVu Sans"))
            return juce::String ("DejaVu Sans");
        return juce::Font::getDefaultSansSerifFontName();
    }();
    return name;
}

juce::String PanelFont::typefaceName()
{
   #if JUCE_MAC
    return "Lucida Grande";
   #elif JUCE_WINDOWS
    return "Tahoma";
   #else
    return linuxSansName();
   #endif
}

juce::String PanelFont::comboTypefaceName()
{
   #if JUCE_MAC || JUCE_WINDOWS
    return "Tahoma";
   #else
    return linuxSansName();
   #endif
}

juce::Font PanelFont::withHeight (float height, int styleFlags)
{
    return juce::Font (typefaceName(), height, styleFlags);
}

juce::Font PanelFont::withPointHeight (float pointHeight, int styleFlags)
{
    return withHeight (pointHeight, styleFlags).withPointHeight (pointHeight);
}
