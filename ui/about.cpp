/*
 * Builds the About box, a fixed 422 by 129 component that paints its own texts, rule and logo and
 * holds two children: the OK button and a link coloured with the theme's "focus" triple. When the
 * OK button is released it sends a change message, and the handler closes the dialog window around
 * the box. openDialog wraps a new box in dialog options and passes them to the modal presenter.
 */
#include "ui/about.h"
#include "ui/aebutton.h"
#include "ui/jucolors.h"
#include "ui/modalpresenter.h"
#include "ui/panelfont.h"
#include "ui/images/imag.h"

juce::Font About::textFont()
{
    // The link and the host and maker lines share this 13-point face, so the width measured for
    // the link matches what the link draws.
    return PanelFont::withPointHeight (13.0f);
}

About::About()
    : colours (juColors::instance())
{
    okButton = std::make_unique<AeButton> ("OK");
    addAndMakeVisible (*okButton);
    okButton->setBounds (317, 96, 90, 20);
    okButton->addChangeListener (this);

    link = std::make_unique<juce::HyperlinkButton> (linkText, juce::URL (linkUrl));
    addAndMakeVisible (*link);
    link->setColour (juce::HyperlinkButton::textColourId, colours->rgb ("focus"));
    const auto font = textFont();
    link->setFont (font, false, juce::Justification::left);
    // The button keeps a pixel free at each side, so it is two pixels wider
    // than its text; otherwise the last letter would give way to an ellipsis.
    const int width = (int) std::ceil (font.getStringWidthFloat (linkText)) + 2;
    // Right-aligns the link at x = 416: a text measuring 120.3 pixels gives a width of 123 and a
    // left edge of 293.
    link->setBounds (linkRight - width, 64, width, 20);

    // A nonzero "aeversion" entry picks the alternative logo, and a missing entry reads as 0.
    logo = colours->valueI ("aeversion") != 0
               ? juce::ImageCache::getFromMemory (imag::logobig3cc_png, imag::logobig3cc_pngSize)
               : juce::ImageCache::getFromMemory (imag::logobig3_png, imag::logobig3_pngSize);

    setSize (boxWidth, boxHeight);
}

About::~About()
{
    okButton->removeChangeListener (this);
}

void About::paint (juce::Graphics& g)
{
    auto drawLine = [&g] (const juce::String& text, int x, int y)
    {
        // Each text gets a box exactly as wide as the text in the current font, so the font must
        // be set before each call.
        g.drawText (text, x, y, g.getCurrentFont().getStringWidth (text), 20,
                    juce::Justification::centredLeft, false);
    };

    g.fillAll (colours->grey ("chrome"));

    g.setColour (colours->grey ("maintext"));
    g.setFont (PanelFont::withPointHeight (16.0f, juce::Font::bold));
    drawLine (productName, 74, 17);

    g.setFont (textFont());
    drawLine (hostLine, 74, 33);

    g.setColour (colours->grey ("btrf"));
    g.fillRect (15, 88, 392, 1);
    g.setColour (colours->grey ("outlineH"));
    g.fillRect (15, 89, 392, 1);

    // An image that failed to decode is skipped rather than drawn.
    if (logo.isValid())
        g.drawImageAt (logo, 14, 13);

    g.setColour (colours->grey ("maintext"));
    drawLine (makerLine, 15, 64);
}

void About::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != okButton.get())
        return;

    // Outside a DialogWindow the click does nothing; inside one, the modal state ends with result
    // 0.
    if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
        dialog->exitModalState (0);
}

int About::openDialog()
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = dialogTitle;
    options.content.setOwned (new About());
    options.content->setSize (boxWidth, boxHeight);
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;
    return ModalPresenter::current().runDialog (options);
}
