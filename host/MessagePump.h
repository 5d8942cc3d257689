#pragma once

// Delivers the plug-in's own pending JUCE messages on the host's UI thread.
// Called from the idle hook where the host does not drive JUCE's event loop.
void pumpPluginMessages();
