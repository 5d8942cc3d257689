#pragma once

#include <juce_events/juce_events.h>

class juColors;

// Keeps the preferences file in step with the in-memory document: restores
// it when the plug-in starts and writes it shortly after every change (at
// most about once a second), so a host crash loses at most the last second.
class PreferencesKeeper : private juce::Timer
{
public:
    PreferencesKeeper();
    ~PreferencesKeeper() override;

    // Fills the colour table's document from the file, if there is a valid
    // one, so the first panel loads it instead of setting up defaults.
    static bool restore (juColors& colours);

    // Writes now if the document changed since the last write.
    void flush();

private:
    void timerCallback() override;

    juce::String lastWritten;
};
