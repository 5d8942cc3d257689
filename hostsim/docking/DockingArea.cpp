/*
 * Holds every panel, host or plug-in, in panels and keeps the visible tabs as names in shownNames
 * with frontIndex pointing at the front one. Panel-suite calls and host actions change that model
 * and call modelChanged, which redraws the tabs, shows the front host component and schedules
 * updateViews. updateViews creates a plug-in's native container and calls its create hook only
 * when that panel is front-most, then places and maps only the front container. Changes from
 * inside plug-in calls wait for the asynchronous update; host actions call updateViews directly.
 */
#include "hostsim/docking/DockingArea.h"
#include "hostsim/core/AppState.h"
#include "hostsim/core/PluginCallScope.h"
#include "hostsim/platform/XDisplay.h"

#include <iostream>

DockingArea::DockingArea (XDisplay& d, AppState& a, std::function<HostRefcon (HostPluginId)> globalRefconOfPlugin)
    : display (d), app (a), globalRefconOf (std::move (globalRefconOfPlugin))
{
    addAndMakeVisible (tabs);
    // A user tab click runs the whole chain at once, since it never arrives inside a plug-in call.
    tabs.onTabChosen = [this] (int index)
    {
        frontIndex = index;
        modelChanged();
        updateViews();
    };
    // App changes, such as the panel colour, re-tint the tabs through changeListenerCallback.
    app.addChangeListener (this);
}

DockingArea::~DockingArea()
{
    app.removeChangeListener (this);
    // Drops a queued handleAsyncUpdate so it cannot run on a destroyed object.
    cancelPendingUpdate();
}

void DockingArea::addHostPanel (const juce::String& name, std::unique_ptr<juce::Component> content, bool shown)
{
    auto panel = std::make_unique<HostPanel>();
    panel->name = name;
    panel->hostContent = std::move (content);
    // Added hidden; modelChanged makes it visible only while it is front-most.
    addChildComponent (*panel->hostContent);
    panels.push_back (std::move (panel));

    if (shown)
    {
        shownNames.add (name);
        // A panel shown at start becomes front-most, so the last one added with shown set ends up
        // in front.
        frontIndex = shownNames.size() - 1;
    }
    modelChanged();
}

//==============================================================================
HostErr DockingArea::registerPluginPanel (HostPluginId plugin, const juce::String& matchName,
                                          HostCreatePanelHook hook, HostRefcon refcon)
{
    // Names are unique across host and plug-in panels alike; a plug-in panel starts hidden and
    // without a view until it is shown and front-most.
    if (matchName.isEmpty() || findPanel (matchName) != nullptr)
        return kHostErrBadParameter;

    auto panel = std::make_unique<HostPanel>();
    panel->name = matchName;
    panel->plugin = plugin;
    panel->createHook = hook;
    panel->createRefcon = refcon;
    panels.push_back (std::move (panel));
    return kHostErrNone;
}

HostErr DockingArea::toggleVisibility (const juce::String& name)
{
    if (findPanel (name) == nullptr)
        return kHostErrBadParameter;

    const int index = shownIndexOf (name);
    // Showing appends the tab and makes it front-most; hiding removes it and adjusts frontIndex as
    // below.
    if (index < 0)
    {
        shownNames.add (name);
        frontIndex = shownNames.size() - 1;
    }
    else
    {
        shownNames.remove (index);
        if (frontIndex >= index)
            frontIndex = juce::jmax (shownNames.isEmpty() ? -1 : 0, frontIndex - 1);
    }

    modelChanged();
    return kHostErrNone;
}

HostErr DockingArea::isShown (const juce::String& name, bool& shown, bool& frontmost) const
{
    // The outputs are cleared first so an unknown name reads as not shown.
    shown = frontmost = false;
    if (findPanel (name) == nullptr)
        return kHostErrBadParameter;

    const int index = shownIndexOf (name);
    shown = index >= 0;
    frontmost = shown && index == frontIndex;
    return kHostErrNone;
}

//==============================================================================
bool DockingArea::bringToFront (const juce::String& name)
{
    const int index = shownIndexOf (name);
    if (index < 0)
        return false;
    frontIndex = index;
    modelChanged();
    updateViews();
    return true;
}

