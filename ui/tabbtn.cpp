/*
 * Runs a text tab: hover repaints and a press only broadcasts. Paint draws a one-pixel frame
 * around a face chosen by `active` and `over`.
 */
#include "ui/tabbtn.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"

TabBtn::TabBtn()
    : colours (juColors::instance())
{
    setSize (tabWidth, tabHeight);
}

TabBtn::~TabBtn() = default;

void TabBtn::mouseMove (const juce::MouseEvent&)
{
    over = true;
    repaint();
}

void TabBtn::mouseExit (const juce::MouseEvent&)
{
    over = false;
    repaint();
}

void TabBtn::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void TabBtn::mouseUp (const juce::MouseEvent&)
{
}

void TabBtn::paint (juce::Graphics& g)
{
    setSize (tabWidth, tabHeight);
    const int w = getWidth(), h = getHeight();

    g.fillAll (colours->rgb ("btnfr"));

    if (active)
        g.setColour (colours->grey ("listbg"));
    else
        g.setColour (colours->grey (over ? "aetaboff-bgrover" : "aetaboff-bgr"));
    // The face is filled past the bottom edge, so no bottom frame line shows and the tab merges
    // with the area below.
    g.fillRect (1, 1, w - 2, h + 1);

    g.setColour (colours->grey (active ? "aetabtxt" : "aetabofftxt"));
    g.setFont (PanelFont::withHeight (13.0f));
    // Centring in h + 2 lowers the text by one pixel.
    g.drawText (text, 0, 0, w, h + 2, juce::Justification::centred, true);
}
