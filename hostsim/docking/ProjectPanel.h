#pragma once
// The host's own "Project" panel: a search field over the list of the
// project's items, drawn by the host so that a plug-in panel can be shown
// but not front-most. Clicking an item makes it the active one. The search
// field lets scenarios check keyboard input against the host's own text field.

#include <juce_gui_basics/juce_gui_basics.h>

class AppState;
class ProjectDocument;

class ProjectPanel : public juce::Component, private juce::ChangeListener
{
public:
    ProjectPanel (AppState&, ProjectDocument&);
    ~ProjectPanel() override;

    juce::String getSearchText() const   { return search.getText(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override   { repaint(); }

    juce::Rectangle<int> rowBounds (int index) const;

    AppState& app;
    ProjectDocument& project;
    juce::TextEditor search;
};
