#pragma once
// Marks which plug-in the host is calling into, so that suite calls made
// during the call (which carry no plug-in id) are attributed to it.

#include "hostapi/HostApi.h"

class PluginCallScope
{
public:
    explicit PluginCallScope (HostPluginId plugin) noexcept : previous (active)  { active = plugin; }
    ~PluginCallScope() noexcept                                                  { active = previous; }

    // 0 when the host is not inside a plug-in call.
    static HostPluginId current() noexcept                                       { return active; }

private:
    HostPluginId previous;
    static inline HostPluginId active = 0;

    PluginCallScope (const PluginCallScope&) = delete;
    PluginCallScope& operator= (const PluginCallScope&) = delete;
};
