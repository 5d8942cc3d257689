#pragma once
// The host's project as plain values: items (compositions and footage), the
// layers of each composition and which item is active. ProjectJson reads
// and writes it.

#include <juce_graphics/juce_graphics.h>

#include <vector>

struct SourceText
{
    juce::String text, font;
    double fontSize = 36.0;
};

struct ProjectLayer
{
    int id = 0;
    juce::String kind;              // one of ProjectState::layerKinds()
    juce::String name;
    bool selected = false;
    juce::Point<float> position;    // text: the centre of its line, in composition pixels
    juce::Rectangle<float> area;    // solid, shape, footage: where it is drawn
    juce::Colour colour;            // text fill; solid and shape colour
    int source = 0;                 // footage: the footage item's id
    SourceText sourceText;          // text
};

struct ProjectItem
{
    int id = 0;
    juce::String kind;              // "composition" or "footage"
    juce::String name;
    int width = 1920, height = 1080;
    juce::Colour colour;            // composition background; footage placeholder
    std::vector<ProjectLayer> layers;   // compositions only; layer 1 first
};

class ProjectState
{
public:
    std::vector<ProjectItem> items;
    int activeItem = 0;             // an item id; 0 when no item is active

    ProjectItem* findItem (int id);
    const ProjectItem* findItem (int id) const;
    ProjectLayer* findLayer (int id, ProjectItem** composition = nullptr);
    const ProjectItem* getActiveItem() const   { return findItem (activeItem); }

    bool operator== (const ProjectState& other) const;
    bool operator!= (const ProjectState& other) const   { return ! operator== (other); }

    static const juce::StringArray& layerKinds();
};
