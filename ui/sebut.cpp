/*
 * Runs the search toggle: presses flip `active` and broadcast, hover and active states darken the
 * background, and a disabled button is faded as a whole and ignores presses.
 */
#include "ui/sebut.h"
#include "ui/jucolors.h"
#include "ui/images/imag.h"

SeaBtn::SeaBtn()
    : icon (juce::ImageCache::getFromMemory (imag::searb1_png, imag::searb1_pngSize)),
      activeIcon (juce::ImageCache::getFromMemory (imag::searb2_png, imag::searb2_pngSize)),
      colours (juColors::instance())
{
    setSize (22, 18);
}

SeaBtn::~SeaBtn() = default;

void SeaBtn::mouseMove (const juce::MouseEvent&)
{
    over = true;
    repaint();
}

void SeaBtn::mouseExit (const juce::MouseEvent&)
{
    // While active, `over` stays set after the mouse leaves.
    if (! active)
        over = false;

    repaint();
}

void SeaBtn::mouseDown (const juce::MouseEvent&)
{
    if (! enabled)
        return;

    // Change messages are delivered asynchronously, so listeners see `active` already flipped.
    sendChangeMessage();
    active = ! active;
    repaint();
}

void SeaBtn::mouseUp (const juce::MouseEvent&)
{
}

void SeaBtn::paint (juce::Graphics& g)
{
    setSize (22, 18);

    // One layer fades the fill and icons together when disabled.
    g.beginTransparencyLayer (enabled ? 1.0f : 0.4f);

    g.setColour (colours->grey ("aeblack"));

    if (over && enabled)
        g.fillRect (0, 0, 22, 20);

    if (icon.isValid())
        g.drawImageAt (icon, 0, 0);

    if (active && enabled)
    {
        g.fillRect (0, 0, 22, 20);
        if (activeIcon.isValid())
            g.drawImageAt (activeIcon, 0, 0);
    }

    g.endTransparencyLayer();
}
