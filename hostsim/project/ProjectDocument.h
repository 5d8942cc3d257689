#pragma once
// The host's open project: the demo project or one loaded from a JSON file.
// Listeners (the host's views) hear about every change.

#include "hostsim/project/ProjectState.h"

#include <juce_events/juce_events.h>

class ProjectDocument : public juce::ChangeBroadcaster
{
public:
    ProjectDocument();   // the demo project

    juce::Result load (const juce::File& json);

    const ProjectState& getState() const noexcept   { return state; }

    // For changes made in place; call changed() after them.
    ProjectState& getStateForEditing() noexcept     { return state; }
    void changed()                                  { sendChangeMessage(); }

    // Takes the new state; listeners hear about it only when it differs.
    void replace (ProjectState newState);

private:
    ProjectState state;
};
