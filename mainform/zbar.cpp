#include "mainform/zbar.h"
#include "ui/jucolors.h"

zBar::zBar (juce::StretchableLayoutManager* layout, int itemIndex, bool isVertical)
    : juce::StretchableLayoutResizerBar (layout, itemIndex, isVertical),
      colours (juColors::instance())
{
}

void zBar::paint (juce::Graphics& g)
{
    g.fillAll (colours->grey (mouseOver ? "zbarover" : "chrome"));

    // 7 pixels are kept free above and below the lines; a bar too short for
    // that has no lines.
    const int lineHeight = getHeight() - 14;
    if (lineHeight <= 0)
        return;

    g.setColour (colours->grey ("btfr"));
    g.fillRect (4, 7, 1, lineHeight);
    g.setColour (colours->grey ("outlineH"));
    g.fillRect (5, 7, 1, lineHeight);
}

void zBar::mouseMove (const juce::MouseEvent&)
{
    mouseOver = true;
    repaint();
}

void zBar::mouseExit (const juce::MouseEvent&)
{
    mouseOver = false;
    repaint();
}

void zBar::hasBeenMoved()
{
    sendChangeMessage();
}
