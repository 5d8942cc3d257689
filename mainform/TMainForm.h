#pragma once

#include "host/mytim.h"
#include "hostapi/SuiteHandler.h"

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The panel's top component. It seeds the colour theme from the host, owns
// the host-state watcher and is the hub that turns change messages into
// actions.
class TMainForm : public juce::Component,
                  public juce::ChangeListener
{
public:
    // A null basic suite throws MissingSuiteError (516); a missing
    // application suite throws HostError 13 (from the watcher).
    TMainForm (const SPBasicSuite* basic, void* container, int greyLevel, int majorVersion, int minorVersion);
    ~TMainForm() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Panel teardown: stops and deletes the watcher.
    void stopWatcher();
    // Clears the font list.
    void clear();

    // 1 when the host's version is above 113.0, else 0.
    static int accentForVersion (int majorVersion, int minorVersion);

    std::unique_ptr<MyTim> watcher;
    bool detailHidden = false;
    AEGP_SuiteHandler suites;
    juColors* colours;
    juce::LookAndFeel_V3 lookAndFeel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TMainForm)
};
