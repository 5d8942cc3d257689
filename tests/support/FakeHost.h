#pragma once
// An in-process host for unit tests: real suite tables with recorded state,
// withholdable suites and failure injection. One active instance at a time
// (the suites are plain C function tables).

#include "hostapi/HostApi.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct FakeHost
{
    FakeHost();
    ~FakeHost();

    // Suite names whose acquisition fails.
    std::set<std::string> withheld;
    // Host operations (by name, e.g. "InsertMenuCommand") made to fail with a code.
    std::map<std::string, HostErr> failing;

    std::map<std::string, int> held;   // suite name -> acquisitions not yet released
    int heldTotal() const;

    struct MenuCommand { HostCommand id; std::string name; int menu; int position; bool enabled; bool checked; };
    std::vector<MenuCommand> menu;
    const MenuCommand* findCommand (const std::string& name) const;

    struct CommandHookEntry { HostPluginId plugin; int priority; HostCommand command; HostCommandHook hook; HostRefcon refcon; };
    std::vector<CommandHookEntry> commandHooks;
    HostUpdateMenuHook updateMenuHook = nullptr;
    HostRefcon updateMenuRefcon = nullptr;
    HostIdleHook idleHook = nullptr;
    HostDeathHook deathHook = nullptr;
    HostCreatePanelHook createPanelHook = nullptr;
    HostRefcon createPanelRefcon = nullptr;
    std::string panelMatchName;
    int providesBaseView = -1;

    bool panelShown = false;
    bool panelFrontmost = false;
    int toggles = 0;

    HostAppColour appColour { 64 * 257, 64 * 257, 64 * 257 };
    int32_t renderQueueState = kHostRenderQueueStopped;
    std::vector<std::string> scripts;
    // What execute-script hands back: these texts, or null handles.
    std::string scriptResult, scriptError;
    bool nullScriptTexts = false;
    int fontListUpdates = 0;

    SPBasicSuite basic;
    HostRefcon globalRefcon = nullptr;
    void* previousXErrorHandler = nullptr;

    // Host actions.
    HostErr load (int major = 114, int minor = 0);
    HostErr choose (HostCommand command, int32_t& handled);
    HostErr updateMenu();
    HostErr idle();
    HostErr createPanel (void* container, HostRefcon& panelRefcon);
    HostErr death();

    // Linux: the host's X error handler counts the errors that reach it
    // (Xlib's default handler would end the process) until the host goes.
    void countXErrors();
    static int xErrors;

    static FakeHost* current;
};
