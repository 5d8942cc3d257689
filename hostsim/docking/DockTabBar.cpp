/*
 * Tab strip that is rebuilt whole from a list of names, and that reports only user tab clicks back
 * to its owner.
 */
#include "hostsim/docking/DockTabBar.h"

DockTabBar::DockTabBar() : juce::TabbedButtonBar (juce::TabbedButtonBar::TabsAtTop)
{
    // A factor of 1.0 keeps tabs at full width instead of squeezing them.
    setMinimumTabScaleFactor (1.0);
}

void DockTabBar::setTabs (const juce::StringArray& names, int frontIndex, juce::Colour tabColour)
{
    // Clearing and re-adding tabs also reaches currentTabChanged; the guard keeps those calls from
    // reaching onTabChosen.
    const juce::ScopedValueSetter<bool> guard (settingTabs, true);
    clearTabs();
    for (const auto& name : names)
        addTab (name, tabColour, -1);
    setCurrentTabIndex (frontIndex, false);
}

void DockTabBar::currentTabChanged (int index, const juce::String&)
{
    if (! settingTabs && onTabChosen != nullptr)
        onTabChosen (index);
}
