#include "ui/list.h"
#include "ui/jucolors.h"

List::List()
    : juce::ListBox ({}, nullptr),
      colours (juColors::instance())
{
    // Moves over the rows arrive here too, so the hovered row is always known.
    addMouseListener (this, true);
    setMultipleSelectionEnabled (true);
}

List::~List()
{
    removeMouseListener (this);
}

void List::mouseMove (const juce::MouseEvent& e)
{
    over = true;
    const auto position = e.getEventRelativeTo (this).getPosition();
    hoverRow = getRowContainingPosition (position.x, position.y);
    repaint();
}

void List::mouseExit (const juce::MouseEvent&)
{
    over = false;
    repaint();
}

void List::paint (juce::Graphics& g)
{
    g.fillAll (colours->grey ("listbg"));

    // Makes the first content update if needed, then fills with backgroundColourId.
    juce::ListBox::paint (g);

    g.setColour (juce::Colour ((juce::uint8) (colours->valueI ("btnrf") & 0xff),
                               (juce::uint8) (colours->valueI ("btnfr") & 0xff),
                               (juce::uint8) (colours->valueI ("btnfr") & 0xff)));
    g.fillRect (getWidth() - 1, 0, 1, getHeight());
    g.fillRect (0, 0, 1, getHeight());
}
