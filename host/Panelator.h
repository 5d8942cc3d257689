#pragma once

#include "hostapi/SuiteHandler.h"

#include <juce_events/juce_events.h>

class juColors;
#if JUCE_WINDOWS
// Windows: each panel object lives as long as its host container; the
// current panel is the newest one still alive.
class FPU;
using PlatformPanel = FPU;
#else
class PanelatorUI_Plat;
using PlatformPanel = PanelatorUI_Plat;
#endif

// The plug-in's one global object, handed back to every hook.
class Panelator : public juce::ChangeListener
{
public:
    // Throws MissingSuiteError (516) for a null basic suite and HostError 13
    // when the panel suite is missing.
    Panelator (SPBasicSuite* basic, HostPluginId pluginId, int majorVersion, int minorVersion);
    ~Panelator() override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    // Stops the current panel's watcher, clears its font list and frees it
    // (on Windows: every panel whose container is still alive).
    void disposeCurrentPanel();

    SPBasicSuite* basicSuite;
    HostPluginId pluginId;
    AEGP_SuiteHandler suites;
    HostCommand command = 0;
    SuiteHelper<AEGP_PanelSuite1> panelSuite;
    const char* matchName;
    juColors* colours;
    int majorVersion;
    int minorVersion;
    PlatformPanel* currentPanel = nullptr;
};

// The entry point's work and the hooks it registers.
HostErr glypharyEntryPoint (SPBasicSuite* basic, int32_t majorVersion, int32_t minorVersion,
                            HostPluginId pluginId, HostRefcon* outGlobalRefcon);

HostErr S_CommandHook (HostRefcon globalRefcon, HostRefcon commandRefcon, HostCommand command,
                       int32_t hookPriority, int32_t alreadyHandled, int32_t* handled);
HostErr S_UpdateMenuHook (HostRefcon globalRefcon, HostRefcon menuRefcon, int32_t activeWindowType);
HostErr S_CreatePanelHook (HostRefcon globalRefcon, HostRefcon createRefcon, void* containerView,
                           HostPanelHandle panel, HostPanelFunctions* panelFunctions, HostRefcon* outPanelRefcon);
HostErr myIdle (HostRefcon globalRefcon, HostRefcon idleRefcon, int32_t* maxSleep);
HostErr S_DeathHookFunc (HostRefcon globalRefcon, HostRefcon deathRefcon);
