/*
 * Runs the close cross. Hover changes only while enabled, and every mouse release broadcasts
 * whatever `enabled` is. Paint draws two diagonals in black, or under the mouse in an accent
 * colour chosen by the aeversion value.
 */
#include "ui/xbut.h"
#include "ui/jucolors.h"

XBtn::XBtn()
    : colours (juColors::instance())
{
}

XBtn::~XBtn() = default;

void XBtn::mouseMove (const juce::MouseEvent&)
{
    if (enabled && ! over)
    {
        over = true;
        repaint();
    }
}

void XBtn::mouseExit (const juce::MouseEvent&)
{
    if (enabled)
    {
        over = false;
        repaint();
    }
}

void XBtn::mouseUp (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void XBtn::paint (juce::Graphics& g)
{
    auto colour = juce::Colours::black;

    if (over)
        colour = colours->rgb (colours->valueI ("aeversion") > 0 ? "slidetb-t" : "slidetb");

    g.setColour (colour);
    g.drawLine (4.0f, 3.0f, 15.0f, 14.0f);
    g.drawLine (15.0f, 3.0f, 4.0f, 14.0f);
}
