#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// A list box that tracks the row under the mouse (`hoverRow`, -1 for none)
// for its model to paint, allows multiple selection and draws a black line
// down its left and right edges.
class List : public juce::ListBox
{
public:
    List();
    ~List() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    int hoverRow = -1;
    bool over = false;
    juColors* colours = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (List)
};
