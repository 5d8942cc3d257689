#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class AeButton;
class juColors;

// The About box: logo, product name, host line, maker's line, a link to the
// product's web page and an "OK" button that closes the dialog it sits in.
class About : public juce::Component,
              public juce::ChangeListener
{
public:
    About();
    ~About() override;

    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    // Opens the box in a modal dialog and returns when the dialog has closed.
    static int openDialog();

    static constexpr int boxWidth = 422;
    static constexpr int boxHeight = 129;
    static constexpr int linkRight = 416;

    static constexpr const char* dialogTitle = "About Glyphary";
    static constexpr const char* productName = "Glyphary";
    static constexpr const char* hostLine = "plugin for Adobe After Effects (version 1.0.4.82)";
    static constexpr const char* makerLine = "Made by the Glyphary developers";
    static constexpr const char* linkText = "glyphary.example.org";
    static constexpr const char* linkUrl = "https://glyphary.example.org/";

    std::unique_ptr<AeButton> okButton;
    std::unique_ptr<juce::HyperlinkButton> link;
    juce::Image logo;
    juColors* colours = nullptr;

    // The face of the link and the smaller texts.
    static juce::Font textFont();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (About)
};
