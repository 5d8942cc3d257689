#pragma once
// The host's docking area: a tab strip of shown panels and the content area
// of the front-most one. Plug-in panels get a native container there when they
// first need a view; containers are mapped while their tab is front-most.

#include "hostsim/docking/DockTabBar.h"
#include "hostsim/docking/HostPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class AppState;
class XDisplay;

class DockingArea : public juce::Component,
                    private juce::AsyncUpdater,
                    private juce::ChangeListener
{
public:
    DockingArea (XDisplay&, AppState&, std::function<HostRefcon (HostPluginId)> globalRefconOfPlugin);
    ~DockingArea() override;

    void addHostPanel (const juce::String& name, std::unique_ptr<juce::Component> content, bool shown);

    // The panel suite.
    HostErr registerPluginPanel (HostPluginId, const juce::String& matchName, HostCreatePanelHook, HostRefcon);
    HostErr toggleVisibility (const juce::String& name);
    HostErr isShown (const juce::String& name, bool& shown, bool& frontmost) const;

    // The host's own actions (never called from inside a plug-in call).
    bool bringToFront (const juce::String& name);
    // keepOld: the old container stays alive, hidden, instead of going.
    bool recreateView (const juce::String& name, bool keepOld = false);
    // Destroys a plug-in panel's container without a call to the plug-in, as
    // a host tearing down its window does; the panel gets a new view the next
    // time the views are updated, or the newest kept older one at once.
    bool destroyContainer (const juce::String& name);

    // Gives the front-most plug-in panel a view if it has none and maps the
    // front container only. Runs asynchronously after changes made from
    // inside plug-in calls, and directly after the host's own actions.
    void updateViews();

    // At unload, after the death hooks: destroys the containers and forgets
    // the plug-in panels.
    void dropPluginPanels();

    struct PanelState
    {
        juce::String name;
        bool plugin, shown, frontmost;
        juce::Rectangle<int> bounds;   // content area in the host window, in pixels; empty when not front-most
        XID container;
        int createCalls;
        HostErr createResult;
    };
    std::vector<PanelState> getPanelStates() const;
    const HostPanel* findPanel (const juce::String& name) const;
    juce::StringArray getPluginPanelNames() const;

    // The content area in pixels, relative to the host's top-level window.
    juce::Rectangle<int> getContentAreaInWindow() const;
    juce::Rectangle<int> getContentArea() const;

    // What an empty container shows before (or instead of) a plug-in's view.
    static juce::Colour containerColour()   { return juce::Colour (200, 0, 200); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void handleAsyncUpdate() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void modelChanged();
    void createView (HostPanel& panel, bool keepOld = false);
    HostPanel* findPanelMutable (const juce::String& name);
    int shownIndexOf (const juce::String& name) const;
    XID topLevelWindow() const;

    XDisplay& display;
    AppState& app;
    std::function<HostRefcon (HostPluginId)> globalRefconOf;
    std::vector<std::unique_ptr<HostPanel>> panels;
    juce::StringArray shownNames;   // tab order
    int frontIndex = -1;
    DockTabBar tabs;

    static constexpr int tabHeight = 26;

    JUCE_DECLARE_NON_COPYABLE (DockingArea)
};
