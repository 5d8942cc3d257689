/*
 * Paints the list background and a frame-coloured top, left and right edge. It then repaints the
 * top edge in background colour from `gapX` for gapWidth pixels.
 */
#include "ui/tabbottom.h"
#include "ui/jucolors.h"

TabBot::TabBot()
    : colours (juColors::instance())
{
}

TabBot::~TabBot() = default;

void TabBot::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto background = colours->grey ("listbg");

    g.fillAll (background);

    g.setColour (colours->rgb ("btnfr"));
    g.fillRect (1, 0, w - 1, 1);
    g.fillRect (0, 0, 1, h);
    g.fillRect (w - 1, 0, 1, h);

    g.setColour (background);
    g.fillRect (gapX, 0, gapWidth, 1);
}
