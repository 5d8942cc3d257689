#include "hostsim/core/AppState.h"


AppState::AppState()
{
    // A dark grey: red / 255 (the grey level plug-ins derive from it) is 64.
    const uint16_t grey = 64 * 257;
    panelColour = { grey, grey, grey };
}

void AppState::setPanelColour (HostAppColour colour)
{
    panelColour = colour;
    sendChangeMessage();
}

juce::Colour AppState::getPanelColourForDrawing() const noexcept
{
    return juce::Colour ((juce::uint8) (panelColour.red >> 8), (juce::uint8) (panelColour.green >> 8),
                         (juce::uint8) (panelColour.blue >> 8));
}

void AppState::setRenderQueueState (int32_t state)
{
    renderQueueState = state;
    sendChangeMessage();
}

void AppState::addScript (HostPluginId plugin, const juce::String& script)
{
    // The script engine runs it and logs the outcome; this is the record.
    juce::ignoreUnused (plugin);
    scripts.add (script);
    sendChangeMessage();
}

void AppState::countFontListUpdate()
{
    ++fontListUpdates;
    sendChangeMessage();
}
