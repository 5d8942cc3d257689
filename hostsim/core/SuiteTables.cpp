/*
 * Serves host suites to plug-ins through plain C function tables whose static functions reach the
 * one live SuiteTables through the static active pointer. A plug-in gets tables through
 * acquireSuite, which looks up an Entry by exact name and version and counts held and total
 * acquisitions; releaseSuite decrements held and logs releases of suites not held. Every suite
 * function first passes through FAIL_IF_ASKED, which counts the call and can return a configured
 * error instead. Apart from acquire and release, the suite functions dereference active without a
 * check, so they need a live instance.
 */
#include "hostsim/core/SuiteTables.h"
#include "hostsim/core/AppState.h"
#include "hostsim/core/CommandRegistry.h"
#include "hostsim/docking/DockingArea.h"
#include "hostsim/core/HookRegistry.h"
#include "hostsim/core/PluginCallScope.h"

#include <cstring>
#include <iostream>

// Static so that the C function pointers, which carry no object, can reach the instance; only one
// instance may exist at a time.
SuiteTables* SuiteTables::active = nullptr;

SuiteTables::SuiteTables (CommandRegistry& c, HookRegistry& h, DockingArea& d, AppState& a,
                          std::function<void*()> mainWindow)
    : commands (c), hooks (h), docking (d), app (a), mainWindowId (std::move (mainWindow))
{
    jassert (active == nullptr);
    active = this;

    // Each table is a member of this object and entries below point at them; the class is
    // non-copyable, so those pointers stay valid for its lifetime.
    basicSuite = { acquireSuite, releaseSuite };
    panelSuite = { registerCreatePanelHook, toggleVisibility, isShown };
    commandSuite = { getUniqueCommand, insertMenuCommand, enableCommand, checkMarkMenuCommand };
    registerSuite = { registerCommandHook, registerUpdateMenuHook, registerIdleHook, registerDeathHook };
    appSuite = { getAppColour };
    renderQueueSuite = { getRenderQueueState };
    utilitySuite = { executeScript, updateFontList, getMainWindow };

    // The basic suite is absent here: plug-ins receive it directly, so acquireSuite cannot hand it
    // out.
    entries = {
        { kAEGPPanelSuite, kAEGPPanelSuiteVersion1, &panelSuite },
        { kAEGPCommandSuite, kAEGPCommandSuiteVersion1, &commandSuite },
        { kAEGPRegisterSuite, kAEGPRegisterSuiteVersion6, &registerSuite },
        { kPFAppSuite, kPFAppSuiteVersion6, &appSuite },
        { kAEGPRenderQueueSuite, kAEGPRenderQueueSuiteVersion1, &renderQueueSuite },
        { kAEGPUtilitySuite, kAEGPUtilitySuiteVersion11, &utilitySuite },
    };
}

SuiteTables::~SuiteTables()
{
    active = nullptr;
}

std::vector<SuiteTables::Count> SuiteTables::getCounts() const
{
    std::vector<Count> counts;
    for (const auto& e : entries)
        counts.push_back ({ e.name, e.version, e.held, e.acquired });
    return counts;
}

// Matches the name by string content and the version exactly, so asking for a version other than
// the one listed fails even for a known suite.
SuiteTables::Entry* SuiteTables::findEntry (const char* name, int32_t version)
{
    if (name == nullptr)
        return nullptr;
    for (auto& e : entries)
        if (std::strcmp (e.name, name) == 0 && e.version == version)
            return &e;
    return nullptr;
}

juce::StringArray SuiteTables::suiteNames()
{
    return { kAEGPPanelSuite, kAEGPCommandSuite, kAEGPRegisterSuite,
             kPFAppSuite, kAEGPRenderQueueSuite, kAEGPUtilitySuite };
}

juce::StringArray SuiteTables::callNames()
{
    return { "AcquireSuite", "ReleaseSuite",
             "RegisterCreatePanelHook", "ToggleVisibility", "IsShown",
             "GetUniqueCommand", "InsertMenuCommand", "EnableCommand", "CheckMarkMenuCommand",
             "RegisterCommandHook", "RegisterUpdateMenuHook", "RegisterIdleHook", "RegisterDeathHook",
             "GetAppColour", "GetRenderQueueState",
             "ExecuteScript", "UpdateFontList", "GetMainWindow" };
}

