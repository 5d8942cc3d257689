/*
 * Paints only the top pixel row, in the colour of the "btnfr" triple, and leaves the rest
 * untouched.
 */
#include "ui/blacklist.h"
#include "ui/jucolors.h"

BlackList::BlackList()
    : colours (juColors::instance())
{
}

BlackList::~BlackList() = default;

void BlackList::paint (juce::Graphics& g)
{
    g.setColour (colours->rgb ("btnfr"));
    g.fillRect (0, 0, getWidth(), 1);
}
