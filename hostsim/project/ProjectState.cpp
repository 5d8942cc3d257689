/*
 * Looks items and layers up by id across the whole project, holds the fixed list of layer kinds,
 * and judges two states equal by comparing their JSON text.
 */
#include "hostsim/project/ProjectState.h"
#include "hostsim/project/ProjectJson.h"

ProjectItem* ProjectState::findItem (int id)
{
    // Id 0 never matches, since it means no item; when ids repeat, the first match wins.
    for (auto& item : items)
        if (item.id == id && id != 0)
            return &item;
    return nullptr;
}

const ProjectItem* ProjectState::findItem (int id) const
{
    return const_cast<ProjectState*> (this)->findItem (id);
}

ProjectLayer* ProjectState::findLayer (int id, ProjectItem** composition)
{
    for (auto& item : items)
        for (auto& layer : item.layers)
            if (layer.id == id && id != 0)
            {
                // composition is optional; when it is given, it receives the item that owns the
                // layer.
                if (composition != nullptr)
                    *composition = &item;
                return &layer;
            }
    return nullptr;
}

const juce::StringArray& ProjectState::layerKinds()
{
    static const juce::StringArray kinds { "text", "solid", "shape", "footage", "camera", "light" };
    return kinds;
}

bool ProjectState::operator== (const ProjectState& other) const
{
    // Fields that toJson leaves out for a kind, such as a text layer's area, do not count toward
    // equality.
    return ProjectJson::toJson (*this) == ProjectJson::toJson (other);
}