// Counts every call by name, failing or not, while an instance is active. With a failing entry of
// "7@2" for a call, only its second call returns 7; with plain "7", every call does. A missing or
// empty entry means no failure.
HostErr SuiteTables::injectedFailure (const char* call)
{
    jassert (callNames().contains (call));
    if (active == nullptr)
        return kHostErrNone;
    const int number = ++active->callCounts[call];
    const auto failure = active->failing.getValue (call, {});
    if (failure.isEmpty())
        return kHostErrNone;
    // The part after '@' is compared with this call's count; if it differs, this call goes through
    // normally.
    if (failure.containsChar ('@') && failure.fromFirstOccurrenceOf ("@", false, false).getIntValue() != number)
        return kHostErrNone;
    return (HostErr) failure.upToFirstOccurrenceOf ("@", false, false).getIntValue();
}

// An injected error of zero would read as no failure, so only a non-zero code can be injected.
#define FAIL_IF_ASKED(call) if (const auto injected = injectedFailure (call)) return injected

//==============================================================================
HostErr SuiteTables::acquireSuite (const char* name, int32_t version, const void** suite)
{
    // The output is cleared before an injected failure can return, so the plug-in always sees a
    // null table when the call fails.
    if (suite == nullptr)
        return kHostErrBadParameter;
    *suite = nullptr;
    FAIL_IF_ASKED ("AcquireSuite");

    auto* entry = active != nullptr ? active->findEntry (name, version) : nullptr;
    // A withheld suite fails the same way as an unknown one, and its counts stay untouched.
    if (entry == nullptr || active->withheld.contains (name))
        return suiteNotFound;

    // held drops on release and acquired never does, so after two acquisitions and one release the
    // counts read held 1, acquired 2.
    ++entry->held;
    ++entry->acquired;
    *suite = entry->table;
    return kHostErrNone;
}

HostErr SuiteTables::releaseSuite (const char* name, int32_t version)
{
    FAIL_IF_ASKED ("ReleaseSuite");
    auto* entry = active != nullptr ? active->findEntry (name, version) : nullptr;
    // Checking held first keeps it from going negative; a release of a suite never acquired, or
    // released once too often, only raises badReleases.
    if (entry == nullptr || entry->held == 0)
    {
        if (active != nullptr)
            ++active->badReleases;
        // PluginCallScope::current() names the plug-in whose call is in progress, so the log line
        // says who made the bad release.
        std::cerr << "hostsim: plug-in " << PluginCallScope::current() << " released \"" << (name ? name : "(null)")
                  << "\" version " << version << ", which it does not hold" << std::endl;
        return kHostErrBadParameter;
    }

    --entry->held;
    return kHostErrNone;
}

//==============================================================================
HostErr SuiteTables::registerCreatePanelHook (HostPluginId plugin, const char* matchName, HostCreatePanelHook hook,
                                              HostRefcon refcon, int32_t)
{
    FAIL_IF_ASKED ("RegisterCreatePanelHook");
    if (matchName == nullptr || hook == nullptr)
        return kHostErrBadParameter;
    // Name uniqueness and other checks are left to the docking area, whose error code is returned
    // as is.
    return active->docking.registerPluginPanel (plugin, juce::String::fromUTF8 (matchName), hook, refcon);
}

HostErr SuiteTables::toggleVisibility (const char* matchName)
{
    FAIL_IF_ASKED ("ToggleVisibility");
    if (matchName == nullptr)
        return kHostErrBadParameter;
    return active->docking.toggleVisibility (juce::String::fromUTF8 (matchName));
}

HostErr SuiteTables::isShown (const char* matchName, int32_t* shown, int32_t* frontmost)
{
    FAIL_IF_ASKED ("IsShown");
    if (matchName == nullptr || shown == nullptr || frontmost == nullptr)
        return kHostErrBadParameter;

    // The docking area's results are bools; they are written as 1 or 0 even when it returns an
    // error.
    bool isShownNow = false, isFront = false;
    const auto err = active->docking.isShown (juce::String::fromUTF8 (matchName), isShownNow, isFront);
    *shown = isShownNow ? 1 : 0;
    *frontmost = isFront ? 1 : 0;
    return err;
}

//==============================================================================
HostErr SuiteTables::getUniqueCommand (HostCommand* command)
{
    FAIL_IF_ASKED ("GetUniqueCommand");
    if (command == nullptr)
        return kHostErrBadParameter;
    *command = active->commands.newCommand (PluginCallScope::current());
    return kHostErrNone;
}

