#include "mainform/TMainForm.h"
#include "ui/jucolors.h"

TMainForm::TMainForm (const SPBasicSuite* basic, void*, int greyLevel, int majorVersion, int minorVersion)
    : suites (basic),
      colours (juColors::instance())
{
    // The watcher is made before anything global changes, so a missing
    // application suite leaves no trace behind.
    watcher = std::make_unique<MyTim> (basic);

    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    setSize (400, 400);
    setVisible (true);

    colours->addValue ("aeversion", accentForVersion (majorVersion, minorVersion));
    if (majorVersion >= 114)
        colours->mainCC (1);

    watcher->lastGrey = greyLevel;
    watcher->addChangeListener (this);
    watcher->startTimer (3000);

    colours->styleVersion = 111;
    colours->styleMinor = 1;
    colours->mainColor (greyLevel);

    setBounds (0, 0, 700, 600);
}

TMainForm::~TMainForm()
{
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &lookAndFeel)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

int TMainForm::accentForVersion (int majorVersion, int minorVersion)
{
    return (majorVersion > 113 || (majorVersion == 113 && minorVersion > 0)) ? 1 : 0;
}

void TMainForm::stopWatcher()
{
    if (watcher != nullptr)
    {
        watcher->stopTimer();
        watcher.reset();
    }
}

void TMainForm::clear()
{
}

void TMainForm::resized()
{
}

void TMainForm::paint (juce::Graphics& g)
{
    g.fillAll (colours->grey ("chrome"));
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));
}

void TMainForm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (watcher != nullptr && source == watcher.get())
    {
        colours->mainColor (watcher->lastGrey);
        // Without a repaint the new brightness would only show where
        // something happens to redraw.
        repaint();
    }
}
