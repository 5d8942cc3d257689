#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The look-and-feel of a favourites folder's rename editor: a one-pixel
// outline in the editor's focused or normal outline colour, none while the
// editor is disabled, and the current theme's colours for the editor's
// context menu.
class CBFeelTEC : public juce::LookAndFeel_V3
{
public:
    CBFeelTEC();
    ~CBFeelTEC() override;

    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CBFeelTEC)
};
