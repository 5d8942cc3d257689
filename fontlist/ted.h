#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The search box's text field: a text editor that announces every gain and
// loss of the keyboard focus with a change message.
class tED : public juce::TextEditor,
            public juce::ChangeBroadcaster
{
public:
    tED();
    ~tED() override;

    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

    bool hasFocus = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (tED)
};
