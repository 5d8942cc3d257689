/*
 * Paints row 0 in the colour of the "btnfr" triple, then rows 1 and 2 in the outline grey.
 */
#include "ui/horsep.h"
#include "ui/jucolors.h"

HorSep::HorSep()
    : colours (juColors::instance())
{
}

HorSep::~HorSep() = default;

void HorSep::paint (juce::Graphics& g)
{
    g.setColour (colours->rgb ("btnfr"));
    g.fillRect (0, 0, getWidth(), 1);

    g.setColour (colours->grey ("outlineH"));
    g.fillRect (0, 1, getWidth(), 2);
}
