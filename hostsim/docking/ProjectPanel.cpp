/*
 * Draws the project's items as a list below a search field and a "Name" header, and makes a
 * clicked item the active one. It repaints on changes from AppState or the ProjectDocument, and
 * its own clicks count as such changes. mouseDown finds the clicked row through rowBounds, so the
 * layout in paint and listTop must stay in step.
 */
#include "hostsim/docking/ProjectPanel.h"
#include "hostsim/core/AppState.h"
#include "hostsim/project/ProjectDocument.h"

namespace
{
// listTop follows the layout in paint: an 8 margin, 30 for the search row, 20 for the header, 1
// for the rule and a 4 gap, so row 0 starts at y 63.
constexpr int rowHeight = 22, listTop = 8 + 30 + 20 + 1 + 4;
}

ProjectPanel::ProjectPanel (AppState& state, ProjectDocument& document) : app (state), project (document)
{
    search.setTextToShowWhenEmpty ("Search", juce::Colours::grey);
    addAndMakeVisible (search);
    app.addChangeListener (this);
    project.addChangeListener (this);
}

ProjectPanel::~ProjectPanel()
{
    app.removeChangeListener (this);
    project.removeChangeListener (this);
}

juce::Rectangle<int> ProjectPanel::rowBounds (int index) const
{
    // Row i starts at y 63 + 22·i, so row 2 covers 107 to 129; every row is 260 wide at x 10.
    return { 10, listTop + index * rowHeight, 260, rowHeight };
}

void ProjectPanel::paint (juce::Graphics& g)
{
    const auto background = app.getPanelColourForDrawing();
    g.fillAll (background);

    const auto text = background.contrasting (0.75f);
    auto area = getLocalBounds().reduced (10, 8);
    area.removeFromTop (30);

    g.setColour (text.withAlpha (0.6f));
    g.setFont (12.0f);
    g.drawText ("Name", area.removeFromTop (20), juce::Justification::centredLeft);
    g.fillRect (area.removeFromTop (1));
    area.removeFromTop (4);

    const auto& state = project.getState();
    for (int i = 0; i < (int) state.items.size(); ++i)
    {
        const auto& item = state.items[(size_t) i];
        const auto row = rowBounds (i);
        const bool active = item.id == state.activeItem;
        if (active)
        {
            g.setColour (text.withAlpha (0.15f));
            g.fillRect (row);
        }
        g.setColour (text);
        g.setFont (juce::Font (14.0f, active ? juce::Font::bold : juce::Font::plain));
        g.drawText (item.name, row.withTrimmedLeft (4), juce::Justification::centredLeft, true);
    }
}

void ProjectPanel::mouseDown (const juce::MouseEvent& e)
{
    auto& state = project.getStateForEditing();
    for (int i = 0; i < (int) state.items.size(); ++i)
        if (rowBounds (i).contains (e.getPosition()) && state.activeItem != state.items[(size_t) i].id)
        {
            state.activeItem = state.items[(size_t) i].id;
            project.changed();
        }
}

void ProjectPanel::resized()
{
    search.setBounds (getLocalBounds().reduced (10, 8).removeFromTop (24).withWidth (260));
}
