#pragma once
// The host's own "Info" panel: shows the host state plug-ins can read or
// change (panel colour, render queue, scripts run, font list updates).

#include <juce_gui_basics/juce_gui_basics.h>

class AppState;

class InfoPanel : public juce::Component, private juce::ChangeListener
{
public:
    explicit InfoPanel (AppState&);
    ~InfoPanel() override;

    void paint (juce::Graphics&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override   { repaint(); }

    AppState& app;
};
