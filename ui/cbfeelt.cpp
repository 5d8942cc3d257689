/*
 * Replaces the tree's plus/minus box with a triangle in the "tri" grey, which the theme sets to
 * 128 for the light theme and 198 for the others.
 */
#include "ui/cbfeelt.h"
#include "ui/jucolors.h"

CBFeelT::CBFeelT()
    : colours (juColors::instance())
{
}

CBFeelT::~CBFeelT() = default;

void CBFeelT::drawTreeviewPlusMinusBox (juce::Graphics& g, const juce::Rectangle<float>&,
                                        juce::Colour, bool isOpen, bool)
{
    juce::Path triangle;

    if (isOpen)
        triangle.addTriangle (7.0f, 11.0f, 16.0f, 11.0f, 11.0f, 19.0f);
    else
        triangle.addTriangle (8.0f, 10.0f, 16.0f, 15.0f, 8.0f, 19.0f);

    g.setColour (colours->grey ("tri"));
    g.fillPath (triangle);
}
