#include "fontlist/ted.h"

tED::tED()
    : juce::TextEditor ({}, 0)
{
}

tED::~tED() = default;

void tED::focusGained (FocusChangeType cause)
{
    // The editor's own handling (caret, select-all on tab focus) still runs.
    juce::TextEditor::focusGained (cause);
    hasFocus = true;
    sendChangeMessage();
}

void tED::focusLost (FocusChangeType cause)
{
    juce::TextEditor::focusLost (cause);
    hasFocus = false;
    sendChangeMessage();
}
