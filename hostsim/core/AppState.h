#pragma once
// The host application's own state that plug-ins can query or change through
// the application, render-queue and utility suites.

#include "hostapi/HostApi.h"

#include <juce_graphics/juce_graphics.h>

class AppState : public juce::ChangeBroadcaster
{
public:
    AppState();

    // Application colour 1000: the background of the host's panels.
    HostAppColour getPanelColour() const noexcept           { return panelColour; }
    void setPanelColour (HostAppColour colour);
    juce::Colour getPanelColourForDrawing() const noexcept;

    int32_t getRenderQueueState() const noexcept            { return renderQueueState; }
    void setRenderQueueState (int32_t state);

    void addScript (HostPluginId plugin, const juce::String& script);
    const juce::StringArray& getScripts() const noexcept    { return scripts; }

    void countFontListUpdate();
    int getFontListUpdates() const noexcept                 { return fontListUpdates; }

private:
    HostAppColour panelColour;
    int32_t renderQueueState = kHostRenderQueueStopped;
    juce::StringArray scripts;
    int fontListUpdates = 0;
};
