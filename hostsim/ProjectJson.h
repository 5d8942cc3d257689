#pragma once
// The JSON form of the project, as --project files hold it and
// host.project() returns it: {"activeItem": id, "items": [...]}, described
// in SCENARIOS.md.

#include "hostsim/ProjectState.h"

namespace ProjectJson
{
// Parses a project; a message says what is wrong when it fails. Missing ids
// are given, missing fields take defaults.
juce::Result parse (const juce::String& json, ProjectState& result);

juce::var toVar (const ProjectState&);
juce::String toJson (const ProjectState&);
}
