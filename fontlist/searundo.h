#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "fontlist/noout.h"
#include "fontlist/ted.h"
#include "ui/xbut.h"

class juColors;

// The font list's search field: a faded magnifier, a borderless one-line
// editor and a clear button shown while there is text. A one-pixel accent
// frame surrounds the strip while the editor has the keyboard focus.
class MySED : public juce::Component,
              private juce::TextEditor::Listener,
              public juce::ChangeListener
{
public:
    MySED();
    ~MySED() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    tED editor;
    XBtn clearButton;
    juce::Image searchIcon;
    NOout noOutlineFeel;
    juColors* colours = nullptr;

private:
    void textEditorTextChanged (juce::TextEditor&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MySED)
};
