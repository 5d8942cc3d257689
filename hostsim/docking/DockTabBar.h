#pragma once
// The tab strip of the docking area: one tab per shown panel.

#include <juce_gui_basics/juce_gui_basics.h>

class DockTabBar : public juce::TabbedButtonBar
{
public:
    DockTabBar();

    // Called when the user clicks a tab (not when setTabs changes them).
    std::function<void (int index)> onTabChosen;

    void setTabs (const juce::StringArray& names, int frontIndex, juce::Colour tabColour);

private:
    void currentTabChanged (int index, const juce::String&) override;

    bool settingTabs = false;
};
