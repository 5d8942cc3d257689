#pragma once
// The host's view of the active project item, a band above the docking
// area: the composition drawn in its viewer (text layers in their current
// fonts, selected layers outlined), a chooser for the active item and the
// list of its layers, each text layer with its font name drawn in that font.
// A click on a layer (in the viewer or the list) selects only that layer,
// a shift-click adds or removes it, a click on empty viewer space selects
// none.

#include <juce_gui_basics/juce_gui_basics.h>

class AppState;
class ProjectDocument;
struct ProjectItem;
struct ProjectLayer;

class CompositionPanel : public juce::Component, private juce::ChangeListener
{
public:
    CompositionPanel (ProjectDocument&, AppState&);
    ~CompositionPanel() override;

    static constexpr int preferredHeight = 160;

    // Where things are, in this component's coordinates.
    juce::Rectangle<int> getViewerBounds() const;
    juce::Rectangle<int> getLayerRowBounds (int layerIndex) const;   // from 1

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void refreshChooser();
    void chooseActiveItem();

    // The active composition's frame inside the viewer, and its scale.
    juce::Rectangle<float> frameOf (const ProjectItem&) const;
    juce::Rectangle<float> layerBounds (const ProjectLayer&, const ProjectItem& comp) const;
    juce::Font fontOf (const ProjectLayer&, float scale) const;

    void paintViewer (juce::Graphics&, const ProjectItem&);
    void paintLayerRows (juce::Graphics&, const ProjectItem&);
    void select (int layerId, bool adding);

    ProjectDocument& project;
    AppState& app;
    juce::Label title { {}, "Composition" };
    juce::ComboBox itemChooser;

    static constexpr int margin = 8, chooserHeight = 24, rowHeight = 22, columnWidth = 330;

    JUCE_DECLARE_NON_COPYABLE (CompositionPanel)
};
