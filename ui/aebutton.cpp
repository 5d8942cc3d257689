/*
 * Draws and drives the panel's push button. The mouse handlers keep the hover and pressed flags,
 * repaint, and on release broadcast a change message. paint uses the static face painter, which
 * the combo boxes share, then centres the label.
 */
#include "ui/aebutton.h"
#include "ui/greylevel.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"

AeButton::AeButton (const juce::String& buttonText)
    : text (buttonText),
      colours (juColors::instance())
{
}

AeButton::~AeButton() = default;

void AeButton::mouseMove (const juce::MouseEvent&)
{
    over = true;
    repaint();
}

void AeButton::mouseExit (const juce::MouseEvent&)
{
    over = false;
    repaint();
}

void AeButton::mouseDown (const juce::MouseEvent&)
{
    down = true;
    repaint();
}

void AeButton::mouseUp (const juce::MouseEvent&)
{
    down = false;
    repaint();
    // JUCE delivers change messages asynchronously, so listeners run after this handler has
    // returned.
    sendChangeMessage();
}

void AeButton::paintFace (juce::Graphics& g, const juColors& colours, int w, int h, bool pressed, bool hovered)
{
    const int chrome = colours.valueI ("chrome");

    g.fillAll (colours.grey ("btfr"));

    // With chrome at 64 the face runs from 77 at the top to 64 at the bottom; hovering lifts the
    // top to 82, and pressing gives 49 to 48 with a 54 outline.
    juce::Colour top = greyLevel (chrome + 13), bottom = greyLevel (chrome);
    if (pressed)
    {
        top = greyLevel (chrome - 15);
        bottom = greyLevel (chrome - 16);
    }
    else if (hovered)
    {
        top = greyLevel (chrome + 18);
    }

    g.setGradientFill (juce::ColourGradient (top, 25.0f, 2.0f, bottom, 25.0f, (float) (h - 2), false));
    g.fillRect (2, 2, w - 4, h - 4);

    g.setColour (pressed ? greyLevel (chrome - 10) : colours.grey ("outlineH"));
    g.drawRect (1, 1, w - 2, 1, 1);
    g.drawRect (1, 1, 1, h - 2, 1);
    g.drawRect (w - 2, 1, 1, h - 2, 1);
    g.drawRect (1, h - 2, w - 2, 1, 1);
}

void AeButton::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    paintFace (g, *colours, w, h, down, over);

    g.setColour (colours->grey ("maintext"));
    g.setFont (PanelFont::withHeight (text == "Apply" ? 13.0f : 15.0f));
    // The baseline sits four pixels below the centre, at 14 on a 20-pixel button.
    g.drawSingleLineText (text, w / 2, h / 2 + 4, juce::Justification::horizontallyCentred);
}
