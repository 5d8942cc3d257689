/*
 * Wraps a combo box that owns its look-and-feel as a member. The mouse handlers set that member's
 * hover and popup flags and repaint. paint refreshes the popup colours and the size before the
 * base class draws.
 */
#include "ui/combobb.h"
#include "ui/jucolors.h"

ComBox::ComBox()
    : colours (juColors::instance())
{
    setLookAndFeel (&feel);
}

ComBox::~ComBox()
{
    // Detaches the member look-and-feel before it is destroyed along with the object.
    setLookAndFeel (nullptr);
}

void ComBox::mouseMove (const juce::MouseEvent&)
{
    feel.over = true;
    repaint();
}

void ComBox::mouseExit (const juce::MouseEvent&)
{
    feel.over = false;
    repaint();
}

void ComBox::mouseDown (const juce::MouseEvent& e)
{
    // The popup state is read before the base handler runs, and the base handler is what opens or
    // closes the popup.
    feel.menuShown = isPopupActive();
    repaint();
    juce::ComboBox::mouseDown (e);
}

void ComBox::paint (juce::Graphics& g)
{
    auto& lookAndFeel = getLookAndFeel();
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));

    feel.menuShown = isPopupActive();
    setSize (boxWidth, boxHeight);
    juce::ComboBox::paint (g);
}

void ComBox::valueChanged (juce::Value&)
{
}
