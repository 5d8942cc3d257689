/*
 * Paints one list row in layers: a hover band, the selection band over it, then a body chosen by
 * the row's state. A missing family gets its name plus missingSuffix in the panel's typeface. A
 * face that cannot draw every character of the row's text gets StandInRow's name and sample. Any
 * other row draws its text in the family's own face, followed by a caption naming the family when
 * a sample text is set. Search matches are cut out of the name and drawn in black on a highlight.
 */
#include "fontlist/fontrowpainter.h"
#include "fontlist/boxitem.h"
#include "fontlist/familyfilter.h"
#include "fontlist/glyphcoverage.h"
#include "fontlist/standinrow.h"
#include "ui/jucolors.h"

namespace
{
// Left inset of the row's text; highlights add it too so they line up with the text.
constexpr float textLeft = 7.0f;

void drawLeft (juce::Graphics& g, const juce::String& text, float x, float y, float width, float height)
{
    g.drawText (text, juce::Rectangle<float> (x, y, width, height), juce::Justification::left, false);
}
}

juce::Font FontRowPainter::rowFont (const juce::String& family, int sampleSize)
{
    // A default font with only the name changed (the empty name included).
    return juce::Font (family, (float) sampleSize, juce::Font::plain);
}

void FontRowPainter::paint (juce::Graphics& g, const Row& row, int width, int height, const juColors& colours)
{
    // Leaves one pixel free at each side of the row.
    const juce::Rectangle<int> band (1, 0, width - 2, height);

    if (row.hovered)
    {
        g.setColour (colours.grey ("listover").withAlpha ((juce::uint8) 100));
        g.fillRect (band);
    }

    // Drawn over the hover band: a selected row under the mouse shows only this.
    if (row.selected)
    {
        g.setColour (colours.rgb ("listsel"));
        g.fillRect (band);
    }

    if (row.missing)
    {
        paintMissing (g, row, width, height, colours);
        return;
    }

    const auto font = rowFont (row.family, row.sampleSize);

    // Tests the text the row would draw: the sample, else the typeface name.
    if (GlyphCoverage::missesSome (font, row.sampleText.isNotEmpty() ? row.sampleText : font.getTypefaceName()))
    {
        paintStandIn (g, row, font, width, height, colours);
        return;
    }

    g.setFont (font);

    // A text box one ascent high, placed so the ascent sits mid-row.
    const auto ascent = font.getAscent();
    // Height 30 and ascent 20 give top 5. The text box is snapped down to a whole pixel, while
    // paintName's highlight keeps the unrounded top.
    const auto top = (height - ascent) * 0.5f;
    const auto textColour = colours.grey (row.selected ? "listseltxt" : "listtext");

    // With a sample text the name lives in the caption, where paintCaption highlights the match,
    // so the sample is drawn plain.
    if (row.filterText.isEmpty() || row.sampleText.isNotEmpty())
    {
        g.setColour (textColour);
        const auto text = row.sampleText.isNotEmpty() ? row.sampleText : font.getTypefaceName();
        drawLeft (g, text, textLeft, (float) (int) top, (float) width, ascent);
    }
    else
    {
        paintName (g, row, font.getTypefaceName(), font, top, ascent, width, textColour, colours);
    }

    if (row.sampleText.isNotEmpty())
        paintCaption (g, row, font, width, height, colours);
}

void FontRowPainter::paintStandIn (juce::Graphics& g, const Row& row, const juce::Font& face, int width, int height,
                                   const juColors& colours)
{
    // The name in the panel's typeface takes the place of the text the face
    // cannot draw, placed as that text would be; no caption repeats it.
    const auto font = StandInRow::nameFont (row.sampleSize);
    g.setFont (font);

    const auto ascent = font.getAscent();
    const auto top = (height - ascent) * 0.5f;
    const auto textColour = colours.grey (row.selected ? "listseltxt" : "listtext");

    if (row.filterText.isEmpty())
    {
        g.setColour (textColour);
        drawLeft (g, row.family, textLeft, (float) (int) top, (float) width, ascent);
    }
    else
    {
        paintName (g, row, row.family, font, top, ascent, width, textColour, colours);
    }

    g.setColour (textColour);
    // Given the name's baseline, top plus ascent, as its vertical position.
    StandInRow::paintSample (g, face, font, row.family, textLeft, (float) (int) top + ascent);
}