bool DockingArea::recreateView (const juce::String& name, bool keepOld)
{
    auto* panel = findPanelMutable (name);
    if (panel == nullptr || ! panel->isPlugin())
        return false;
    // recreateView builds the new view even if one exists; with keepOld false the old container is
    // destroyed once the new one is in place.
    createView (*panel, keepOld);
    updateViews();
    return true;
}

void DockingArea::modelChanged()
{
    tabs.setTabs (shownNames, frontIndex, app.getPanelColourForDrawing());

    // With frontIndex -1 this is an empty string, so no host content is shown.
    const auto front = shownNames[frontIndex];
    for (auto& panel : panels)
        if (panel->hostContent != nullptr)
            panel->hostContent->setVisible (panel->name == front);

    repaint();
    // The view work is deferred so a create hook is never called from inside the plug-in call that
    // changed the model.
    triggerAsyncUpdate();
}

void DockingArea::handleAsyncUpdate()
{
    updateViews();
}

void DockingArea::updateViews()
{
    // A direct call also does the work of any pending update, so it is cancelled rather than run
    // twice.
    cancelPendingUpdate();
    const auto front = shownNames[frontIndex];
    const auto area = getContentAreaInWindow();

    // Indexed and re-reading size because a create hook can register panels and grow the vector;
    // the panels themselves are heap-owned, so this reference stays valid.
    for (size_t i = 0; i < panels.size(); ++i)
    {
        auto& panel = *panels[i];
        // The emptiness check stops a panel with an empty name from counting as front when nothing
        // is shown.
        const bool isFront = panel.name == front && front.isNotEmpty();

        if (panel.isPlugin() && isFront && panel.container == nullptr)
            createView (panel);   // may change the model; the next round catches up

        if (panel.container != nullptr)
        {
            panel.container->setBounds (area);
            panel.container->setVisible (isFront);
        }
    }
}

void DockingArea::createView (HostPanel& panel, bool keepOld)
{
    const auto top = topLevelWindow();
    // Without a peer there is no native window to hold a container; the panel stays without one
    // and a later update tries again.
    if (top == 0)
        return;

    const bool isFront = shownNames[frontIndex] == panel.name;
    auto fresh = std::make_unique<NativeContainer> (display, top, getContentAreaInWindow(), isFront, containerColour());

    HostRefcon panelRefcon = nullptr;
    {
        // Marks this plug-in as the caller for the hook's duration, so suite calls it makes are
        // attributed to it.
        PluginCallScope scope (panel.plugin);
        ++panel.createCalls;
        panel.lastCreateResult = panel.createHook (globalRefconOf (panel.plugin), panel.createRefcon,
                                                   (void*) (juce::pointer_sized_uint) fresh->getId(), &panel,
                                                   &panel.functions, &panelRefcon);
    }

    if (panel.lastCreateResult != kHostErrNone)
        std::cerr << "hostsim: the panel-creation hook of \"" << panel.name << "\" returned error "
                  << panel.lastCreateResult << std::endl;

    // The refcon is stored even when the hook failed, and the container is kept so no further
    // create call is made for it.
    panel.panelRefcon = panelRefcon;
    // A re-docked panel: the old container goes only after the new view exists.
    if (keepOld && panel.container != nullptr)
    {
        panel.container->setVisible (false);
        panel.keptContainers.push_back (std::move (panel.container));
    }
    panel.container = std::move (fresh);
}

bool DockingArea::destroyContainer (const juce::String& name)
{
    auto* panel = findPanelMutable (name);
    if (panel == nullptr || ! panel->isPlugin() || panel->container == nullptr)
        return false;

    // Done without calling the plug-in; without kept containers the panel gets a new view at the
    // next update if it is front-most.
    panel->container.reset();
    if (! panel->keptContainers.empty())
    {
        // The newest kept container returns, so repeated keepOld re-creations unwind last-first.
        panel->container = std::move (panel->keptContainers.back());
        panel->keptContainers.pop_back();
        updateViews();
    }
    return true;
}

void DockingArea::dropPluginPanels()
{
    // Every container goes first, before any panel is erased.
    for (auto& panel : panels)
    {
        panel->container.reset();
        while (! panel->keptContainers.empty())
            panel->keptContainers.pop_back();
    }

    // Walks backwards so erasing at i leaves the indices of the panels still to visit unchanged.
    for (int i = (int) panels.size(); --i >= 0;)
    {
        if (! panels[(size_t) i]->isPlugin())
            continue;
        const auto index = shownIndexOf (panels[(size_t) i]->name);
        if (index >= 0)
        {
            shownNames.remove (index);
            if (frontIndex >= index)
                frontIndex = juce::jmax (shownNames.isEmpty() ? -1 : 0, frontIndex - 1);
        }
        panels.erase (panels.begin() + i);
    }
    modelChanged();
}

