#include "ui/panelfont.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/glyphcoverage.h"

namespace
{
// The characters of the panel's labels, tabs, buttons and menus.
const char* const labelCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:-%()";

// Families whose name says sans serif (JUCE's own test) come first.
bool soundsSans (const juce::String& family)
{
    for (auto* word : { "Sans", "Verdana", "Arial", "Ubuntu" })
        if (family.containsIgnoreCase (word))
            return true;
    return false;
}
}

bool PanelFont::drawsLabels (const juce::String& family)
{
    return GlyphCoverage::drawsAll (juce::Font (family, 12.0f, juce::Font::plain), labelCharacters);
}

juce::String PanelFont::juceSansName()
{
    const juce::Font placeholder (juce::Font::getDefaultSansSerifFontName(), 12.0f, juce::Font::plain);
    const auto typeface = juce::Font::getDefaultTypefaceForFont (placeholder);
    return typeface != nullptr ? typeface->getName() : juce::String();
}

juce::String PanelFont::linuxSansName()
{
    static const juce::String name = []
    {
        // Asked of the catalogue: JUCE's list of every name sorts them all.
        if (FontCatalogue::isInstalled ("DejaVu Sans") && drawsLabels ("DejaVu Sans"))
            return juce::String ("DejaVu Sans");

        // JUCE's own default sans, as long as it has the labels' letters:
        // it can be a face of some other script only.
        const auto placeholder = juce::Font::getDefaultSansSerifFontName();
        if (drawsLabels (juceSansName()))
            return placeholder;

        const auto installed = juce::Font::findAllTypefaceNames();
        for (const bool sans : { true, false })
            for (const auto& family : installed)
                if (soundsSans (family) == sans && drawsLabels (family))
                    return family;

        return placeholder;
    }();
    return name;
}

void PanelFont::applyTo (juce::LookAndFeel& lookAndFeel)
{
   #if ! (JUCE_MAC || JUCE_WINDOWS)
    // Text in JUCE's default font follows the look and feel's sans face; it
    // is set only where JUCE's own choice cannot draw the labels.
    const auto name = typefaceName();
    if (name == juce::Font::getDefaultSansSerifFontName() || drawsLabels (juceSansName()))
        return;

    lookAndFeel.setDefaultSansSerifTypefaceName (name);
    juce::Typeface::clearTypefaceCache();
   #else
    juce::ignoreUnused (lookAndFeel);
   #endif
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
