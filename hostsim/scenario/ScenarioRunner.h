#pragma once
// Runs a scenario script (JavaScript, duktape) on the host's UI thread. The
// script drives the host through the global object "host", reads and changes
// the live project through "app" (the object model scripts see, in a heap of
// its own) and reports with test(name, fn) and assert(condition, message);
// the run ends with the line "N passed, N failed".

#include "hostsim/script/ProjectBinding.h"
#include "hostsim/scenario/ScenarioApi.h"

#include <juce_core/juce_core.h>

class Host;

class ScenarioRunner
{
public:
    explicit ScenarioRunner (Host&);
    ~ScenarioRunner();

    // Returns the process exit code: 0 when at least one check ran and none failed.
    // Runs the scenario after the prelude file (when it exists): the helpers
    // every scenario shares.
    int run (const juce::File& script, const juce::File& scenarioPrelude);

private:
    static int print (duk_context* ctx);
    void install();
    bool evaluate (const juce::String& source, const juce::String& fileName);
    void countFailure();

    ScenarioApi api;
    ProjectBinding liveProject;
    duk_context* ctx = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ScenarioRunner)
};
