/*
 * Holds the open project, starting from the built-in demo JSON; load parses a file into a separate
 * state and hands it to replace, which broadcasts a change only when the new state differs.
 */
#include "hostsim/project/ProjectDocument.h"
#include "hostsim/project/DemoProject.h"
#include "hostsim/project/ProjectJson.h"

ProjectDocument::ProjectDocument()
{
    const auto result = ProjectJson::parse (DemoProject::json, state);
    jassertquiet (result.wasOk());
}

juce::Result ProjectDocument::load (const juce::File& json)
{
    if (! json.existsAsFile())
        return juce::Result::fail ("no file " + json.getFullPathName());

    // Parsing into a separate state means a missing, unreadable or invalid file leaves the open
    // project and its listeners untouched.
    ProjectState loaded;
    juce::MemoryBlock bytes;
    if (! json.loadFileAsData (bytes))
        return juce::Result::fail ("cannot read " + json.getFullPathName());
    const auto result = ProjectJson::parseBytes (bytes.getData(), bytes.getSize(), loaded);
    if (result.failed())
        return result;
    replace (std::move (loaded));
    return juce::Result::ok();
}

void ProjectDocument::replace (ProjectState newState)
{
    if (newState == state)
        return;
    state = std::move (newState);
    changed();
}
