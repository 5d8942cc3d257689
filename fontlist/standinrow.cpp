#include "fontlist/standinrow.h"
#include "fontlist/glyphcoverage.h"
#include "ui/panelfont.h"

juce::Font StandInRow::nameFont (int sampleSize)
{
    return PanelFont::withHeight ((float) sampleSize);
}

void StandInRow::paintSample (juce::Graphics& g, const juce::Font& face, const juce::Font& font,
                              const juce::String& name, float x, float baseline)
{
    const auto sample = GlyphCoverage::sampleOf (face, sampleLength);

    if (sample.isEmpty())
        return;

    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (face, sample, x + font.getStringWidthFloat (name + "  "), baseline);
    glyphs.draw (g);
}
