/*
 * Paints a font's caption into a row its owner draws, working out the face, the grey and a clipped
 * box from the row's height and the starting x.
 */
#include "fontlist/boxitem.h"
#include "ui/jucolors.h"

BoxItemZ::BoxItemZ (juce::Font captionFont, int width, int height)
    : colours (juColors::instance()),
      font (std::move (captionFont)),
      boxWidth (width),
      boxHeight (height)
{
}

BoxItemZ::~BoxItemZ() = default;

juce::Font BoxItemZ::captionFont (double rowHeight)
{
    juce::Font caption;
    caption.setItalic (true);
    caption.setHeight ((float) juce::jlimit (0.1, 10000.0, 0.4 * rowHeight));
    return caption;
}

juce::Colour BoxItemZ::captionColour (const juColors& c, bool isSelected)
{
    const bool lightTheme = c.theme == juColors::light;
    int grey;

    if (isSelected)
        grey = lightTheme ? 0 : c.valueI ("fontname") - 50;
    else
        grey = lightTheme ? c.valueI ("fontname") : c.valueI ("chrome") + 90;

    const auto channel = (juce::uint8) (grey & 0xff);
    return juce::Colour (channel, channel, channel);
}

void BoxItemZ::paint (juce::Graphics& g, int x, int scaledHeight)
{
    // Undoes the owner's 0.7 scaling: a scaledHeight of 21 gives a row 30 high, and so a caption
    // 12 high.
    const auto rowHeight = scaledHeight / 0.7;

    juce::AttributedString caption;
    caption.setJustification (juce::Justification::verticallyCentred);
    caption.setWordWrap (juce::AttributedString::none);
    caption.append ("  " + font.getTypefaceName(), captionFont (rowHeight), captionColour (*colours, selected));

    const auto width = juce::jmax (0, 692 - x);
    // The box reaches 50 past the row above and below, so vertical centring puts the text at the
    // row's middle: for a row of 30 the box spans -50 to 80, centred on 15.
    const auto height = juce::jmax ((int) rowHeight, -100) + 100;
    const juce::Rectangle<int> box (x + 4, -50, width, height);

    // Text past the box's right edge is cut.
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (box);
    caption.draw (g, box.toFloat());
}
