/*
 * Implements the fake host's C suite functions, each of them a free function that works on the
 * single live FakeHost through the static current pointer. The plug-in obtains them as tables from
 * acquireSuite, by name and version. A test builds a FakeHost, sets withheld or failing, calls
 * load to run the plug-in's entry point with the basic suite, then drives the hooks the plug-in
 * registered while it inspects the recorded menu, scripts and acquisition counts.
 */
#include "support/FakeHost.h"
#include "host/Panelator.h"

#include <cstring>

#if defined (__linux__)
 #include <X11/Xlib.h>
#endif

// Every suite function dereferences current, so suites may be called only while a FakeHost exists;
// the constructor sets it and the destructor clears it.
FakeHost* FakeHost::current = nullptr;
int FakeHost::xErrors = 0;

namespace
{
// Looks up an injected error by operation name; a name that is not listed yields kHostErrNone.
// FAKE_FAIL returns a non-zero code from the calling function before any state is changed.
HostErr failure (const char* operation)
{
    auto& failing = FakeHost::current->failing;
    auto it = failing.find (operation);
    return it == failing.end() ? kHostErrNone : it->second;
}

#define FAKE_FAIL(op) if (auto e = failure (op)) return e

HostErr registerCreatePanelHook (HostPluginId, const char* matchName, HostCreatePanelHook hook, HostRefcon refcon, int32_t base)
{
    FAKE_FAIL ("RegisterCreatePanelHook");
    auto* h = FakeHost::current;
    h->createPanelHook = hook;
    h->createPanelRefcon = refcon;
    h->panelMatchName = matchName;
    h->providesBaseView = base;
    return kHostErrNone;
}

// Fails with kHostErrBadParameter unless matchName equals the name the panel was registered under;
// on success shown flips, frontmost follows it, and toggles counts the flips.
HostErr toggleVisibility (const char* matchName)
{
    FAKE_FAIL ("ToggleVisibility");
    auto* h = FakeHost::current;
    if (h->panelMatchName != matchName)
        return kHostErrBadParameter;
    h->panelShown = ! h->panelShown;
    h->panelFrontmost = h->panelShown;
    ++h->toggles;
    return kHostErrNone;
}

HostErr isShown (const char* matchName, int32_t* shown, int32_t* frontmost)
{
    FAKE_FAIL ("IsShown");
    auto* h = FakeHost::current;
    *shown = h->panelMatchName == matchName && h->panelShown;
    *frontmost = *shown && h->panelFrontmost;
    return kHostErrNone;
}

// The id is 100 plus the current menu length, so it advances only after insertMenuCommand adds an
// entry: two ids asked for before any insert are both 100.
HostErr getUniqueCommand (HostCommand* command)
{
    FAKE_FAIL ("GetUniqueCommand");
    *command = 100 + (HostCommand) FakeHost::current->menu.size();
    return kHostErrNone;
}

HostErr insertMenuCommand (HostCommand command, const char* name, int32_t menu, int32_t position)
{
    FAKE_FAIL ("InsertMenuCommand");
    FakeHost::current->menu.push_back ({ command, name, menu, position, false, false });
    return kHostErrNone;
}

FakeHost::MenuCommand* commandById (HostCommand command)
{
    for (auto& c : FakeHost::current->menu)
        if (c.id == command)
            return &c;
    return nullptr;
}

HostErr enableCommand (HostCommand command)
{
    FAKE_FAIL ("EnableCommand");
    if (auto* c = commandById (command)) { c->enabled = true; return kHostErrNone; }
    return kHostErrBadParameter;
}

HostErr checkMarkMenuCommand (HostCommand command, int32_t checked)
{
    FAKE_FAIL ("CheckMarkMenuCommand");
    if (auto* c = commandById (command)) { c->checked = checked != 0; return kHostErrNone; }
    return kHostErrBadParameter;
}

HostErr registerCommandHook (HostPluginId plugin, int32_t priority, HostCommand command, HostCommandHook hook, HostRefcon refcon)
{
    FAKE_FAIL ("RegisterCommandHook");
    FakeHost::current->commandHooks.push_back ({ plugin, priority, command, hook, refcon });
    return kHostErrNone;
}

HostErr registerUpdateMenuHook (HostPluginId, HostUpdateMenuHook hook, HostRefcon refcon)
{
    FAKE_FAIL ("RegisterUpdateMenuHook");
    FakeHost::current->updateMenuHook = hook;
    FakeHost::current->updateMenuRefcon = refcon;
    return kHostErrNone;
}

HostErr registerIdleHook (HostPluginId, HostIdleHook hook, HostRefcon)
{
    FAKE_FAIL ("RegisterIdleHook");
    FakeHost::current->idleHook = hook;
    return kHostErrNone;
}

HostErr registerDeathHook (HostPluginId, HostDeathHook hook, HostRefcon)
{
    FAKE_FAIL ("RegisterDeathHook");
    FakeHost::current->deathHook = hook;
    return kHostErrNone;
}

// Only the panel-background colour type is answered; this function, getRenderQueueState,
// updateFontList and getMainWindow take no injected failure.
HostErr getAppColour (int32_t type, HostAppColour* colour)
{
    if (type != kHostAppColourPanelBackground)
        return kHostErrBadParameter;
    *colour = FakeHost::current->appColour;
    return kHostErrNone;
}

HostErr getRenderQueueState (int32_t* state)
{
    *state = FakeHost::current->renderQueueState;
    return kHostErrNone;
}

// Records each script. The handles point into the buffers of scriptResult and scriptError, so they
// stay valid only while those strings are unchanged; nullScriptTexts makes both handles null.
HostErr executeScript (HostPluginId, const char* script, int32_t, void** result, void** errorText)
{
    FAKE_FAIL ("ExecuteScript");
    auto& host = *FakeHost::current;
    host.scripts.push_back (script);
    if (result != nullptr)
        *result = host.nullScriptTexts ? nullptr : host.scriptResult.data();
    if (errorText != nullptr)
        *errorText = host.nullScriptTexts ? nullptr : host.scriptError.data();
    return kHostErrNone;
}

HostErr updateFontList()
{
    ++FakeHost::current->fontListUpdates;
    return kHostErrNone;
}

HostErr getMainWindow (void** window)
{
    *window = nullptr;
    return kHostErrNone;
}

const AEGP_PanelSuite1 panelSuite { registerCreatePanelHook, toggleVisibility, isShown };
const AEGP_CommandSuite1 commandSuite { getUniqueCommand, insertMenuCommand, enableCommand, checkMarkMenuCommand };
const AEGP_RegisterSuite6 registerSuite { registerCommandHook, registerUpdateMenuHook, registerIdleHook, registerDeathHook };
const PFAppSuite4 appSuite { getAppColour };
const AEGP_RenderQueueSuite1 renderQueueSuite { getRenderQueueState };
const AEGP_UtilitySuite11 utilitySuite { executeScript, updateFontList, getMainWindow };

struct KnownSuite { const char* name; int32_t version; const void* table; };
const KnownSuite knownSuites[] = {
    { kAEGPPanelSuite, kAEGPPanelSuiteVersion1, &panelSuite },
    { kAEGPCommandSuite, kAEGPCommandSuiteVersion1, &commandSuite },
    { kAEGPRegisterSuite, kAEGPRegisterSuiteVersion6, &registerSuite },
    { kPFAppSuite, kPFAppSuiteVersion6, &appSuite },
    { kAEGPRenderQueueSuite, kAEGPRenderQueueSuiteVersion1, &renderQueueSuite },
    { kAEGPUtilitySuite, kAEGPUtilitySuiteVersion11, &utilitySuite },
};

// A withheld name fails before the table is searched; otherwise name and version must both match
// exactly, and only a success is counted in held.
HostErr acquireSuite (const char* name, int32_t version, const void** suite)
{
    *suite = nullptr;
    auto* h = FakeHost::current;
    if (h->withheld.count (name) != 0)
        return kHostErrMissingSuite;
    for (auto& known : knownSuites)
    {
        if (std::strcmp (known.name, name) == 0 && known.version == version)
        {
            ++h->held[name];
            *suite = known.table;
            return kHostErrNone;
        }
    }
    return kHostErrMissingSuite;
}

// Decrements without any check, so releasing a suite that was never acquired leaves its count at
// -1 and heldTotal below zero.
HostErr releaseSuite (const char* name, int32_t)
{
    --FakeHost::current->held[name];
    return kHostErrNone;
}
}

