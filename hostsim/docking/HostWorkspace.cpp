/*
 * Stacks the two borrowed components: the band takes a fixed strip bandHeight tall at the top, and
 * the docking area gets the rest.
 */
#include "hostsim/docking/HostWorkspace.h"

HostWorkspace::HostWorkspace (juce::Component& compositionBand, int height, juce::Component& dockingArea)
    : band (compositionBand), docking (dockingArea), bandHeight (height)
{
    addAndMakeVisible (band);
    addAndMakeVisible (docking);
}

void HostWorkspace::resized()
{
    auto area = getLocalBounds();
    band.setBounds (area.removeFromTop (bandHeight));
    docking.setBounds (area);
}
