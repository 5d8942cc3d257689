#pragma once
// The native container of a plug-in panel: a child X11 window of the host's
// top-level window, placed over the docking area's content.

#include <juce_graphics/juce_graphics.h>

class XDisplay;
typedef unsigned long XID;

class NativeContainer
{
public:
    NativeContainer (XDisplay& display, XID parent, juce::Rectangle<int> bounds, bool visible,
                     juce::Colour background);
    ~NativeContainer();

    XID getId() const noexcept              { return window; }
    bool isVisible() const noexcept         { return visible; }

    void setBounds (juce::Rectangle<int> bounds);
    void setVisible (bool shouldBeVisible);

private:
    XDisplay& display;
    XID window = 0;
    juce::Rectangle<int> bounds;
    bool visible = false;

    JUCE_DECLARE_NON_COPYABLE (NativeContainer)
};
