#pragma once
// The host's script runner: what plug-ins hand to execute-script (and what
// host.runScript hands over) runs here, in a fresh duktape heap of its own
// with the object model of ProjectBinding. A script works on a copy of the
// project, which replaces the project only when the script completes: a
// script that does not parse or throws changes nothing and is reported in
// the host's log. The model offers no way to quit or reach the host.
//
// A script that never ends blocks the host, as it does in a real host (this
// duktape build has no execution timeout).

#include "hostapi/HostApi.h"

#include <juce_core/juce_core.h>

#include <vector>

class ProjectDocument;

class ScriptEngine
{
public:
    explicit ScriptEngine (ProjectDocument&);

    struct Run
    {
        HostPluginId plugin;
        juce::String script;
        bool ok;
        juce::String result;   // the completion value as text, when ok
        juce::String error;    // why it failed, when not ok
    };

    const Run& run (HostPluginId plugin, const juce::String& script);
    const std::vector<Run>& getRuns() const noexcept   { return runs; }

private:
    Run execute (HostPluginId plugin, const juce::String& script);

    ProjectDocument& project;
    std::vector<Run> runs;

    JUCE_DECLARE_NON_COPYABLE (ScriptEngine)
};
