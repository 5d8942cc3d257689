/*
 * Runs the bold and italic toggles. setImage loads an icon and its mask and turns the mask's solid
 * pixels into a path. Presses flip `on` and broadcast. Paint draws the hover fill, then the icon,
 * then the lit path while on.
 */
#include "ui/toglbtn.h"
#include "ui/jucolors.h"
#include "ui/images/imag.h"

TglBtn::TglBtn()
    : colours (juColors::instance())
{
    setSize (26, 21);
}

TglBtn::~TglBtn() = default;

void TglBtn::setImage (const juce::String& name)
{
    juce::Image mask;

    if (name == "boldicon")
    {
        icon = juce::ImageCache::getFromMemory (imag::boldicon_png, imag::boldicon_pngSize);
        mask = juce::ImageCache::getFromMemory (imag::boldiconmask_png, imag::boldiconmask_pngSize);
    }
    else if (name == "itaicon")
    {
        icon = juce::ImageCache::getFromMemory (imag::itaicon_png, imag::itaicon_pngSize);
        mask = juce::ImageCache::getFromMemory (imag::itaiconmask_png, imag::itaiconmask_pngSize);
    }

    // Cleared first, so an unknown name, which loads no mask, leaves an empty path rather than the
    // previous icon's shape. The icon itself is kept.
    hitShape.clear();
    if (mask.isValid())
        mask.createSolidAreaMask (hitShape, 1.0f);

    maskPath = hitShape.toPath();
    repaint();
}

void TglBtn::mouseMove (const juce::MouseEvent&)
{
    over = true;
    repaint();
}

void TglBtn::mouseExit (const juce::MouseEvent&)
{
    over = false;
    repaint();
}

void TglBtn::mouseDown (const juce::MouseEvent&)
{
    // Flips on press, not on release.
    on = ! on;
    sendChangeMessage();
    repaint();
}

void TglBtn::mouseUp (const juce::MouseEvent&)
{
}

void TglBtn::paint (juce::Graphics& g)
{
    setSize (26, 21);

    if (over)
        g.fillAll (colours->grey ("aeblack"));

    if (icon.isValid())
        g.drawImageAt (icon, 0, 0);

    if (on)
    {
        g.setColour (colours->rgb ("focus"));
        // The mask's shape is drawn over the icon in the focus colour.
        g.fillPath (maskPath);
    }
}
