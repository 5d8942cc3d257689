#pragma once
// The basic suite and the six host suites plug-ins acquire through it. The
// tables are plain C function pointers; each forwards to the host's state.
// Acquisitions are counted so that releases can be checked.

#include "hostapi/HostApi.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <map>
#include <vector>

class AppState;
class CommandRegistry;
class DockingArea;
class HookRegistry;

class SuiteTables
{
public:
    SuiteTables (CommandRegistry&, HookRegistry&, DockingArea&, AppState&, std::function<void*()> mainWindowId);
    ~SuiteTables();

    SPBasicSuite* getBasicSuite() noexcept   { return &basicSuite; }

    // Runs what plug-ins hand to execute-script.
    // What a script run hands back to execute-script.
    struct ScriptOutcome
    {
        juce::String result, error;
    };
    void setScriptRunner (std::function<ScriptOutcome (HostPluginId, const juce::String&)> runner)   { scriptRunner = std::move (runner); }

    // Acquiring a withheld suite fails with a non-zero error and a null table.
    void withhold (const juce::StringArray& suiteNames)   { withheld = suiteNames; }

    // The named suite functions return the given error and do nothing else:
    // every call, or with "CODE@N" only the N-th call of that function.
    void failCalls (const juce::StringPairArray& nameToError)   { failing = nameToError; }

    // How often plug-ins called each function --fail-call can name.
    const std::map<juce::String, int>& getCallCounts() const noexcept   { return callCounts; }

    // Every suite plug-ins can acquire, and every function --fail-call can
    // make fail (the basic suite's two included), by name.
    static juce::StringArray suiteNames();
    static juce::StringArray callNames();

    struct Count
    {
        juce::String name;
        int32_t version;
        int held;         // acquisitions not yet released
        int acquired;     // all successful acquisitions
    };
    std::vector<Count> getCounts() const;
    int getBadReleases() const noexcept      { return badReleases; }

    static constexpr HostErr suiteNotFound = kHostErrGeneric;

private:
    struct Entry
    {
        const char* name;
        int32_t version;
        const void* table;
        int held = 0;
        int acquired = 0;
    };

    Entry* findEntry (const char* name, int32_t version);
    static HostErr injectedFailure (const char* call);

    static HostErr acquireSuite (const char* name, int32_t version, const void** suite);
    static HostErr releaseSuite (const char* name, int32_t version);

    static HostErr registerCreatePanelHook (HostPluginId, const char*, HostCreatePanelHook, HostRefcon, int32_t);
    static HostErr toggleVisibility (const char* matchName);
    static HostErr isShown (const char* matchName, int32_t* shown, int32_t* frontmost);

    static HostErr getUniqueCommand (HostCommand* command);
    static HostErr insertMenuCommand (HostCommand, const char* name, int32_t menu, int32_t position);
    static HostErr enableCommand (HostCommand);
    static HostErr checkMarkMenuCommand (HostCommand, int32_t checked);

    static HostErr registerCommandHook (HostPluginId, int32_t priority, HostCommand, HostCommandHook, HostRefcon);
    static HostErr registerUpdateMenuHook (HostPluginId, HostUpdateMenuHook, HostRefcon);
    static HostErr registerIdleHook (HostPluginId, HostIdleHook, HostRefcon);
    static HostErr registerDeathHook (HostPluginId, HostDeathHook, HostRefcon);

    static HostErr getAppColour (int32_t colourType, HostAppColour* colour);
    static HostErr getRenderQueueState (int32_t* state);

    static HostErr executeScript (HostPluginId, const char* script, int32_t platformEncoding, void** result,
                                  void** errorText);
    static HostErr updateFontList();
    static HostErr getMainWindow (void** window);

    static SuiteTables* active;

    CommandRegistry& commands;
    HookRegistry& hooks;
    DockingArea& docking;
    AppState& app;
    std::function<void*()> mainWindowId;
    std::function<ScriptOutcome (HostPluginId, const juce::String&)> scriptRunner;
    // Each plug-in's last result and error texts, as execute-script handed them out.
    std::map<HostPluginId, std::pair<std::string, std::string>> scriptTexts;

    SPBasicSuite basicSuite;
    AEGP_PanelSuite1 panelSuite;
    AEGP_CommandSuite1 commandSuite;
    AEGP_RegisterSuite6 registerSuite;
    PFAppSuite4 appSuite;
    AEGP_RenderQueueSuite1 renderQueueSuite;
    AEGP_UtilitySuite11 utilitySuite;
    std::vector<Entry> entries;
    juce::StringArray withheld;
    juce::StringPairArray failing;
    std::map<juce::String, int> callCounts;
    int badReleases = 0;

    JUCE_DECLARE_NON_COPYABLE (SuiteTables)
};
