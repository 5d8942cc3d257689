/*
 * Keeps the command, update-menu, idle and death hooks that plug-ins register, each with its
 * plug-in id and refcon, and calls them for the host. Every hook call is wrapped in a
 * PluginCallScope, so suite calls made inside the hook are attributed to that plug-in. Each call
 * is handed the plug-in's global refcon, looked up through the function given at construction.
 * Hook errors go to stderr, and idle calls also feed the longest-call timings. The host calls
 * clear right after the death hooks have run.
 */
#include "hostsim/core/HookRegistry.h"
#include "hostsim/core/PluginCallScope.h"

#include <juce_core/juce_core.h>

#include <iostream>

#include <ctime>

namespace
{
// Processor time used by the calling thread, in milliseconds. It is 0 where the thread clock is
// missing or clock_gettime fails, so the CPU timings then stay 0.
double threadCpuMs()
{
   #if defined (CLOCK_THREAD_CPUTIME_ID)
    timespec now {};
    if (clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return (double) now.tv_sec * 1000.0 + (double) now.tv_nsec / 1.0e6;
   #endif
    return 0;
}
}

HookRegistry::HookRegistry (std::function<HostRefcon (HostPluginId)> globalRefconOfPlugin)
    : globalRefconOf (std::move (globalRefconOfPlugin))
{
}

HostErr HookRegistry::addCommandHook (HostPluginId plugin, int32_t priority, HostCommand command,
                                      HostCommandHook hook, HostRefcon refcon)
{
    // Only beforeHost (1) and afterHost (2) are accepted, so a priority of 0 or 3 gives
    // kHostErrBadParameter.
    if (hook == nullptr || (priority != beforeHost && priority != afterHost))
        return kHostErrBadParameter;
    // The command is stored but never used to filter, so every hook of a priority is called for
    // every command.
    commandHooks.push_back ({ plugin, hook, refcon, priority, command });
    return kHostErrNone;
}

HostErr HookRegistry::addUpdateMenuHook (HostPluginId plugin, HostUpdateMenuHook hook, HostRefcon refcon)
{
    if (hook == nullptr)
        return kHostErrBadParameter;
    updateMenuHooks.push_back ({ plugin, hook, refcon });
    return kHostErrNone;
}

HostErr HookRegistry::addIdleHook (HostPluginId plugin, HostIdleHook hook, HostRefcon refcon)
{
    if (hook == nullptr)
        return kHostErrBadParameter;
    idleHooks.push_back ({ plugin, hook, refcon });
    return kHostErrNone;
}

HostErr HookRegistry::addDeathHook (HostPluginId plugin, HostDeathHook hook, HostRefcon refcon)
{
    if (hook == nullptr)
        return kHostErrBadParameter;
    deathHooks.push_back ({ plugin, hook, refcon });
    return kHostErrNone;
}

void HookRegistry::runCommandHooks (int32_t priority, CommandOutcome& outcome)
{
    // Copied: a hook may register further hooks while it runs.
    const auto hooks = commandHooks;

    for (const auto& r : hooks)
    {
        if (r.priority != priority)
            continue;

        PluginCallScope scope (r.plugin);
        int32_t handled = 0;
        // Example: with two before-host hooks where the first sets handled, the second is called
        // with alreadyHandled 1. After-host hooks also see 1 when only the host handled the
        // command.
        const int32_t alreadyHandled = outcome.pluginHandled || outcome.hostHandled ? 1 : 0;
        const auto err = r.hook (globalRefconOf (r.plugin), r.refcon, outcome.command, priority, alreadyHandled, &handled);

        // Every call is recorded, handled or not, so the outcome lists each hook in the order it
        // was called.
        outcome.calls.push_back ({ r.plugin, err, handled != 0 });
        if (handled != 0)
            outcome.pluginHandled = true;
        if (err != kHostErrNone)
            report ("command hook", r.plugin, err);
    }
}

void HookRegistry::runUpdateMenuHooks()
{
    const auto hooks = updateMenuHooks;
    for (const auto& r : hooks)
    {
        PluginCallScope scope (r.plugin);
        if (const auto err = r.hook (globalRefconOf (r.plugin), r.refcon, 0))
            report ("update-menu hook", r.plugin, err);
    }
}

void HookRegistry::runIdleHooks()
{
    // Counted once per round, even when no idle hook is registered.
    ++idleRounds;
    for (size_t i = 0; i < idleHooks.size(); ++i)
    {
        // Indexes the stored vector rather than a copy, so the once-only reportedError flag set
        // below stays on the registration across rounds.
        auto& r = idleHooks[i];
        PluginCallScope scope (r.plugin);
        // Each hook starts from 15 ms, the period of the host's idle timer.
        int32_t maxSleep = 15;
        const auto started = juce::Time::getMillisecondCounterHiRes();
        const auto cpuStarted = threadCpuMs();
        const auto err = r.hook (globalRefconOf (r.plugin), r.refcon, &maxSleep);
        // Both wall time and thread CPU time keep their maximum over all calls until
        // resetLongestIdleCall.
        longestIdleCallMs = juce::jmax (longestIdleCallMs, juce::Time::getMillisecondCounterHiRes() - started);
        longestIdleCallCpuMs = juce::jmax (longestIdleCallCpuMs, threadCpuMs() - cpuStarted);
        if (err != kHostErrNone && ! idleHooks[i].reportedError)
        {
            idleHooks[i].reportedError = true;
            report ("idle hook (reported once)", idleHooks[i].plugin, err);
        }
    }
}

void HookRegistry::runDeathHooks()
{
    const auto hooks = deathHooks;
    for (const auto& r : hooks)
    {
        PluginCallScope scope (r.plugin);
        if (const auto err = r.hook (globalRefconOf (r.plugin), r.refcon))
            report ("death hook", r.plugin, err);
    }
}

void HookRegistry::clear()
{
    commandHooks.clear();
    updateMenuHooks.clear();
    idleHooks.clear();
    deathHooks.clear();
}

void HookRegistry::report (const char* what, HostPluginId plugin, HostErr err) const
{
    std::cerr << "hostsim: " << what << " of plug-in " << plugin << " returned error " << err << std::endl;
}
