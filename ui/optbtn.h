#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The gear button that opens the panel's options menu. A chosen item is
// recorded in `choice` and announced by a change message; a theme choice
// also records it in juColors (chooseTheme) and stores it in the preferences
// document.
class OptBtn : public juce::Component,
               public juce::ChangeBroadcaster
{
public:
    enum ItemIds
    {
        refreshFontsId = 1,
        aboutId = 3,
        darkThemeId = 4,
        defaultThemeId = 5,
        lightThemeId = 6,
        automaticThemeId = 7
    };

    OptBtn();
    ~OptBtn() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    bool darkTick = false, defaultTick = false, lightTick = false, automaticTick = false;
    int choice = 0;
    juce::Image icon;
    juce::Image openIcon;
    juColors* colours = nullptr;
    bool over = false;
    bool menuOpen = false;

private:
    void setTicksFromTheme (int themeChoice);
    juce::PopupMenu buildMenu() const;
    void applyChoice (int itemId);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OptBtn)
};
