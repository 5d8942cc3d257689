#pragma once
// Puts the host's scripting object model (app, CompItem, TextLayer,
// TextDocument...) into a duktape heap, working on one ProjectState. The
// model itself is script (ObjectModelScript); its reads and writes go
// through the native functions here, which check every change.
//
// The script heap binds it to a working copy of the project, the scenario
// heap to the live project; the binding must outlive the heap.

#include "hostsim/script/DukBridge.h"
#include "hostsim/project/ProjectState.h"

#include <functional>

class ProjectBinding
{
public:
    // onChange runs after every change a script makes.
    ProjectBinding (ProjectState& state, std::function<void()> onChange);

    // Defines the object model's globals; false (with the reason) when the
    // model's own script fails.
    bool install (duk_context*, juce::String& error);

private:
    void addItemFunctions();
    void addLayerFunctions();

    ProjectItem& item (const juce::var& id);
    ProjectLayer& layer (const juce::var& id, ProjectItem** composition = nullptr);
    void changed();

    ProjectState& state;
    std::function<void()> onChange;
    std::vector<DukBridge::Function> functions;

    JUCE_DECLARE_NON_COPYABLE (ProjectBinding)
};
