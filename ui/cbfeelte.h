#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The text editors' look-and-feel: a one-pixel outline in the editor's
// focused or normal outline colour, none while the editor is disabled, and
// the current theme's colours for the editor's context menu.
class CBFeelTE : public juce::LookAndFeel_V3
{
public:
    CBFeelTE();
    ~CBFeelTE() override;

    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CBFeelTE)
};
