#pragma once
// The JSON form of the project, as --project files hold it and
// host.project() returns it: {"activeItem": id, "items": [...]}, described
// in SCENARIOS.md.

#include "hostsim/project/ProjectState.h"

namespace ProjectJson
{
// Parses a project; a message says what is wrong when it fails. Missing ids
// are given, missing fields take defaults.
// Values out of range (sizes, ids, coordinates beyond +-1e6 pixels) are
// refused with the field's name, before any conversion.
juce::Result parse (const juce::String& json, ProjectState& result);

// The same from a file's bytes, which must be UTF-8.
juce::Result parseBytes (const void* data, size_t size, ProjectState& result);

juce::var toVar (const ProjectState&);
juce::String toJson (const ProjectState&);
}