HostErr SuiteTables::insertMenuCommand (HostCommand command, const char* name, int32_t menu, int32_t position)
{
    FAIL_IF_ASKED ("InsertMenuCommand");
    if (name == nullptr)
        return kHostErrBadParameter;
    return active->commands.insert (command, juce::String::fromUTF8 (name), menu, position);
}

HostErr SuiteTables::enableCommand (HostCommand command)
{
    FAIL_IF_ASKED ("EnableCommand");
    return active->commands.setEnabled (command, true);
}

HostErr SuiteTables::checkMarkMenuCommand (HostCommand command, int32_t checked)
{
    FAIL_IF_ASKED ("CheckMarkMenuCommand");
    return active->commands.setChecked (command, checked != 0);
}

//==============================================================================
HostErr SuiteTables::registerCommandHook (HostPluginId plugin, int32_t priority, HostCommand command,
                                          HostCommandHook hook, HostRefcon refcon)
{
    FAIL_IF_ASKED ("RegisterCommandHook");
    return active->hooks.addCommandHook (plugin, priority, command, hook, refcon);
}

HostErr SuiteTables::registerUpdateMenuHook (HostPluginId plugin, HostUpdateMenuHook hook, HostRefcon refcon)
{
    FAIL_IF_ASKED ("RegisterUpdateMenuHook");
    return active->hooks.addUpdateMenuHook (plugin, hook, refcon);
}

HostErr SuiteTables::registerIdleHook (HostPluginId plugin, HostIdleHook hook, HostRefcon refcon)
{
    FAIL_IF_ASKED ("RegisterIdleHook");
    return active->hooks.addIdleHook (plugin, hook, refcon);
}

HostErr SuiteTables::registerDeathHook (HostPluginId plugin, HostDeathHook hook, HostRefcon refcon)
{
    FAIL_IF_ASKED ("RegisterDeathHook");
    return active->hooks.addDeathHook (plugin, hook, refcon);
}

//==============================================================================
HostErr SuiteTables::getAppColour (int32_t colourType, HostAppColour* colour)
{
    FAIL_IF_ASKED ("GetAppColour");
    // Only the panel background colour is supported; every other colour type is refused.
    if (colour == nullptr || colourType != kHostAppColourPanelBackground)
        return kHostErrBadParameter;
    *colour = active->app.getPanelColour();
    return kHostErrNone;
}

HostErr SuiteTables::getRenderQueueState (int32_t* state)
{
    FAIL_IF_ASKED ("GetRenderQueueState");
    if (state == nullptr)
        return kHostErrBadParameter;
    *state = active->app.getRenderQueueState();
    return kHostErrNone;
}

//==============================================================================
HostErr SuiteTables::executeScript (HostPluginId plugin, const char* script, int32_t, void** result, void** errorText)
{
    // Both outputs are cleared before anything can fail, so on every error path the plug-in
    // receives null pointers.
    if (result != nullptr)
        *result = nullptr;
    if (errorText != nullptr)
        *errorText = nullptr;
    FAIL_IF_ASKED ("ExecuteScript");
    if (script == nullptr)
        return kHostErrBadParameter;

    // The host runs it; a failing script is reported in the host's log and
    // changes nothing, and the call succeeds either way.
    const auto text = juce::String::fromUTF8 (script);
    // The script is recorded before it runs, whether or not a runner is set.
    active->app.addScript (plugin, text);
    ScriptOutcome outcome;
    // With no runner set, the outcome keeps empty result and error texts.
    if (active->scriptRunner != nullptr)
        outcome = active->scriptRunner (plugin, text);

    // The texts handed out stay the host's until the plug-in runs its next script.
    auto& texts = active->scriptTexts[plugin];
    texts = { outcome.result.toStdString(), outcome.error.toStdString() };
    if (result != nullptr)
        *result = texts.first.data();
    if (errorText != nullptr)
        *errorText = texts.second.data();
    return kHostErrNone;
}

HostErr SuiteTables::updateFontList()
{
    FAIL_IF_ASKED ("UpdateFontList");
    active->app.countFontListUpdate();
    return kHostErrNone;
}

HostErr SuiteTables::getMainWindow (void** window)
{
    FAIL_IF_ASKED ("GetMainWindow");
    if (window == nullptr)
        return kHostErrBadParameter;
    *window = active->mainWindowId();
    return kHostErrNone;
}
