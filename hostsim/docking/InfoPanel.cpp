/*
 * Paints AppState values as lines of text and repaints each time AppState broadcasts a change; it
 * stays registered as a listener for its whole lifetime.
 */
#include "hostsim/docking/InfoPanel.h"
#include "hostsim/core/AppState.h"

InfoPanel::InfoPanel (AppState& state) : app (state)
{
    app.addChangeListener (this);
}

InfoPanel::~InfoPanel()
{
    app.removeChangeListener (this);
}

void InfoPanel::paint (juce::Graphics& g)
{
    const auto background = app.getPanelColourForDrawing();
    g.fillAll (background);

    const auto colour = app.getPanelColour();
    static const char* const queueStates[] = { "stopped", "paused", "rendering" };
    const auto queue = app.getRenderQueueState();

    juce::StringArray lines;
    lines.add ("Panel colour: " + juce::String (colour.red) + ", " + juce::String (colour.green) + ", "
               + juce::String (colour.blue));
    // A queue state outside 0 to 2 prints "unknown" instead of reading past the three names.
    lines.add ("Render queue: " + juce::String (queue >= 0 && queue < 3 ? queueStates[queue] : "unknown"));
    lines.add ("Scripts run: " + juce::String (app.getScripts().size()));
    lines.add ("Font list updates: " + juce::String (app.getFontListUpdates()));

    // contrasting picks a text colour that stands out from the current panel colour, so the text
    // stays readable when a plug-in changes that colour.
    g.setColour (background.contrasting (0.75f));
    g.setFont (14.0f);
    auto area = getLocalBounds().reduced (10, 8);
    for (const auto& line : lines)
        g.drawText (line, area.removeFromTop (22), juce::Justification::centredLeft);
}
