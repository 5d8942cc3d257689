#pragma once
// One dockable panel: either the host's own (a JUCE component drawn by the
// host) or a plug-in's (a native container the plug-in builds its view in).

#include "hostapi/HostApi.h"
#include "hostsim/platform/NativeContainer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

struct HostPanel
{
    juce::String name;
    std::unique_ptr<juce::Component> hostContent;       // the host's own panel

    HostPluginId plugin = 0;                            // a plug-in's panel
    HostCreatePanelHook createHook = nullptr;
    HostRefcon createRefcon = nullptr;
    HostPanelFunctions functions {};
    HostRefcon panelRefcon = nullptr;
    std::unique_ptr<NativeContainer> container;
    std::vector<std::unique_ptr<NativeContainer>> keptContainers;   // older views kept alive, hidden
    int createCalls = 0;
    HostErr lastCreateResult = kHostErrNone;

    bool isPlugin() const noexcept   { return createHook != nullptr; }
};
