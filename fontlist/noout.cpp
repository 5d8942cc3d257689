/*
 * Draws nothing for a text editor's outline, so editors using this look show no border.
 */
#include "fontlist/noout.h"

NOout::NOout() = default;
NOout::~NOout() = default;

void NOout::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&)
{
}
