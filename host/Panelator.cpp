#include "host/Panelator.h"
#include "host/MessagePump.h"
#include "host/MyClass.h"
#if JUCE_WINDOWS
 #include "host/FPU.h"
#else
 #include "host/PanelatorUI_Plat.h"
#endif
#include "host/Panelator_Strings.h"
#if JUCE_LINUX
 #include "host/XErrorTrap.h"
#endif
#include "fontlist/fontcatalogue.h"
#include "fontlist/scanwatch.h"
#include "mainform/PreferencesKeeper.h"
#include "ui/jucolors.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// What every call from the host runs inside.
#if JUCE_LINUX
using HostCallScope = XErrorTrap;
#else
struct HostCallScope { HostCallScope() {} };
#endif

// Process-wide state of the idle hook: the one application-wide change
// message goes out on the first idle call after the first panel exists.
bool g_panelMade = false;
int g_idleState = 0;

// JUCE's GUI side, from the entry point until the death hook. Counted, so a
// process that already runs JUCE on this thread keeps it.
std::unique_ptr<juce::ScopedJuceInitialiser_GUI> g_juce;

// Writes the preferences file shortly after changes, while the plug-in runs.
std::unique_ptr<PreferencesKeeper> g_keeper;

// The plug-in state the entry point handed to the host, from a successful
// start until the death hook.
Panelator* g_live = nullptr;

// A host keeps the hooks registered before a failed start and may call them
// with no reference, or call one late with the reference the death hook
// freed: only the live state is ever used, and without it a hook does nothing.
Panelator* livePanelator (HostRefcon refcon)
{
    return refcon != nullptr && refcon == g_live ? g_live : nullptr;
}
}

Panelator::Panelator (SPBasicSuite* basic, HostPluginId id, int major, int minor)
    : basicSuite (basic),
      pluginId (id),
      suites (basic),
      panelSuite (basic, kAEGPPanelSuite, kAEGPPanelSuiteVersion1),
      matchName (GetStringPtr (StrID_Name)),
      colours (juColors::instance()),
      majorVersion (major),
      minorVersion (minor)
{
}

Panelator::~Panelator()
{
    disposeCurrentPanel();
}

void Panelator::disposeCurrentPanel()
{
   #if JUCE_WINDOWS
    FPU::releaseAll();
    FPU::trackCurrent (nullptr);
   #else
    if (currentPanel == nullptr)
        return;

    currentPanel->teardown();
    delete currentPanel;
   #endif
    currentPanel = nullptr;
}

HostErr glypharyEntryPoint (SPBasicSuite* basic, int32_t majorVersion, int32_t minorVersion,
                            HostPluginId pluginId, HostRefcon* outGlobalRefcon)
{
    HostCallScope scope;
    {
        JUCE_AUTORELEASEPOOL   // macOS: what JUCE's start-up autoreleases goes right here
        {
            g_juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
            juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        }
    }

    std::unique_ptr<Panelator> panelator;

    const HostErr err = runAtHostBoundary ([&]
    {
        panelator = std::make_unique<Panelator> (basic, pluginId, majorVersion, minorVersion);
        MyClass::getInstance()->addChangeListener (panelator.get());
        if (panelator->colours->prefsReady == 0)
            PreferencesKeeper::restore (*panelator->colours);

        auto& commands = panelator->suites.CommandSuite1();
        throwIfHostError (commands.GetUniqueCommand (&panelator->command));
        throwIfHostError (commands.InsertMenuCommand (panelator->command, panelator->matchName,
                                                      kHostMenuWindow, kHostMenuInsertSorted));

        auto& registry = panelator->suites.RegisterSuite6();
        throwIfHostError (registry.RegisterCommandHook (pluginId, 1, panelator->command, S_CommandHook, panelator.get()));
        throwIfHostError (registry.RegisterUpdateMenuHook (pluginId, S_UpdateMenuHook, nullptr));
        throwIfHostError (panelator->panelSuite->RegisterCreatePanelHook (pluginId, panelator->matchName,
                                                                          S_CreatePanelHook, panelator.get(), 1));
       #if ! JUCE_WINDOWS
        throwIfHostError (registry.RegisterIdleHook (pluginId, myIdle, nullptr));
       #endif
        throwIfHostError (registry.RegisterDeathHook (pluginId, S_DeathHookFunc, nullptr));
    });

    if (err != kHostErrNone)
    {
        // Undo everything, so the host is left with no reference into the plug-in.
        if (panelator != nullptr && MyClass::exists())
            MyClass::getInstance()->removeChangeListener (panelator.get());
        panelator.reset();
        MyClass::destroy();
        juColors::shut();
        g_juce.reset();
        return err;
    }

    g_keeper = std::make_unique<PreferencesKeeper>();
    g_live = panelator.release();
    *outGlobalRefcon = g_live;
    return kHostErrNone;
}

