#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "ui/cbfeeltec.h"

class juColors;

// The row component of a folder while it is being renamed: holds the rename
// editor over the folder's name (the icon stays visible). 200 ms after it
// is created the editor's whole text is selected and the editor takes the
// keyboard focus, so typing replaces the old name.
class CuComp : public juce::Component,
               public juce::Timer
{
public:
    // isTop is 1 for the first row of the tree: the editor then starts one
    // pixel lower so that it does not cover the tree's top edge.
    CuComp (const juce::String& name, int width, int height, int isTop);
    ~CuComp() override;

    void timerCallback() override;

    CBFeelTEC editorFeel;
    std::unique_ptr<juce::TextEditor> editor;
    juColors* colours = nullptr;
    bool focusTaken = false;

    // Called with the editor's text when this component is deleted, whatever
    // the reason (the view drops the row component of a row that leaves the
    // visible area). It runs while the view updates its rows: it must not
    // change the tree's rows itself.
    std::function<void (const juce::String& typedText)> onDeleted;

    // Where the editor sits inside a row of the given size.
    static juce::Rectangle<int> editorBounds (int width, int height, int isTop);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CuComp)
};