//==============================================================================
std::vector<DockingArea::PanelState> DockingArea::getPanelStates() const
{
    std::vector<PanelState> states;
    for (const auto& panel : panels)
    {
        bool shown = false, front = false;
        isShown (panel->name, shown, front);

        // Non-front panels report empty bounds; a front panel without a container reports the
        // computed content area.
        auto bounds = front ? getContentAreaInWindow() : juce::Rectangle<int>();
        if (front && panel->container != nullptr)
        {
            // The container's real geometry, as the X server has it.
            const auto screen = display.screenBoundsOf (panel->container->getId());
            const auto window = display.screenBoundsOf (topLevelWindow());
            // Subtracting the top-level window's screen position gives the container's position
            // relative to the host window.
            bounds = screen - window.getPosition();
        }

        states.push_back ({ panel->name, panel->isPlugin(), shown, front, bounds,
                            panel->container != nullptr ? panel->container->getId() : 0, panel->createCalls,
                            panel->lastCreateResult });
    }
    return states;
}

const HostPanel* DockingArea::findPanel (const juce::String& name) const
{
    // Shares the lookup; the returned pointer is only read through const.
    return const_cast<DockingArea*> (this)->findPanelMutable (name);
}

HostPanel* DockingArea::findPanelMutable (const juce::String& name)
{
    for (auto& panel : panels)
        if (panel->name == name)
            return panel.get();
    return nullptr;
}

juce::StringArray DockingArea::getPluginPanelNames() const
{
    juce::StringArray names;
    for (const auto& panel : panels)
        if (panel->isPlugin())
            names.add (panel->name);
    return names;
}

int DockingArea::shownIndexOf (const juce::String& name) const
{
    return shownNames.indexOf (name);
}

XID DockingArea::topLevelWindow() const
{
    // The peer's native handle is taken as the X window ID; 0 means the component has no window
    // yet.
    if (auto* peer = getPeer())
        return (XID) (juce::pointer_sized_uint) peer->getNativeHandle();
    return 0;
}

juce::Rectangle<int> DockingArea::getContentArea() const
{
    // The area below the tab strip, inset by two pixels on each side.
    return getLocalBounds().withTrimmedTop (tabHeight).reduced (2);
}

juce::Rectangle<int> DockingArea::getContentAreaInWindow() const
{
    auto* peer = getPeer();
    if (peer == nullptr)
        return {};
    const auto inTop = peer->getComponent().getLocalArea (this, getContentArea());
    // Native containers live in physical pixels, so the logical area is scaled; at scale factor 2,
    // a 100x50 area becomes 200x100.
    return (inTop.toDouble() * peer->getPlatformScaleFactor()).toNearestInt();
}

//==============================================================================
void DockingArea::paint (juce::Graphics& g)
{
    const auto panelColour = app.getPanelColourForDrawing();
    g.fillAll (panelColour.darker (0.35f));
    g.setColour (panelColour);
    // Expanding by two undoes the inset, so the panel colour also fills the margin around the
    // content.
    g.fillRect (getContentArea().expanded (2));

    if (shownNames.isEmpty())
    {
        g.setColour (panelColour.contrasting (0.5f));
        g.setFont (15.0f);
        g.drawText ("No panels open: choose one from the Window menu", getContentArea(), juce::Justification::centred);
    }
}

void DockingArea::resized()
{
    // Host contents use logical coordinates in this component, while native containers need window
    // pixels, so the two are sized differently.
    tabs.setBounds (getLocalBounds().removeFromTop (tabHeight));
    for (auto& panel : panels)
    {
        if (panel->hostContent != nullptr)
            panel->hostContent->setBounds (getContentArea());
        if (panel->container != nullptr)
            panel->container->setBounds (getContentAreaInWindow());
    }
}

void DockingArea::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Only the colour can have changed, so tabs and painting are refreshed without touching the
    // views.
    tabs.setTabs (shownNames, frontIndex, app.getPanelColourForDrawing());
    repaint();
}