HostErr S_CommandHook (HostRefcon globalRefcon, HostRefcon, HostCommand command,
                       int32_t, int32_t, int32_t* handled)
{
    HostCallScope scope;
    return runAtHostBoundary ([&]
    {
        auto* panelator = livePanelator (globalRefcon);
        if (panelator == nullptr || handled == nullptr || command != panelator->command)
            return;

        throwIfHostError (panelator->panelSuite->ToggleVisibility (panelator->matchName));
        *handled = 1;
    });
}

HostErr S_UpdateMenuHook (HostRefcon globalRefcon, HostRefcon, int32_t)
{
    HostCallScope scope;
    return runAtHostBoundary ([&]
    {
        auto* panelator = livePanelator (globalRefcon);
        if (panelator == nullptr)
            return;

        auto& commands = panelator->suites.CommandSuite1();
        throwIfHostError (commands.EnableCommand (panelator->command));

        int32_t shown = 0, frontmost = 0;
        throwIfHostError (panelator->panelSuite->IsShown (panelator->matchName, &shown, &frontmost));
        throwIfHostError (commands.CheckMarkMenuCommand (panelator->command, shown != 0 && frontmost != 0));
    });
}

HostErr S_CreatePanelHook (HostRefcon globalRefcon, HostRefcon, void* containerView, HostPanelHandle panel,
                           HostPanelFunctions* panelFunctions, HostRefcon* outPanelRefcon)
{
    HostCallScope scope;
    return runAtHostBoundary ([&]
    {
        auto* panelator = livePanelator (globalRefcon);
        if (panelator == nullptr || outPanelRefcon == nullptr)
            return;

       #if JUCE_WINDOWS
        // The previous panel goes when its container is destroyed.
        auto* created = new FPU (panelator->basicSuite, containerView, panelator->majorVersion, panelator->minorVersion);
        FPU::trackCurrent (&panelator->currentPanel);
       #else
        panelator->disposeCurrentPanel();
        auto* created = new PanelatorUI_Plat (panelator->basicSuite, panel, containerView, panelFunctions,
                                              panelator->majorVersion, panelator->minorVersion);
       #endif
        panelator->currentPanel = created;
        g_panelMade = true;
        *outPanelRefcon = created;
    });
}

HostErr myIdle (HostRefcon globalRefcon, HostRefcon, int32_t*)
{
    HostCallScope scope;
    runAtHostBoundary ([&]
    {
        auto* panelator = livePanelator (globalRefcon);
        if (panelator == nullptr)
            return;

        const auto started = juce::Time::getMillisecondCounterHiRes();
        if (g_idleState == 0)
        {
            g_idleState = 1;
            // The font scan starts while the host starts up, not when the
            // user first opens the panel; on Linux it reads and checks the
            // files on a thread of its own and every idle call takes in a
            // little of what it read.
            FontCatalogue::startScan();
        }

        if (g_idleState == 1 && g_panelMade)
        {
            g_idleState = 2;
            MyClass::callback();
        }

       #if ! JUCE_WINDOWS
        if (panelator->currentPanel != nullptr)
            panelator->currentPanel->idle();
       #endif

        pumpPluginMessages();

        // Then the panel follows the scan, when painting left it the time;
        // what it merges is painted in a later call. The scan's records are
        // taken last, in what is left: a call that did much takes little.
        const auto elapsed = [started] { return juce::Time::getMillisecondCounterHiRes() - started; };
        ScanWatch::idle (FontCatalogue::idleCallMs - elapsed());
        FontCatalogue::takeScanned (juce::jlimit (FontCatalogue::leastTakeMs, FontCatalogue::takeMs,
                                                  FontCatalogue::idleCallMs - elapsed()));
    });
    return kHostErrNone;
}

HostErr S_DeathHookFunc (HostRefcon globalRefcon, HostRefcon)
{
    HostCallScope scope;
    return runAtHostBoundary ([&]
    {
        // Everything JUCE-backed goes before JUCE itself, so the host can
        // unload the module afterwards.
        std::unique_ptr<Panelator> panelator (livePanelator (globalRefcon));
        if (panelator == nullptr)
            return;

        g_live = nullptr;
        panelator->disposeCurrentPanel();
        // No thread of the module may outlive it.
        FontCatalogue::stopScan();
        MyClass::getInstance()->removeChangeListener (panelator.get());

        g_keeper.reset();
        MyClass::callbackE();
        MyClass::destroy();
        panelator.reset();

        g_panelMade = false;
        g_idleState = 0;
        g_juce.reset();
    });
}