void FontRowPainter::paintMissing (juce::Graphics& g, const Row& row, int width, int height, const juColors& colours)
{
    // No face to draw with: the name, marked, in the panel's typeface.
    const auto font = StandInRow::nameFont (row.sampleSize);
    g.setFont (font);

    const auto ascent = font.getAscent();
    const auto top = (height - ascent) * 0.5f;
    const auto textColour = colours.grey (row.selected ? "listseltxt" : "listtext");
    // The suffix joins the name before splitting, so a search text can match inside it too.
    const auto text = row.family + missingSuffix;

    if (row.filterText.isEmpty())
    {
        g.setColour (textColour);
        drawLeft (g, text, textLeft, (float) (int) top, (float) width, ascent);
    }
    else
    {
        paintName (g, row, text, font, top, ascent, width, textColour, colours);
    }
}

void FontRowPainter::paintName (juce::Graphics& g, const Row& row, const juce::String& name, const juce::Font& font,
                                float top, float ascent, int width, juce::Colour textColour, const juColors& colours)
{
    const auto parts = FamilyFilter::split (name, row.filterText);
    const auto prefixWidth = font.getStringWidthFloat (parts.prefix);
    const auto matchWidth = font.getStringWidthFloat (parts.match);
    // The suffix starts at the width of prefix and match measured as one string, so spacing
    // between them counts as it does when they are drawn together.
    const auto prefixAndMatchWidth = font.getStringWidthFloat (parts.prefix + parts.match);
    const auto textTop = (float) (int) top;

    g.setColour (colours.rgba ("listselF", "listselF-a"));
    g.fillRect (juce::Rectangle<float> (prefixWidth + textLeft, top, matchWidth, ascent));

    g.setColour (juce::Colours::black);
    drawLeft (g, parts.match, prefixWidth + textLeft, textTop, (float) width, ascent);

    g.setColour (textColour);
    drawLeft (g, parts.prefix, textLeft, textTop, (float) width, ascent);
    drawLeft (g, parts.suffix, prefixAndMatchWidth + textLeft, textTop, (float) width, ascent);
}

void FontRowPainter::paintCaption (juce::Graphics& g, const Row& row, const juce::Font& font, int width, int height,
                                   const juColors& colours)
{
    // The row height implied by the sample size (sampleSize 20 gives about 28.6), which sizes the
    // caption font and its box.
    const auto rowHeight = row.sampleSize / 0.7;
    const auto sampleWidth = font.getStringWidthFloat (row.sampleText);
    const auto caption = BoxItemZ::captionFont (rowHeight);
    const auto parts = FamilyFilter::split (row.family, row.filterText);
    const auto prefixWidth = caption.getStringWidthFloat (parts.prefix);
    const auto matchWidth = caption.getStringWidthFloat (parts.match);
    const auto gap = caption.getStringWidthFloat ("  ");
    const auto captionAscent = caption.getAscent();

    // The highlight is placed after the two-space gap, the sample and the prefix, matching where
    // the appended caption puts the match.
    g.setColour (colours.rgba ("listselF", "listselF-a"));
    g.fillRect (juce::Rectangle<float> (gap + sampleWidth + prefixWidth + textLeft, (height - captionAscent) * 0.5f,
                                        matchWidth, captionAscent));

    const auto grey = BoxItemZ::captionColour (colours, row.selected);
    juce::AttributedString text;
    text.setJustification (juce::Justification::verticallyCentred);
    text.setWordWrap (juce::AttributedString::none);

    if (row.filterText.isNotEmpty())
    {
        text.append ("  " + parts.prefix, caption, grey);

        if (parts.match.isNotEmpty())
            text.append (parts.match, caption, juce::Colours::black);

        if (parts.suffix.isNotEmpty())
            text.append (parts.suffix, caption, grey);
    }
    else
    {
        text.append ("  " + row.family, caption, grey);
    }

    // Reaches 50 pixels above and below the row, so the caption is centred on it.
    const auto boxWidth = juce::jmax ((float) width - sampleWidth - 2.0f, 8.0f) - 8.0f;
    // For sampleSize 20 the box spans y -50 to 78, so vertically centred text sits near y 14,
    // mid-row.
    const auto boxHeight = (float) (juce::jmax ((int) std::floor (rowHeight), -100) + 100);
    const juce::Rectangle<float> box (sampleWidth + 6.0f, -50.0f, boxWidth, boxHeight);

    // Text past the box's right edge is cut.
    const juce::Graphics::ScopedSaveState saved (g);
    // The saved state restores the clip when this function returns.
    g.reduceClipRegion (box.getSmallestIntegerContainer());
    text.draw (g, box);
}
