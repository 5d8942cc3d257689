#pragma once
// The functions a scenario script calls as host.<name>(...). Arguments and
// results are JSON-like values; a failed request throws HostRequestError,
// which the script sees as an exception.

#include "hostsim/script/DukBridge.h"

#include <juce_core/juce_core.h>

#include <vector>

class Host;

class ScenarioApi
{
public:
    using Function = DukBridge::Function;

    explicit ScenarioApi (Host&);

    const std::vector<Function>& getFunctions() const noexcept   { return functions; }

private:
    void addMenuAndPanelFunctions();
    void addInputFunctions();
    void addStateFunctions();
    void addProjectFunctions();
   #if JUCE_WINDOWS
    void addWindowsFunctions();   // win/ScenarioApi_win.cpp
   #endif

    juce::var pointerInput (const juce::Array<juce::var>& args, bool drag);

    Host& host;
    std::vector<Function> functions;
};