FakeHost::FakeHost() : basic { acquireSuite, releaseSuite }
{
    current = this;
}

// Sends the death hook if one is registered and globalRefcon is still set, then restores the X
// error handler that countXErrors replaced.
FakeHost::~FakeHost()
{
    if (globalRefcon != nullptr && deathHook != nullptr)
        death();
   #if defined (__linux__)
    if (previousXErrorHandler != nullptr)
        XSetErrorHandler ((XErrorHandler) previousXErrorHandler);
   #endif
    current = nullptr;
}

// Resets the count and installs a non-capturing lambda as the Xlib error handler, keeping the
// previous handler for the destructor to restore.
void FakeHost::countXErrors()
{
    xErrors = 0;
   #if defined (__linux__)
    previousXErrorHandler = (void*) XSetErrorHandler ([] (Display*, XErrorEvent*) { ++FakeHost::xErrors; return 0; });
   #endif
}

int FakeHost::heldTotal() const
{
    int total = 0;
    for (auto& [name, count] : held)
        total += count;
    return total;
}

const FakeHost::MenuCommand* FakeHost::findCommand (const std::string& name) const
{
    for (auto& c : menu)
        if (c.name == name)
            return &c;
    return nullptr;
}

HostErr FakeHost::load (int major, int minor)
{
    return glypharyEntryPoint (&basic, major, minor, 7, &globalRefcon);
}

// Runs every hook registered for the command in registration order, whatever its priority; each
// gets handled both as a value and as a pointer it may set, and the last non-zero error is
// returned.
HostErr FakeHost::choose (HostCommand command, int32_t& handled)
{
    HostErr result = kHostErrNone;
    for (auto& entry : commandHooks)
        if (entry.command == command)
            if (auto e = entry.hook (globalRefcon, entry.refcon, command, entry.priority, handled, &handled))
                result = e;
    return result;
}

HostErr FakeHost::updateMenu()
{
    return updateMenuHook (globalRefcon, updateMenuRefcon, 0);
}

HostErr FakeHost::idle()
{
    int32_t sleep = 50;
    return idleHook (globalRefcon, nullptr, &sleep);
}

HostErr FakeHost::createPanel (void* container, HostRefcon& panelRefcon)
{
    HostPanelFunctions functions {};
    return createPanelHook (globalRefcon, createPanelRefcon, container, nullptr, &functions, &panelRefcon);
}

// Clearing globalRefcon keeps the destructor from sending the death hook a second time.
HostErr FakeHost::death()
{
    const auto err = deathHook (globalRefcon, nullptr);
    globalRefcon = nullptr;
    return err;
}
