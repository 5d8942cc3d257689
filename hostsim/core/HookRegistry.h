#pragma once
// The hooks plug-ins register and the order the host calls them in.

#include "hostapi/HostApi.h"

#include <functional>
#include <vector>

struct HookCall
{
    HostPluginId plugin = 0;
    HostErr result = kHostErrNone;
    bool handled = false;
};

struct CommandOutcome
{
    HostCommand command = 0;
    bool pluginHandled = false;
    bool hostHandled = false;
    std::vector<HookCall> calls;
};

class HookRegistry
{
public:
    static constexpr int32_t beforeHost = 1;
    static constexpr int32_t afterHost = 2;

    explicit HookRegistry (std::function<HostRefcon (HostPluginId)> globalRefconOfPlugin);

    HostErr addCommandHook (HostPluginId plugin, int32_t priority, HostCommand command, HostCommandHook hook,
                            HostRefcon refcon);
    HostErr addUpdateMenuHook (HostPluginId plugin, HostUpdateMenuHook hook, HostRefcon refcon);
    HostErr addIdleHook (HostPluginId plugin, HostIdleHook hook, HostRefcon refcon);
    HostErr addDeathHook (HostPluginId plugin, HostDeathHook hook, HostRefcon refcon);

    // Every command hook of the given priority sees every command (each
    // checks the command itself), in registration order; "already handled"
    // carries over from one hook to the next.
    void runCommandHooks (int32_t priority, CommandOutcome& outcome);
    void runUpdateMenuHooks();
    void runIdleHooks();
    void runDeathHooks();

    void clear();

    int getIdleRounds() const noexcept   { return idleRounds; }
    // The longest single idle-hook call since the last reset, in milliseconds.
    double getLongestIdleCallMs() const noexcept { return longestIdleCallMs; }
    // The most processor time (of the calling thread) a single idle-hook call
    // took since the last reset, in milliseconds: on a loaded machine the
    // wall time also holds the time other processes ran.
    double getLongestIdleCallCpuMs() const noexcept { return longestIdleCallCpuMs; }
    void resetLongestIdleCall() noexcept { longestIdleCallMs = longestIdleCallCpuMs = 0; }
    int getIdleHookCount() const noexcept { return (int) idleHooks.size(); }

private:
    template <typename Hook>
    struct Registration
    {
        HostPluginId plugin;
        Hook hook;
        HostRefcon refcon;
        int32_t priority = 0;
        HostCommand command = 0;
        bool reportedError = false;
    };

    void report (const char* what, HostPluginId plugin, HostErr err) const;

    std::function<HostRefcon (HostPluginId)> globalRefconOf;
    std::vector<Registration<HostCommandHook>> commandHooks;
    std::vector<Registration<HostUpdateMenuHook>> updateMenuHooks;
    std::vector<Registration<HostIdleHook>> idleHooks;
    std::vector<Registration<HostDeathHook>> deathHooks;
    int idleRounds = 0;
    double longestIdleCallMs = 0;
    double longestIdleCallCpuMs = 0;
};
