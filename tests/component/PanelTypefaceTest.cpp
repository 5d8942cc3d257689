#include <gtest/gtest.h>

#include "fontlist/glyphcoverage.h"
#include "support/PixelTools.h"
#include "support/ScriptFonts.h"
#include "ui/panelfont.h"

namespace
{
// Ink of a text drawn in a font.
juce::Image drawn (const juce::String& text, const juce::Font& font)
{
    juce::Image image (juce::Image::ARGB, 200, 30, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    g.setFont (font);
    g.drawText (text, 4, 0, 196, 30, juce::Justification::centredLeft, false);
    return image;
}

bool sameImages (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}
}

// Run by CTest's legible_faces with the fixture fonts and the script fonts
// (no DejaVu Sans): JUCE's own default sans is then "Ivrit Sans", a face
// with Hebrew letters only, whose name says "Sans".
TEST (LegibleFacesPanelTypeface, ThePanelTypefaceIsAFaceWithTheLabelsLettersWhenJucesDefaultHasNone)
{
    ScriptFonts::ensureInstalled();
    const juce::Font placeholder (juce::Font::getDefaultSansSerifFontName(), 14.0f, juce::Font::plain);
    ASSERT_EQ (juce::Font::getDefaultTypefaceForFont (placeholder)->getName(), "Ivrit Sans")
        << "run with JUCE_FONT_PATH naming tests/fixtures/fonts and tests/fixtures/scriptfonts only";

    const auto name = PanelFont::typefaceName();
    EXPECT_EQ (name, "Arial"); // the first sans family with Latin letters
    EXPECT_TRUE (PanelFont::drawsLabels (name));
    EXPECT_EQ (PanelFont::comboTypefaceName(), name);

    // Text in JUCE's default font (what look-and-feels draw labels, tabs and
    // editors with) follows the panel typeface once the look and feel is set up.
    juce::LookAndFeel_V3 lookAndFeel;
    PanelFont::applyTo (lookAndFeel);
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    const juce::Font defaultFont (14.0f);
    EXPECT_EQ (defaultFont.getTypefacePtr()->getName(), name);
    EXPECT_TRUE (sameImages (drawn ("Refresh fonts", defaultFont), drawn ("Refresh fonts", juce::Font (name, 14.0f, 0))));
    EXPECT_FALSE (sameImages (drawn ("Refresh fonts", defaultFont), drawn ("Refresh fonts", juce::Font ("Ivrit Sans", 14.0f, 0))));

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}
